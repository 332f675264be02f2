// Replays fuzz inputs without libFuzzer: each argument is a file or a
// folder of files, and every file is handed to LLVMFuzzerTestOneInput once.
// A target aborts on a broken invariant, so a failing input fails the run.
//
// Inputs too large to commit are written as "*.repeat" files: each line is
// "COUNT TEXT" and stands for TEXT repeated COUNT times ("\n" in TEXT is a
// line break); the lines' expansions are joined in order.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::string Expand(const std::string& spec) {
  std::string out, line;
  std::istringstream in(spec);
  while (std::getline(in, line)) {
    size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    std::string text = line.substr(space + 1), unescaped;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
        unescaped.push_back('\n');
        ++i;
      } else {
        unescaped.push_back(text[i]);
      }
    }
    for (long n = std::stol(line.substr(0, space)); n > 0; --n) out += unescaped;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (auto& e : fs::directory_iterator(argv[i]))
        if (e.is_regular_file()) files.push_back(e.path());
    } else {
      files.emplace_back(argv[i]);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "replay: no inputs\n");
    return 2;
  }
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (f.extension() == ".repeat") bytes = Expand(bytes);
    std::fprintf(stderr, "replay: %s (%zu bytes)\n", f.filename().c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::fprintf(stderr, "replay: %zu inputs, all clean\n", files.size());
  return 0;
}
