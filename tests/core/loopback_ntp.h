// An NTP server on 127.0.0.1 for the network-time check: it answers every
// queued request when serviced, so nothing leaves the machine.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace pouty::testing {

class LoopbackNtp {
 public:
  LoopbackNtp() {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  }
  ~LoopbackNtp() { close(fd_); }
  int port() const {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
  }
  void Service() {
    unsigned char buf[64];
    sockaddr_in from{};
    socklen_t len = sizeof from;
    while (recvfrom(fd_, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len) > 0) {
      unsigned char reply[48] = {0x1C};
      sendto(fd_, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

 private:
  int fd_ = -1;
};

}  // namespace pouty::testing
