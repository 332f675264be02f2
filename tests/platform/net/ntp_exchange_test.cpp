/*
 * Runs network-time exchanges against a UDP socket on this machine and checks what counts as
 * reachable, how failures read and that polling does not block. The test thread plays both sides:
 * a loop polls the exchange and, in between, lets the responder answer what has arrived. The Unix
 * clock is pinned for each test so the reported time can be compared exactly. The clock and the
 * settings are global, so the fixture resets both afterwards.
 */
#include "platform/net/ntp_exchange.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/settings.h"
#include "platform/engine/time.h"

namespace pouty {
namespace {

// A UDP server on 127.0.0.1 that the test drives from its own thread: each
// Service() answers whatever requests are queued, in the chosen way.
class Responder {
 public:
  enum class Mode { Answer, Garbage, Long, Short, Empty, Silent, FromOtherPort };

  explicit Responder(Mode mode) : mode_(mode) {
    fd_ = Bind();
    // The second socket is opened in every mode but sends only when the reply is meant to come
    // from a port that was not asked.
    other_ = Bind();
  }
  ~Responder() {
    close(fd_);
    close(other_);
  }

  int port() const { return PortOf(fd_); }
  const std::vector<std::vector<unsigned char>>& requests() const { return requests_; }

  void Service() {
    for (;;) {
      unsigned char buf[512];
      sockaddr_in from{};
      socklen_t len = sizeof from;
      // The call does not wait: with an empty queue it returns a negative value and Service ends,
      // which keeps the polling loop moving.
      ssize_t n = recvfrom(fd_, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len);
      if (n < 0) return;
      requests_.emplace_back(buf, buf + n);
      std::vector<unsigned char> reply;
      switch (mode_) {
        case Mode::Answer:
        case Mode::FromOtherPort:
          reply.assign(48, 0);
          reply[0] = 0x1C;  // version 3, server mode
          break;
        case Mode::Garbage:
          // The pattern is computed and not random, so every run sends the same 48 bytes.
          for (int i = 0; i < 48; ++i) reply.push_back(static_cast<unsigned char>(0xA5 ^ (i * 37)));
          break;
        // This is the 48-byte header plus 20 further bytes, so a longer reply has to be accepted
        // too.
        case Mode::Long: reply.assign(68, 0x24); break;
        case Mode::Short: reply.assign(20, 0x1C); break;
        // A datagram without content is still sent and received, so the exchange sees a reply of
        // length zero and not silence.
        case Mode::Empty: break;
        // Inside the switch, continue goes on with the receive loop, so the request stays recorded
        // but nothing is sent.
        case Mode::Silent: continue;
      }
      int out = mode_ == Mode::FromOtherPort ? other_ : fd_;
      sendto(out, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  // Asks the system which port it assigned at binding, and converts it from network byte order.
  static int PortOf(int fd) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
  }

  static int Bind() {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so parallel runs do not collide.
    a.sin_port = 0;
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    return fd;
  }

 private:
  Mode mode_;
  int fd_ = -1;
  int other_ = -1;
  std::vector<std::vector<unsigned char>> requests_;
};

class NtpExchangeTest : public ::testing::Test {
 protected:
  static constexpr int64_t kNow = 1'800'000'000;
  void SetUp() override { Time::SetUnixTime(kNow); }
  void TearDown() override {
    Time::SetUnixTime(std::nullopt);
    Settings::Reset();
  }

  // The short default timeout keeps the cases that get no answer quick; tests that must not run
  // into it pass a longer one.
  static NtpOptions Loopback(int port, int timeoutMs = 300) {
    NtpOptions o;
    o.host = "127.0.0.1";
    o.port = port;
    o.timeoutMs = timeoutMs;
    return o;
  }

  // Polls as a frame loop would, serving the responder in between. The cap
  // only keeps a broken exchange from hanging the suite.
  static NetworkTimeResult Run(NtpExchange& ex, Responder* responder) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Poll returns true once the exchange is over. A null responder is allowed, for tests in which
    // nobody answers.
    while (!ex.Poll()) {
      if (responder) responder->Service();
      if (std::chrono::steady_clock::now() > giveUp) {
        ADD_FAILURE() << "exchange never finished";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ex.result();
  }
};

struct ReplyCase {
  const char* name;
  Responder::Mode mode;
  bool reachable;
  const char* errorFragment;
};

TEST_F(NtpExchangeTest, ReplyDecidesReachability) {
  const ReplyCase cases[] = {
      {"server reply", Responder::Mode::Answer, true, ""},
      // Only the exchange counts, never what the reply says.
      {"48 bytes of garbage", Responder::Mode::Garbage, true, ""},
      {"reply with extension fields", Responder::Mode::Long, true, ""},
      {"short reply", Responder::Mode::Short, false, "shorter than 48"},
      {"empty datagram", Responder::Mode::Empty, false, "shorter than 48"},
      {"silence", Responder::Mode::Silent, false, "no reply within 300 ms"},
      // The kernel drops the stray datagram on the connected socket, so the
      // wait runs out; it must never count as a reply.
      {"reply from another port", Responder::Mode::FromOtherPort, false, "network time from 127.0.0.1"},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Responder responder(c.mode);
    NtpExchange ex;
    ex.Start(Loopback(responder.port()));
    EXPECT_TRUE(Time::RealTimeWaitPending()) << "a headless run steps in real time meanwhile";
    NetworkTimeResult r = Run(ex, &responder);
    EXPECT_FALSE(Time::RealTimeWaitPending()) << "and fast again once it is over";
    EXPECT_EQ(r.reachable, c.reachable) << r.error;
    // The time is that of the pinned local clock and not the reply's: a reply of zeros and one of
    // garbage both give the same value. A failure reports 0.
    EXPECT_EQ(r.unixTime, c.reachable ? kNow : 0);
    EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;

    // Exactly one request is sent in every case, so silence or a bad reply does not lead to a
    // second attempt.
    ASSERT_EQ(responder.requests().size(), 1u);
    std::vector<unsigned char> expected(48, 0);
    // In binary this is 00 011 011: no leap warning, version 3, client mode. The other 47 bytes
    // are zero.
    expected[0] = 0x1B;
    EXPECT_EQ(responder.requests()[0], expected);
  }
}

TEST_F(NtpExchangeTest, ClosedPortFailsWithoutWaitingForTheTimeout) {
  // Binding and closing again yields a port that was free a moment ago and on which nobody
  // listens. The system reports the refusal on the exchange's next receive.
  int fd = Responder::Bind();
  int port = Responder::PortOf(fd);
  close(fd);
  NtpExchange ex;
  // A refusal must end the exchange long before a 60 s deadline; Run's own
  // 10 s cap would flag a wait.
  ex.Start(Loopback(port, 60'000));
  NetworkTimeResult r = Run(ex, nullptr);
  EXPECT_FALSE(r.reachable);
  EXPECT_NE(r.error.find("receive"), std::string::npos) << r.error;
}

TEST_F(NtpExchangeTest, FailsAtOnceWithoutHostOrWithBadPort) {
  struct Case {
    std::string host;
    int port;
    const char* fragment;
  };
  const Case cases[] = {{"", 123, "no network-time host"},
                        {"127.0.0.1", 0, "out of range"},
                        {"127.0.0.1", 70000, "out of range"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
    NtpExchange ex;
    NtpOptions o = Loopback(c.port);
    o.host = c.host;
    ex.Start(o);
    // The exchange is over as soon as Start returns, without a single Poll, and no real-time wait
    // is left behind.
    ASSERT_TRUE(ex.done());
    EXPECT_FALSE(Time::RealTimeWaitPending());
    EXPECT_FALSE(ex.result().reachable);
    EXPECT_NE(ex.result().error.find(c.fragment), std::string::npos) << ex.result().error;
  }
}

TEST_F(NtpExchangeTest, PollReturnsAtOnceWhileTheReplyIsOutstanding) {
  Responder responder(Responder::Mode::Silent);
  NtpExchange ex;
  ex.Start(Loopback(responder.port(), 20'000));
  // The responder takes the request but stays silent, so each Poll must return false instead of
  // waiting out the 20 s.
  for (int frame = 0; frame < 5; ++frame) {
    responder.Service();
    EXPECT_FALSE(ex.Poll());
  }
  EXPECT_FALSE(ex.done());
  // Dropping the exchange mid-wait is allowed (the scene may go away), and
  // ends the wait.
  {
    NtpExchange dropped;
    dropped.Start(Loopback(responder.port(), 20'000));
    EXPECT_TRUE(Time::RealTimeWaitPending());
  }
  // Port 0 fails immediately, so this start replaces the wait still open in this exchange. The
  // flag can be clear afterwards only if the dropped exchange ended its own wait too.
  ex.Start(Loopback(0));
  EXPECT_FALSE(Time::RealTimeWaitPending());
}

TEST_F(NtpExchangeTest, HostNameIsResolvedToIPv4OnTheHelperThread) {
  Responder responder(Responder::Mode::Answer);
  NtpExchange ex;
  NtpOptions o = Loopback(responder.port());
  // The name may also stand for an IPv6 address, but the responder listens on IPv4 only, so a
  // reply proves which one was used.
  o.host = "localhost";
  ex.Start(o);
  NetworkTimeResult r = Run(ex, &responder);
  EXPECT_TRUE(r.reachable) << r.error;
  EXPECT_EQ(responder.requests().size(), 1u);
}

TEST_F(NtpExchangeTest, StartUsesTheSettings) {
  // A freshly built object holds the built-in defaults, independent of what the shared settings
  // contain.
  const Settings defaults;
  EXPECT_FALSE(defaults.ntp_host.empty());
  EXPECT_EQ(defaults.ntp_port, 123);
  EXPECT_EQ(defaults.ntp_timeout_ms, 20000);

  Responder responder(Responder::Mode::Answer);
  Settings& s = Settings::Get();
  ASSERT_TRUE(s.Set("ntp_host", "127.0.0.1"));
  ASSERT_TRUE(s.Set("ntp_port", std::to_string(responder.port())));
  ASSERT_TRUE(s.Set("ntp_timeout_ms", "300"));
  NtpExchange ex;
  // Without options, Start takes host, port and timeout from the shared settings, so they have to
  // be set before this call.
  ex.Start();
  EXPECT_TRUE(Run(ex, &responder).reachable);

  // A second start forgets the first result.
  ASSERT_TRUE(s.Set("ntp_host", ""));
  ex.Start();
  // The empty host fails at once, and the reachable result from before must no longer be visible.
  EXPECT_TRUE(ex.done());
  EXPECT_FALSE(ex.result().reachable);
}

}  // namespace
}  // namespace pouty
