// ntp_responder: a network-time server on 127.0.0.1 for scenarios that need
// the game's network-time check to succeed without leaving the machine. It
// prints its UDP port on the first line of stdout, answers every 48-byte
// request with a server reply, and exits when stdin closes or after
// 300 seconds, whichever comes first.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

int main() {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    std::perror("ntp_responder");
    return 1;
  }
  std::printf("%d\n", ntohs(a.sin_port));
  std::fflush(stdout);
  const std::time_t until = std::time(nullptr) + 300;
  pollfd fds[2] = {{fd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  while (std::time(nullptr) < until) {
    if (poll(fds, 2, 1000) < 0) break;
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      char c;
      if (read(STDIN_FILENO, &c, 1) <= 0) break;
    }
    if (!(fds[0].revents & POLLIN)) continue;
    unsigned char buf[64];
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    if (recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen) < 48) continue;
    unsigned char reply[48] = {0x1C};  // leap 0, version 3, server mode
    sendto(fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), fromLen);
  }
  close(fd);
  return 0;
}
