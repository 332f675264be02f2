// The preference store's file and the scrambled entries in it. The first
// byte picks the form: 'E' puts the rest as the enciphered value of every
// scrambled family of one key; 'W' takes the rest as prefs.json and then
// sets an entry, writing the file back; anything else is the whole file.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/saved_prefs.h"
#include "platform/engine/settings.h"
#include "platform/prefs/prefs.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("pouty-fuzz-prefs-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  const std::filesystem::path file = dir / "prefs.json";
  // The stored names of the scrambled entries of key "k", as the game
  // writes them.
  static const std::vector<std::string> storeKeys = [&] {
    Prefs::SetFile(dir / "keys.json");
    SavedPrefs::SetInt("k", 1);
    SavedPrefs::SetBool("k", true);
    SavedPrefs::SetFloat("k", 1.5f);
    SavedPrefs::SetString("k", "v");
    std::ifstream in(dir / "keys.json");
    const nlohmann::json stored = nlohmann::json::parse(in);
    std::vector<std::string> keys;
    for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
    return keys;
  }();
  std::string text(reinterpret_cast<const char*>(data), size);
  const bool writeBack = !text.empty() && text[0] == 'W';
  if (writeBack) text.erase(0, 1);
  if (!text.empty() && text[0] == 'E') {
    nlohmann::json j = nlohmann::json::object();
    for (const std::string& key : storeKeys) j[key] = text.substr(1);
    text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  Prefs::SetFile(file);
  Prefs::GetInt("ROTATION");
  Prefs::GetFloat("OrctograficSize");
  Prefs::GetString("local");
  SavedPrefs::GetInt("k");
  SavedPrefs::GetBool("k");
  SavedPrefs::GetFloat("k");
  SavedPrefs::GetString("k");
  // Writing back is where a deep tree used to overflow the stack.
  if (writeBack) Prefs::SetInt("ROTATION", 1);
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path() != file) std::filesystem::remove(e.path(), ec);  // kept-aside copies
  return 0;
}
