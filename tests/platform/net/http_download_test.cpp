// Downloads against a loopback HTTP server the test starts: what is handed
// over, and every way an answer is refused (status, size, scheme, redirects,
// time). Nothing leaves this machine.
#include "platform/net/http_download.h"

#include <httplib.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace pouty {
namespace {

// Runs a real HTTP server on its own thread for as long as the object lives, with one route for
// each kind of answer the tests need. The constructor returns only once the server is running, so
// a request can follow at once.
class LoopbackServer {
 public:
  LoopbackServer() {
    server.Get("/small", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // This is 71,680 bytes, just above a cap of 65,536, so one route can serve both as too large
      // and, under a bigger cap, as acceptable.
      res.set_content(std::string(70 * 1024, 'x'), "application/octet-stream");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no", "text/plain");
    });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      // The redirect leaves HTTP for a local file, which a client that checked only the first
      // address would follow.
      res.set_redirect("file:///etc/passwd");
    });
    // The number counts the redirects still to come: /hop/3 leads through 2 and 1 to 0, which
    // answers. That is three redirects and then the body.
    server.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      int n = std::stoi(req.matches[1]);
      if (n == 0) res.set_content("arrived", "text/plain");
      else res.set_redirect("/hop/" + std::to_string(n - 1));
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // The delay is five times the 300 ms that the slow case allows.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    // Binding comes before the thread starts, so the port that the system picked is known when the
    // addresses are built.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Stopping makes the blocking listen call return; joining first would wait forever.
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  int port = 0;
  std::thread thread;
};

// Polls until the download ends (real time: the server is a real peer).
DownloadResult Fetch(HttpDownloads& d, DownloadRequest req) {
  bool done = false;
  DownloadResult out;
  // The completion writes to locals of this function, which works because it runs inside Poll,
  // called from the loop below.
  d.Start(std::move(req), [&](const DownloadResult& r) {
    out = r;
    done = true;
  });
  // The limit lies above the 10 s given to most requests, so a download's own timeout should come
  // first and this one only catches a download that never reports.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done && std::chrono::steady_clock::now() < until) {
    d.Poll();
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(done) << "the download never ended";
  return out;
}

TEST(HttpDownloads, HandsOverOnlyWholeTwoHundredAnswersWithinTheirLimits) {
  LoopbackServer server;
  // One object serves all cases in turn, so a refused or timed-out download must not disturb the
  // next.
  HttpDownloads d;
  struct Case {
    const char* name;
    std::string url;
    size_t cap;
    long totalMs;
    bool ok;
    const char* body;
    const char* error;  // part of the message
  };
  const Case cases[] = {
      {"small", server.Url("/small"), 64 * 1024, 10'000, true, "hello", ""},
      {"three redirects", server.Url("/hop/3"), 64 * 1024, 10'000, true, "arrived", ""},
      {"four redirects", server.Url("/hop/4"), 64 * 1024, 10'000, false, "", "redirect"},
      {"not found", server.Url("/missing"), 64 * 1024, 10'000, false, "", "HTTP 404"},
      {"over the cap", server.Url("/big"), HttpDownloads::kConfigurationCap, 10'000, false, "", "larger than 65536"},
      {"under a bigger cap", server.Url("/big"), HttpDownloads::kPictureCap, 10'000, true, nullptr, ""},
      {"redirect to a file", server.Url("/to-file"), 64 * 1024, 10'000, false, "", ""},
      {"too slow", server.Url("/slow"), 64 * 1024, 300, false, "", "imeout"},
      {"file scheme", "file:///etc/passwd", 64 * 1024, 10'000, false, "", "only http and https"},
      {"ftp scheme", "ftp://127.0.0.1/x", 64 * 1024, 10'000, false, "", "only http and https"},
      {"control characters", server.Url("/small\n"), 64 * 1024, 10'000, false, "", "only http and https"},
      {"tls to a plain server", "https://127.0.0.1:" + std::to_string(server.port) + "/small", 64 * 1024, 10'000,
       false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadRequest req;
    req.url = c.url;
    req.maxBytes = c.cap;
    req.totalTimeoutMs = c.totalMs;
    DownloadResult r = Fetch(d, req);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    // A null body marks the large answer, for which only the size is compared.
    if (c.ok && c.body) {
      EXPECT_EQ(r.body, c.body);
    } else if (c.ok) {
      EXPECT_EQ(r.body.size(), 70u * 1024);
    }
    if (!c.ok) {
      EXPECT_TRUE(r.body.empty()) << "nothing of a refused answer is handed over";
      EXPECT_FALSE(r.error.empty());
      // An empty fragment is found in any text, so for those cases it is enough that some message
      // exists. A fragment without its first letter matches either capitalisation.
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
  }
  EXPECT_EQ(d.pending(), 0u);
}

TEST(HttpDownloads, CompletionsRunInPollNeverInStartAndCancelSilencesOne) {
  LoopbackServer server;
  HttpDownloads d;
  int calls = 0;
  d.Start({"file:///nope"}, [&](const DownloadResult&) { ++calls; });
  // Even an address refused outright must not call back from inside Start, so callers can rely on
  // Start returning before any completion runs.
  EXPECT_EQ(calls, 0) << "a refusal is answered at the next poll";
  // Adding 100 instead of 1 makes a completion that slipped through the cancel recognisable in the
  // final count.
  int cancelled = d.Start({server.Url("/small")}, [&](const DownloadResult&) { calls += 100; });
  d.Cancel(cancelled);
  // A download started from a completion runs normally.
  bool chained = false;
  d.Start({server.Url("/small")}, [&](const DownloadResult&) {
    // This Start happens while Poll is delivering a completion, so the set of downloads must
    // tolerate growing at that moment.
    d.Start({server.Url("/small")}, [&](const DownloadResult& r) { chained = r.ok; });
  });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Waiting for the pending count as well gives a completion that was not silenced time to show
  // itself.
  while ((!chained || d.pending()) && std::chrono::steady_clock::now() < until) {
    d.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(chained);
}

}  // namespace
}  // namespace pouty
