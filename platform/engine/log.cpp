/*
 * Sends each message in turn to stderr, an optional file and the registered sinks, all held in one
 * shared LogState. Write is the path the three level helpers take; it hands file output to
 * WriteToFile, which rotates the file by size and keeps count of its bytes. LogCapture is a sink
 * that stores entries so their text can be searched later.
 */
#include "platform/engine/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>

namespace pouty {
namespace {

struct LogState {
  bool toStderr = true;
  LogLevel minStderr = LogLevel::Info;
  std::FILE* file = nullptr;
  std::string path;
  size_t fileBytes = 0;
  size_t rotateBytes = Log::kRotateBytes;
  bool writeFailing = false;
  int nextId = 1;
  std::map<int, Log::Sink> sinks;
};

LogState& State() {
  static LogState s;
  return s;
}

const char* Tag(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

// Opens `path` for appending without following a link planted under its
// name; nullptr with the reason in `error`.
std::FILE* OpenAppend(const std::string& path, size_t& size, std::string* error) {
  // O_NONBLOCK keeps a FIFO under this name from hanging the open until a reader turns up;
  // O_NOFOLLOW makes a link fail with ELOOP, which the message below tells apart.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (error) *error = errno == ELOOP ? path + " is a symbolic link" : path + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  size = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) : 0;
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) ::close(fd);
  return f;
}

// The file keeps a few megabytes: past them it becomes "<path>.1" (the one
// before is dropped) and a new file starts.
void Rotate(LogState& s) {
  std::fclose(s.file);
  s.file = nullptr;
  std::rename(s.path.c_str(), (s.path + ".1").c_str());
  // Reads the size afresh, which restarts the count; if this fails, file stays null and the caller
  // skips the write.
  s.file = OpenAppend(s.path, s.fileBytes, nullptr);
}

// A full disk fails every write; that is said once on stderr, and once
// more in the file when writing works again.
void WriteToFile(LogState& s, LogLevel level, std::string_view text) {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  // Checked before the write, so the last line may pass the limit: at 4194300 of 4194304 bytes a
  // 100-byte line still goes in, and the next one rotates.
  if (s.fileBytes >= s.rotateBytes) Rotate(s);
  if (!s.file) return;
  std::string line = std::string(stamp) + " [" + Tag(level) + "] " + std::string(text) + "\n";
  if (s.writeFailing) line = std::string(stamp) + " [warning] Log file writes work again; lines were lost\n" + line;
  std::clearerr(s.file);
  bool ok = std::fwrite(line.data(), 1, line.size(), s.file) == line.size();
  // fwrite may only fill the buffer, so a full disk can first show up at the flush. The flush
  // stands left of the && so that it runs even after a short write.
  ok = std::fflush(s.file) == 0 && ok;
  if (ok) {
    s.fileBytes += line.size();
    s.writeFailing = false;
    return;
  }
  if (!s.writeFailing)
    std::fprintf(stderr, "[error] Log file %s cannot be written (%s); lines are lost until it can\n",
                 s.path.c_str(), std::strerror(errno));
  s.writeFailing = true;
}

}  // namespace

void Log::Info(std::string_view t) { Write(LogLevel::Info, t); }
void Log::Warning(std::string_view t) { Write(LogLevel::Warning, t); }
void Log::Error(std::string_view t) { Write(LogLevel::Error, t); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // The minimum level applies to stderr alone; the file and the sinks get every level.
  if (s.toStderr && level >= s.minStderr) {
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file) WriteToFile(s, level, text);
  if (!s.sinks.empty()) {
    LogEntry e{level, std::string(text)};
    // A sink may remove itself; walk a copy of the ids.
    std::vector<int> ids;
    for (auto& [id, _] : s.sinks) ids.push_back(id);
    for (int id : ids) {
      // Looked up again because an earlier sink may have removed this one.
      auto it = s.sinks.find(id);
      if (it != s.sinks.end()) it->second(e);
    }
  }
}

bool Log::OpenFile(const std::string& path, std::string* error, size_t rotateBytes) {
  LogState& s = State();
  // The old file is closed before the new one is tried, so a failed open leaves no log file.
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  s.path = path;
  s.rotateBytes = rotateBytes;
  s.writeFailing = false;
  if (path.empty()) return true;
  s.file = OpenAppend(path, s.fileBytes, error);
  return s.file != nullptr;
}

void Log::SetStderr(bool on) { State().toStderr = on; }
void Log::SetMinStderrLevel(LogLevel level) { State().minStderr = level; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

LogCapture::LogCapture() {
  // The sink holds this, so the object must stay at its address until the destructor removes the
  // sink.
  id_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view f) const { return Find(f) >= 0; }

bool LogCapture::Contains(LogLevel level, std::string_view f) const {
  for (auto& e : entries_)
    if (e.level == level && e.text.find(f) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view f) const {
  int n = 0;
  for (auto& e : entries_)
    if (e.text.find(f) != std::string::npos) ++n;
  return n;
}

// Pass the last result plus 1 to reach the next match; a negative from starts at 0.
int LogCapture::Find(std::string_view f, int from) const {
  for (int i = from < 0 ? 0 : from; i < static_cast<int>(entries_.size()); ++i)
    if (entries_[i].text.find(f) != std::string::npos) return i;
  return -1;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (auto& e : entries_) out.push_back(e.text);
  return out;
}

}  // namespace pouty
