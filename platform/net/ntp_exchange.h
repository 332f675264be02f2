// NtpExchange: the start-up network-time check. One NTP client request over
// UDP to a host from the settings; a reply is only a sign that the network
// is there (its content is not read), and the time reported is the device's.
//
// The exchange never blocks the caller: Start() sends (or begins resolving
// the host name on a helper thread), and Poll() is meant to be called once a
// frame until it returns true, so the window keeps drawing during a wait of
// up to the timeout. A routine waits for it with
//   co_await Wait::Until([&] { return exchange.Poll(); });
//
// Failures, each reported as not reachable with a reason: no host set, a
// name without an IPv4 address, a socket error, a refused port, a reply
// shorter than 48 bytes or from another address, no reply before the
// deadline. Deadlines are on the monotonic clock, so a pinned Unix clock in
// tests or a clock change on the device does not move them; while one is
// pending the exchange holds a RealTimeWait.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/time.h"

namespace pouty {

namespace detail {
struct NtpLookup;
}

struct NtpOptions {
  std::string host;
  int port = 123;
  int timeoutMs = 20000;  // for the reply; name resolution gets as long again

  // host, port and timeout from the settings (ntp_host, ntp_port, ntp_timeout_ms).
  static NtpOptions FromSettings();
};

// What the daily flag is decided from.
struct NetworkTimeResult {
  bool reachable = false;
  int64_t unixTime = 0;  // Time::UnixTime() when the reply came; 0 when not reachable
  std::string error;     // why not reachable, for the log
};

class NtpExchange {
 public:
  static constexpr int kPacketSize = 48;
  static constexpr unsigned char kFirstByte = 0x1B;  // version 3, client mode

  NtpExchange();
  ~NtpExchange();  // closes the socket; a pending name lookup is abandoned
  NtpExchange(const NtpExchange&) = delete;
  NtpExchange& operator=(const NtpExchange&) = delete;

  // Begins a new exchange, dropping any earlier one. A failure that needs no
  // waiting (no host, bad port) is already done when this returns.
  void Start(const NtpOptions& options = NtpOptions::FromSettings());
  // Advances the exchange without blocking; true once it has finished.
  bool Poll();

  bool started() const { return state_ != State::Idle; }
  bool done() const { return state_ == State::Done; }
  // Meaningful once done().
  const NetworkTimeResult& result() const { return result_; }

 private:
  enum class State { Idle, Resolving, Waiting, Done };

  void Fail(std::string why);
  void SendTo(uint32_t addressNetworkOrder);
  void PollResolve();
  void PollReply();
  void CloseSocket();

  State state_ = State::Idle;
  NtpOptions options_;
  NetworkTimeResult result_;
  std::shared_ptr<detail::NtpLookup> lookup_;
  int fd_ = -1;
  uint32_t peerAddress_ = 0;  // network order
  uint16_t peerPort_ = 0;     // network order
  double deadline_ = 0;       // monotonic seconds
  std::unique_ptr<RealTimeWait> wait_;  // while resolving or waiting
};

}  // namespace pouty
