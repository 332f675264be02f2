// HttpDownloads: HTTP GET for configuration files and pictures from outside,
// on libcurl's multi interface, polled once a frame (it is an engine system:
// PollInput drives it), so nothing blocks the frame and no game code sees a
// thread.
//
// What every download gets, whatever the caller asks:
// - http and https only, on redirects too, and at most three redirects;
// - TLS peer and host verification (never switched off);
// - a connect and a total timeout, and a size cap: a body over the cap is
//   cut off and reported as an error, never handed over in part;
// - any answer but 2xx is an error.
// Completions run inside Poll, never inside Start, so a caller may start a
// download from its own completion.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"

namespace pouty {

struct DownloadRequest {
  std::string url;
  size_t maxBytes = 64 * 1024;
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
};

struct DownloadResult {
  bool ok = false;
  long status = 0;       // the last HTTP status, 0 when none came
  std::string body;      // only when ok
  std::string error;     // one line, when not ok
};

class HttpDownloads : public EngineSystem {
 public:
  using Done = std::function<void(const DownloadResult&)>;

  // The caps the game uses.
  static constexpr size_t kConfigurationCap = 64 * 1024;
  static constexpr size_t kPictureCap = 2 * 1024 * 1024;
  static constexpr long kMaxRedirects = 3;

  HttpDownloads();
  ~HttpDownloads() override;
  HttpDownloads(const HttpDownloads&) = delete;
  HttpDownloads& operator=(const HttpDownloads&) = delete;

  // Starts a download; `done` runs once, from a later Poll (also for a
  // refused address). Returns an id for Cancel.
  int Start(DownloadRequest request, Done done);
  // Forgets a download; its completion never runs.
  void Cancel(int id);
  // Moves every transfer on without waiting and runs the completions of
  // those that ended.
  void Poll();
  size_t pending() const;

  void PollInput() override { Poll(); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pouty
