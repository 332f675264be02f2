/*
 * Holds the active language, the loaded string tables and the change listeners in one shared
 * state, and turns line ids into text to show. Table files are parsed into a StringTable and
 * stored by language; Translate then looks in the active language's table and uses an entry only
 * when its stored hash equals the hash of the source text passed in. In every other case the
 * source text itself comes back, so a caller gets something to show even without a translation.
 * Problems in table files go to Diagnostics, while gaps found at run time go to the log.
 */
#include "platform/story/localization.h"

#include <algorithm>
#include <set>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

// Bytes are read as unsigned char because a signed one would sign-extend values above 0x7f and
// change the hash of non-ASCII text. Translate compares hashes as exact strings, so tables must
// hold them in lower case and at full width.
std::string SourceHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  static const char* digits = "0123456789abcdef";
  std::string out(8, '0');
  // Fills from the last digit back, so small values keep their leading zeros: 0x2a gives
  // "0000002a".
  for (int i = 7; i >= 0; --i, h >>= 4) out[static_cast<size_t>(i)] = digits[h & 0xf];
  return out;
}

std::optional<StringTable> LoadStringTable(const std::filesystem::path& path, Diagnostics& diag) {
  auto doc = ParseDataFile(path, diag);
  if (!doc) return std::nullopt;
  return ReadStringTable(*doc, path.string(), diag);
}

std::optional<StringTable> LoadStringTableText(std::string_view text, const std::string& fileName, Diagnostics& diag) {
  auto doc = ParseData(text, fileName, diag);
  if (!doc) return std::nullopt;
  return ReadStringTable(*doc, fileName, diag);
}

// Returns nullopt only when the document is not a mapping. Other errors are reported and the
// readable entries still come back, so a table with errors can be in use.
std::optional<StringTable> ReadStringTable(const DataNode& parsed, const std::string& fileName, Diagnostics& diag) {
  const DataNode* doc = &parsed;
  StringTable table;
  table.file = fileName;
  if (!doc->IsMap()) {
    diag.Error(doc->where, "expected a string table: a mapping with 'language' and 'lines'", 0);
    return std::nullopt;
  }
  DataReader root(*doc, diag, "the string table");
  table.language = root.Text("language", {}, true);
  const DataNode* lines = root.Node("lines");
  root.Finish();
  if (lines && !lines->IsMap() && !lines->IsNull()) {
    diag.Error(lines->where, Cat("expected a mapping of line ids to translations for 'lines', found ",
                                 lines->KindName()), 0);
    return table;
  }
  if (lines && lines->IsMap()) {
    for (auto& [key, value] : lines->entries) {
      // The first translation of an id wins; a repeat is reported at its own key and dropped.
      if (table.entries.count(key.scalar)) {
        diag.Error(key.where, Cat("line '", key.scalar, "' is translated twice"), 0);
        continue;
      }
      if (!value.IsMap()) {
        diag.Error(value.where, Cat("expected {hash: ..., text: ...} for line '", key.scalar, "'"));
        continue;
      }
      DataReader r(value, diag, Cat("the translation of '", key.scalar, "'"));
      StringEntry e;
      e.hash = r.Text("hash", {}, true);
      e.text = r.Text("text", {}, true);
      e.where = key.where;
      r.Finish();
      table.entries.emplace(key.scalar, std::move(e));
    }
  }
  return table;
}

namespace {
struct State {
  std::string language{Localization::kStandard};
  std::vector<StringTable> tables;
  std::map<int, Localization::Listener> listeners;
  // Ids start at 1 and are not reused, not even after Reset, so an old id cannot remove someone
  // else's listener.
  int nextListener = 1;
  // Holds "language\nline id" keys that were already warned about. Adding a table does not clear
  // it; Reset does.
  std::set<std::string> warned;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

const std::string& Localization::ActiveLanguage() { return S().language; }

void Localization::SetActiveLanguage(std::string_view code, bool forceRefresh) {
  S().language = code.empty() ? std::string(kStandard) : std::string(code);
  if (forceRefresh) RefreshVisibleText();
}

void Localization::AddTable(StringTable table) {
  for (auto& t : S().tables)
    if (t.language == table.language) {
      // Replaces in place. The push_back below can move the tables in memory, so a pointer from
      // Table() should not be kept across AddTable.
      t = std::move(table);
      return;
    }
  S().tables.push_back(std::move(table));
}

const StringTable* Localization::Table(std::string_view language) {
  for (auto& t : S().tables)
    if (t.language == language) return &t;
  return nullptr;
}

bool Localization::LoadTables(const std::filesystem::path& folder, Diagnostics& diag) {
  size_t before = diag.errorCount();
  std::error_code ec;
  // A folder that does not exist counts as having no translations, not as an error.
  if (!std::filesystem::is_directory(folder, ec)) return true;
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".yaml") files.push_back(e.path());
  // Directory order is unspecified. Sorting makes the outcome repeatable when two files hold the
  // same language: the later path replaces the earlier one.
  std::sort(files.begin(), files.end());
  for (auto& f : files)
    if (auto t = LoadStringTable(f, diag)) AddTable(std::move(*t));
  // Compares counts because `diag` may already hold errors from earlier loads.
  return diag.errorCount() == before;
}

std::string Localization::Pick(std::string_view standard, std::string_view english) {
  return std::string(S().language == kStandard || english.empty() ? standard : english);
}

std::string Localization::Translate(std::string_view lineId, std::string_view source) {
  State& s = S();
  if (s.language == kStandard || lineId.empty()) return std::string(source);
  const StringTable* t = Table(s.language);
  const StringEntry* e = nullptr;
  if (t) {
    auto it = t->entries.find(lineId);
    if (it != t->entries.end()) e = &it->second;
  }
  if (e && e->hash == SourceHash(source)) return e->text;
  std::string key = Cat(s.language, "\n", lineId);
  if (s.warned.insert(key).second) {
    if (e)
      Log::Warning(Cat("The ", s.language, " translation of line '", lineId,
                       "' is stale (its source text changed); showing the standard text"));
    else
      Log::Warning(Cat("Line '", lineId, "' has no ", s.language, " translation; showing the standard text"));
  }
  return std::string(source);
}

int Localization::AddListener(Listener listener) {
  int id = S().nextListener++;
  S().listeners.emplace(id, std::move(listener));
  return id;
}

void Localization::RemoveListener(int id) { S().listeners.erase(id); }

void Localization::RefreshVisibleText() {
  // A listener may remove itself (or another) while being called.
  std::vector<int> ids;
  for (auto& [id, fn] : S().listeners) ids.push_back(id);
  for (int id : ids) {
    auto it = S().listeners.find(id);
    if (it == S().listeners.end()) continue;
    // Calls a copy: a listener that removes itself would otherwise destroy the function while it
    // is running. Listeners added during the pass wait for the next one, as the ids were collected
    // beforehand.
    Listener fn = it->second;
    fn();
  }
}

void Localization::Reset() {
  State& s = S();
  s.language = std::string(kStandard);
  s.tables.clear();
  s.listeners.clear();
  s.warned.clear();
}

}  // namespace pouty
