#include "platform/net/ntp_exchange.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"

namespace pouty {

NtpOptions NtpOptions::FromSettings() {
  const Settings& s = Settings::Get();
  NtpOptions o;
  o.host = s.ntp_host;
  o.port = s.ntp_port;
  o.timeoutMs = s.ntp_timeout_ms;
  return o;
}

// Shared with the lookup thread, which may outlive the exchange: getaddrinfo
// cannot be cancelled, so an abandoned lookup finishes into a state nobody
// reads any more and frees it.
namespace detail {
struct NtpLookup {
  std::mutex mutex;
  bool finished = false;
  uint32_t address = 0;  // network order
  std::string error;
};
}  // namespace detail

namespace {

std::string ErrnoText(const char* what) { return Cat(what, ": ", std::strerror(errno)); }

void Resolve(std::shared_ptr<detail::NtpLookup> lookup, std::string host);

}  // namespace

NtpExchange::NtpExchange() = default;

NtpExchange::~NtpExchange() { CloseSocket(); }

void NtpExchange::Start(const NtpOptions& options) {
  CloseSocket();
  lookup_.reset();
  options_ = options;
  result_ = {};
  state_ = State::Resolving;
  wait_ = std::make_unique<RealTimeWait>();

  if (options_.host.empty()) return Fail("no network-time host set");
  if (options_.port <= 0 || options_.port > 65535)
    return Fail(Cat("network-time port ", options_.port, " is out of range"));

  // A dotted address needs no lookup, and no thread.
  in_addr literal{};
  if (inet_pton(AF_INET, options_.host.c_str(), &literal) == 1) return SendTo(literal.s_addr);

  deadline_ = Time::realtimeSinceStartup() + options_.timeoutMs / 1000.0;
  lookup_ = std::make_shared<detail::NtpLookup>();
  try {
    std::thread(Resolve, lookup_, options_.host).detach();
  } catch (const std::system_error& e) {
    Fail(Cat("no thread for the name lookup: ", e.what()));
  }
}

bool NtpExchange::Poll() {
  if (state_ == State::Resolving) PollResolve();
  if (state_ == State::Waiting) PollReply();
  return state_ == State::Done;
}

void NtpExchange::Fail(std::string why) {
  CloseSocket();
  lookup_.reset();
  result_.reachable = false;
  result_.unixTime = 0;
  result_.error = Cat("network time from ", options_.host, ": ", why);
  state_ = State::Done;
  wait_.reset();
}

namespace {

void Resolve(std::shared_ptr<detail::NtpLookup> lookup, std::string host) {
  addrinfo hints{};
  // The check needs an IPv4 socket; asking for IPv4 only keeps an IPv6
  // first answer from reporting no network on a working one.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  uint32_t address = 0;
  std::string error;
  if (rc != 0) {
    error = Cat("name not resolved (", gai_strerror(rc), ")");
  } else if (!found || found->ai_family != AF_INET || !found->ai_addr) {
    error = "name has no IPv4 address";
  } else {
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  }
  if (found) freeaddrinfo(found);
  std::lock_guard<std::mutex> lock(lookup->mutex);
  lookup->address = address;
  lookup->error = std::move(error);
  lookup->finished = true;
}

}  // namespace

void NtpExchange::PollResolve() {
  if (!lookup_) return Fail("internal: lookup missing");
  uint32_t address = 0;
  std::string error;
  {
    std::lock_guard<std::mutex> lock(lookup_->mutex);
    if (!lookup_->finished) {
      if (Time::realtimeSinceStartup() >= deadline_) {
        error = "name resolution timed out";
      } else {
        return;
      }
    } else {
      address = lookup_->address;
      error = lookup_->error;
    }
  }
  if (!error.empty()) return Fail(error);
  lookup_.reset();
  SendTo(address);
}

void NtpExchange::SendTo(uint32_t address) {
  fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return Fail(ErrnoText("socket"));
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(static_cast<uint16_t>(options_.port));
  peer.sin_addr.s_addr = address;
  // Connected, so the kernel already drops datagrams from other senders and
  // reports a closed port as a refusal instead of a silent wait.
  if (connect(fd_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0)
    return Fail(ErrnoText("connect"));
  unsigned char request[kPacketSize] = {};
  request[0] = kFirstByte;
  ssize_t sent = send(fd_, request, sizeof request, 0);
  if (sent != static_cast<ssize_t>(sizeof request)) return Fail(ErrnoText("send"));
  peerAddress_ = peer.sin_addr.s_addr;
  peerPort_ = peer.sin_port;
  deadline_ = Time::realtimeSinceStartup() + options_.timeoutMs / 1000.0;
  state_ = State::Waiting;
}

void NtpExchange::PollReply() {
  unsigned char reply[kPacketSize];
  sockaddr_in from{};
  socklen_t fromLen = sizeof from;
  // MSG_TRUNC makes the length the datagram's own, so a longer reply (with
  // extension fields) still counts in full and a short one is seen as short.
  ssize_t n = recvfrom(fd_, reply, sizeof reply, MSG_DONTWAIT | MSG_TRUNC,
                       reinterpret_cast<sockaddr*>(&from), &fromLen);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
      if (Time::realtimeSinceStartup() >= deadline_)
        Fail(Cat("no reply within ", options_.timeoutMs, " ms"));
      return;
    }
    return Fail(ErrnoText("receive"));
  }
  if (fromLen < sizeof from || from.sin_family != AF_INET || from.sin_addr.s_addr != peerAddress_ ||
      from.sin_port != peerPort_)
    return Fail("reply came from another address");
  if (n < kPacketSize) return Fail(Cat("reply of ", n, " bytes is shorter than ", kPacketSize));
  CloseSocket();
  result_.reachable = true;
  result_.unixTime = Time::UnixTime();
  result_.error.clear();
  state_ = State::Done;
  wait_.reset();
}

void NtpExchange::CloseSocket() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace pouty
