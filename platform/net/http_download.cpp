/*
 * Runs HTTP downloads on one libcurl multi handle that moves only when Poll is called. Start
 * either queues a refusal in `early` or configures an easy handle and files its Transfer under the
 * id; Write gathers the body as Poll drives libcurl, and Finish turns the outcome into a
 * DownloadResult for the callback. Each Transfer owns its request, body and callback, and its easy
 * handle must be removed from the multi handle before it is cleaned up.
 */
#include "platform/net/http_download.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

void GlobalInit() {
  // libcurl's global set-up must come before other use of it, and call_once keeps it to a single
  // run however many objects are built.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttpScheme(std::string_view url) {
  auto starts = [&](std::string_view p) {
    if (url.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != p[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

}  // namespace

struct HttpDownloads::Impl {
  struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    DownloadRequest request;
    Done done;
    std::string body;
    bool overCap = false;
  };

  CURLM* multi = nullptr;
  int nextId = 1;
  // Held by pointer because libcurl keeps each Transfer's raw address for Write and Poll, so the
  // object must stay put until its handle is removed.
  std::map<int, std::unique_ptr<Transfer>> transfers;
  // Refused before they started: answered at the next Poll.
  std::vector<std::pair<Done, DownloadResult>> early;

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before the append, so the body never exceeds maxBytes; a body of exactly that size
    // is accepted.
    if (t->body.size() + n > t->request.maxBytes) {
      t->overCap = true;
      return 0;  // makes libcurl stop with a write error
    }
    t->body.append(data, n);
    return n;
  }

  void Finish(Transfer& t, CURLcode code) {
    DownloadResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // The cap shows up in two ways: libcurl refuses a length announced as too large, and Write
    // stops a body that outgrows the cap on arrival. This test comes first so that the second case
    // is not reported as a plain write error.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = Cat("the answer is larger than ", t.request.maxBytes, " bytes");
    } else if (code != CURLE_OK) {
      r.error = curl_easy_strerror(code);
    } else if (r.status < 200 || r.status > 299) {
      r.error = Cat("the server answered HTTP ", r.status);
    } else {
      r.ok = true;
      r.body = std::move(t.body);
    }
    Done done = std::move(t.done);
    if (done) done(r);
  }
};

HttpDownloads::HttpDownloads() : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->multi = curl_multi_init();
}

HttpDownloads::~HttpDownloads() {
  // Downloads still running are dropped without calling their callbacks.
  for (auto& [id, t] : impl_->transfers) {
    curl_multi_remove_handle(impl_->multi, t->easy);
    curl_easy_cleanup(t->easy);
  }
  curl_multi_cleanup(impl_->multi);
}

int HttpDownloads::Start(DownloadRequest request, Done done) {
  const int id = impl_->nextId++;
  if (!IsHttpScheme(request.url) || request.url.size() > 2048 ||
      request.url.find_first_of(" \t\r\n") != std::string::npos) {
    DownloadResult r;
    r.error = "only http and https addresses are downloaded";
    impl_->early.emplace_back(std::move(done), std::move(r));
    return id;
  }
  auto t = std::make_unique<Impl::Transfer>();
  t->id = id;
  t->request = std::move(request);
  t->done = std::move(done);
  CURL* e = curl_easy_init();
  t->easy = e;
  curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t->request.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->request.totalTimeoutMs);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->request.maxBytes));
  // Keeps libcurl from using signals for its timeouts, which is needed in a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "pouty");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_multi_add_handle(impl_->multi, e);
  impl_->transfers.emplace(id, std::move(t));
  return id;
}

void HttpDownloads::Cancel(int id) {
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return;
  curl_multi_remove_handle(impl_->multi, it->second->easy);
  curl_easy_cleanup(it->second->easy);
  impl_->transfers.erase(it);
}

void HttpDownloads::Poll() {
  // The list is moved out first, so a callback that starts another refused download adds to a
  // fresh list, answered at the next Poll, and does not disturb this loop.
  auto early = std::move(impl_->early);
  impl_->early.clear();
  for (auto& [done, result] : early)
    if (done) done(result);
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(impl_->multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    Impl::Transfer* t = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
    // The result is copied now because removing the handle invalidates the message `m` points to.
    const CURLcode code = m->data.result;
    curl_multi_remove_handle(impl_->multi, m->easy_handle);
    // Taken out of the map before the callback runs, so the callback may start downloads, and
    // cancelling its own id finds nothing to free twice.
    auto owned = std::move(impl_->transfers[t->id]);
    impl_->transfers.erase(t->id);
    impl_->Finish(*owned, code);
    // Cleaned up only after Finish, which still reads the response code from the handle.
    curl_easy_cleanup(owned->easy);
  }
}

// Refusals waiting for their callback count as pending too.
size_t HttpDownloads::pending() const { return impl_->transfers.size() + impl_->early.size(); }

}  // namespace pouty
