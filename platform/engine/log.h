// Log: the one place messages go. Info, warnings and errors reach stderr and
// the log file (when one is open) and any sinks a test installs.
//
// Messages are plain text; build them with Cat() from strings.h so numbers
// never depend on the process locale.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pouty {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Opens (appends to) a log file; pass an empty path to close it. A link
  // or anything but a regular file under that name is refused. Past
  // `rotateBytes` the file is renamed "<path>.1" and a new one begins.
  static constexpr size_t kRotateBytes = 4u << 20;
  static bool OpenFile(const std::string& path, std::string* error = nullptr, size_t rotateBytes = kRotateBytes);
  // Off in tests that check output through a sink, on by default.
  static void SetStderr(bool on);
  static void SetMinStderrLevel(LogLevel level);

  using Sink = std::function<void(const LogEntry&)>;
  // Returns an id for RemoveSink. Sinks run in the order added.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Keeps every entry logged while it lives; the usual way a test reads the log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // True when some entry's text contains `fragment`.
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  // Index of the first entry at or after `from` containing `fragment`, or -1.
  int Find(std::string_view fragment, int from = 0) const;
  std::vector<std::string> Texts() const;
  void Clear() { entries_.clear(); }

 private:
  int id_;
  std::vector<LogEntry> entries_;
};

}  // namespace pouty
