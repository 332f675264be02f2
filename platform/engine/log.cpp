/*
 * Sends each message to stderr, to a log file if one is open, and to the registered sinks. Info,
 * Warning and Error all go through Write, which reads one process-wide state that the setters
 * change. LogCapture is itself a sink: it registers on construction, stores entries until
 * destruction, and answers searches over them.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <ctime>
#include <map>

namespace pouty {
namespace {

struct LogState {
  bool toStderr = true;
  LogLevel minStderr = LogLevel::Info;
  std::FILE* file = nullptr;
  int nextId = 1;
  std::map<int, Log::Sink> sinks;
};

// Built on the first call, so logging works even from another file's static initialiser.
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

}  // namespace

void Log::Info(std::string_view t) { Write(LogLevel::Info, t); }
void Log::Warning(std::string_view t) { Write(LogLevel::Warning, t); }
void Log::Error(std::string_view t) { Write(LogLevel::Error, t); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // The minimum level applies to stderr alone; the file and the sinks get every level.
  if (s.toStderr && level >= s.minStderr) {
    // A string_view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    std::fprintf(s.file, "%s [%s] %.*s\n", stamp, Tag(level), static_cast<int>(text.size()), text.data());
    // Flushed per line, so earlier messages survive a crash.
    std::fflush(s.file);
  }
  if (!s.sinks.empty()) {
    LogEntry e{level, std::string(text)};
    // A sink may remove itself; walk a copy of the ids.
    std::vector<int> ids;
    for (auto& [id, _] : s.sinks) ids.push_back(id);
    // Each id is looked up again, so a sink removed by an earlier one is skipped.
    for (int id : ids) {
      auto it = s.sinks.find(id);
      if (it != s.sinks.end()) it->second(e);
    }
  }
}

bool Log::OpenFile(const std::string& path) {
  LogState& s = State();
  // The old file closes first, so a failed open leaves file logging off.
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void Log::SetStderr(bool on) { State().toStderr = on; }
void Log::SetMinStderrLevel(LogLevel level) { State().minStderr = level; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  // Ids only grow, which makes the map's order the order of adding.
  int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

LogCapture::LogCapture() {
  // The lambda holds this, so the destructor must remove the sink.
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
