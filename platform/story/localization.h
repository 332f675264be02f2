// Localization: which language the story shows, and the string tables that
// translate its lines. "Standard" is the text as written in the flowcharts
// (Russian); every other language has one table, content/strings/<CODE>.yaml,
// keyed by line id:
//
//   language: EN
//   lines:
//     sample.start.1: {hash: 5d41402a, text: "You again? Fine, come in."}
//
// `hash` is SourceHash() of the standard text the translation was made from:
// when the source line changes, the entry is stale until a translator
// updates both. A missing or stale entry shows the standard text, with one
// warning per line and language.
//
// Widgets that show story text listen for changes (AddListener); a language
// switch with a forced refresh calls them, one without does not, so visible
// text keeps its language until it is next shown.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/story/data_node.h"

namespace pouty {

// Eight hex digits (FNV-1a over the UTF-8 bytes); stable across builds.
std::string SourceHash(std::string_view text);

struct StringEntry {
  std::string text;
  std::string hash;
  SourceLocation where;
};

struct StringTable {
  std::string language;
  std::string file;
  std::map<std::string, StringEntry, std::less<>> entries;
};

std::optional<StringTable> LoadStringTable(const std::filesystem::path& path, Diagnostics& diag);
// The same from text (`fileName` names it in errors), and from parsed data.
std::optional<StringTable> LoadStringTableText(std::string_view text, const std::string& fileName, Diagnostics& diag);
std::optional<StringTable> ReadStringTable(const DataNode& doc, const std::string& fileName, Diagnostics& diag);

class Localization {
 public:
  static constexpr std::string_view kStandard = "Standard";

  static const std::string& ActiveLanguage();
  // Any code is accepted; one without a table shows the standard text.
  static void SetActiveLanguage(std::string_view code, bool forceRefresh = false);

  // Tables, replacing one of the same language.
  static void AddTable(StringTable table);
  static const StringTable* Table(std::string_view language);
  // Loads every *.yaml in `folder`; returns false when any had errors.
  static bool LoadTables(const std::filesystem::path& folder, Diagnostics& diag);

  // The line in the active language (the standard text when Standard, or
  // when the translation is missing or stale).
  static std::string Translate(std::string_view lineId, std::string_view source);
  // For the few texts the code shows itself (toasts, captions): `standard`
  // in the standard language, `english` (when there is one) in any other.
  static std::string Pick(std::string_view standard, std::string_view english);

  using Listener = std::function<void()>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  // Calls every listener now (what a forced refresh does).
  static void RefreshVisibleText();

  // Standard, no tables, no listeners (tests).
  static void Reset();
};

}  // namespace pouty
