/*
 * Holds the preferences as one JSON object in memory, shared by the static methods and loaded by
 * Doc on first use. Getters check the stored type before converting; setters change the object and
 * rewrite the whole file through Write.
 */
#include "platform/prefs/prefs.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/io/bounded_json.h"
#include "platform/io/durable_file.h"

namespace pouty {
namespace {

using nlohmann::json;

struct Store {
  // Empty means the default path, which PathOf then asks Paths for on each call.
  std::optional<std::filesystem::path> file;
  bool loaded = false;
  json doc = json::object();
};

Store& S() {
  static Store s;
  return s;
}

std::filesystem::path PathOf() {
  Store& s = S();
  return s.file ? *s.file : Paths::ConfigDir() / "prefs.json";
}

json& Doc() {
  Store& s = S();
  if (s.loaded) return s.doc;
  // Set before reading, so whichever way the load ends, it is not tried again until SetFile resets
  // the flag.
  s.loaded = true;
  s.doc = json::object();
  std::filesystem::path p = PathOf();
  RemoveStaleTemporaries(p);  // of writes a crash interrupted
  std::error_code ec;
  if (!std::filesystem::exists(p, ec)) return s.doc;
  std::string err;
  auto text = ReadPlainFileCapped(p, 8u << 20, &err);
  if (!text) {
    Log::Error(Cat("Preferences unreadable: ", err));
    return s.doc;
  }
  // Preferences are one level deep; the cap keeps a hostile file from
  // overflowing the stack when the store writes it back.
  json parsed = ParseBoundedJson(*text, 16).value_or(json());
  // A failed parse yields a null value, so broken text and valid JSON of another kind, such as [1,
  // 2], both end up here.
  if (!parsed.is_object()) {
    auto aside = KeepAside(p);
    Log::Error(Cat("Preferences file ", p.string(), " is not a JSON object; kept aside as ",
                   aside ? aside->string() : std::string("(rename failed)"), ", starting empty"));
    return s.doc;
  }
  s.doc = std::move(parsed);
  return s.doc;
}

void Write() {
  std::string err;
  // A failed write is only logged; the new value stays in memory and goes out with the next write.
  if (!WriteFileDurable(PathOf(), Doc().dump(1, '\t'), &err))
    Log::Error(Cat("Preferences not saved: ", err));
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  json& d = Doc();
  auto it = d.find(key);
  if (it == d.end() || !it->is_number_integer()) return fallback;
  auto v = it->get<int64_t>();
  // Stored integers may be wider than int: 3000000000 gives the fallback rather than a wrapped
  // number.
  return (v < INT32_MIN || v > INT32_MAX) ? fallback : static_cast<int>(v);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  json& d = Doc();
  auto it = d.find(key);
  // Accepts integers too, so a value stored with SetInt(3) reads as 3.0.
  if (it == d.end() || !it->is_number()) return fallback;
  return it->get<float>();
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  json& d = Doc();
  auto it = d.find(key);
  if (it == d.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

void Prefs::SetInt(std::string_view key, int v) {
  Doc()[std::string(key)] = v;
  Write();
}

void Prefs::SetFloat(std::string_view key, float v) {
  // JSON has no NaN or infinity; storing one would make the file unreadable.
  if (!std::isfinite(v)) {
    Log::Error(Cat("Preference ", key, " refused a non-finite value"));
    return;
  }
  // Stored as a double, so 0.1f appears in the file as 0.10000000149011612 and reads back as the
  // same float.
  Doc()[std::string(key)] = v;
  Write();
}

void Prefs::SetString(std::string_view key, std::string_view v) {
  Doc()[std::string(key)] = std::string(v);
  Write();
}

bool Prefs::HasKey(std::string_view key) { return Doc().contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  // Erasing an absent key returns 0, which spares a needless write.
  if (Doc().erase(std::string(key))) Write();
}

void Prefs::DeleteAll() {
  // Doc() still loads first, so a file that does not parse is put aside before the empty object is
  // written.
  Doc() = json::object();
  Write();
}

void Prefs::Save() { Write(); }

void Prefs::SetFile(std::filesystem::path path) {
  Store& s = S();
  s.file = std::move(path);
  s.loaded = false;
  s.doc = json::object();
}

std::filesystem::path Prefs::File() { return PathOf(); }

}  // namespace pouty
