// The command line of pouty, parsed into plain values.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pouty {

// Longest headless run the command line accepts (frames are counted in an
// int: 60 frames a second of a million seconds still fits).
inline constexpr double kMaxSeconds = 1e6;
inline constexpr long kMaxFrames = 100000000;

struct Options {
  std::string dataDir, configDir;
  bool headless = false;
  bool windowed = false, fullscreen = false;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string scenario;
  std::string scene = "Main";  // the scene to start in
  std::optional<unsigned> seed;
  std::string language;  // "EN", "Standard" or empty (the device decides)
  std::vector<std::pair<std::string, std::string>> sets;
  bool listSettings = false;
  // Story content tools: each runs instead of the game and exits.
  bool checkContent = false, tagLines = false;
  std::string exportStrings;  // a language code
};

struct ParseResult {
  Options options;
  // Set when the process should exit at once with this code (help, version,
  // or a bad argument, whose one-line reason is in `message`).
  std::optional<int> exitCode;
  std::string message;
};

ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace pouty
