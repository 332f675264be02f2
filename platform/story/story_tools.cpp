/*
 * Finds, checks and edits the story content on disk. LoadStoryContent gathers every flowchart and
 * string table into one StoryContent, which the check and the export walk; TagLines loads the
 * flowcharts itself, because it needs each definition paired with its file to edit the text.
 * Translations are tied to lines by id, and a hash of the source text tells whether one is still
 * current. The Run functions wrap these steps for the command line and turn their results into
 * exit codes.
 */
#include "platform/story/story_tools.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <ostream>
#include <set>

#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/story/dialogue_line.h"
#include "platform/story/story_loader.h"

namespace pouty {

namespace {

// Looks at the folder itself, not at subfolders, and matches the extension exactly, so "a.yml" is
// skipped. A missing folder gives an empty list.
std::vector<std::filesystem::path> YamlFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return out;
  for (auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".yaml") out.push_back(e.path());
  // Directory order is unspecified; sorting keeps reports, exports and newly given ids the same
  // from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// Writes a double-quoted YAML string. Quotes and backslashes are escaped, and a line break becomes
// the two characters \n so that an entry stays on one line.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// Shortens a path for messages: with contentDir "/game/content", the file
// "/game/content/story/a.yaml" shows as "content/story/a.yaml". The full name is kept when no
// relative path can be formed.
std::string Shown(const std::filesystem::path& contentDir, const std::string& file) {
  std::error_code ec;
  auto rel = std::filesystem::relative(file, contentDir.parent_path(), ec);
  return ec || rel.empty() ? file : rel.string();
}

// Lowercases letters and digits and turns each run of other characters into one dash, with none at
// either end: "Bonus  Round!" gives "bonus-round". A name with nothing usable becomes "block", so
// an id part is never empty.
std::string IdPart(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out.empty() ? "block" : out;
}

}  // namespace

std::vector<std::filesystem::path> StoryFiles(const std::filesystem::path& contentDir) {
  return YamlFiles(contentDir / "story");
}

std::vector<std::filesystem::path> StringTableFiles(const std::filesystem::path& contentDir) {
  return YamlFiles(contentDir / "strings");
}

StoryContent LoadStoryContent(const std::filesystem::path& contentDir, Diagnostics& diag,
                              const CommandRegistry& registry) {
  StoryContent c;
  std::set<std::string> names;
  for (auto& f : StoryFiles(contentDir)) {
    auto def = LoadFlowchartFile(f, diag, registry);
    if (!def) {
      c.unreadable.push_back(f);
      continue;
    }
    // Both flowcharts stay in the list after this error, so the lines of the second are still
    // checked.
    if (!names.insert(def->name).second)
      diag.Error({f.string(), 1, 1}, Cat("another file already defines the flowchart '", def->name, "'"), 0);
    c.flowcharts.push_back(std::move(def));
  }
  for (auto& f : StringTableFiles(contentDir))
    if (auto t = LoadStringTable(f, diag)) c.tables.push_back(std::move(*t));
  return c;
}

namespace {

// Hand-overs to other flowcharts, which no single file can check. While a
// file is unreadable, a flowchart not found may be the one it defines.
void CheckBlockReferences(const StoryContent& c, Diagnostics& diag) {
  std::map<std::string, const FlowchartDefinition*> byName;
  std::vector<std::string> names;
  for (auto& def : c.flowcharts) {
    // emplace keeps the first entry, so with a duplicated name references are checked against the
    // file that sorts first.
    byName.emplace(def->name, def.get());
    names.push_back(def->name);
  }
  for (auto& def : c.flowcharts)
    for (const auto& ref : def->blockReferences) {
      auto it = byName.find(ref.flowchart);
      if (it == byName.end()) {
        if (c.unreadable.empty())
          diag.Error(ref.flowchartWhere, Cat(ref.command, " to flowchart '", ref.flowchart, "', which no file defines",
                                             DidYouMean(ref.flowchart, names)));
        continue;
      }
      if (it->second->BlockIndex(ref.block) >= 0) continue;
      std::vector<std::string> blocks;
      for (const Block& b : it->second->blocks) blocks.push_back(b.name);
      diag.Error(ref.blockWhere, Cat(ref.command, " to block '", ref.block, "', which flowchart '", ref.flowchart,
                                     "' does not have", DidYouMean(ref.block, blocks)));
    }
}

std::vector<std::pair<std::string, ContentCheck>>& AddedChecks() {
  static std::vector<std::pair<std::string, ContentCheck>> checks;
  return checks;
}
}  // namespace

void AddContentCheck(std::string name, ContentCheck check) {
  // A replaced check keeps its place, and so its turn, in the running order.
  for (auto& [n, c] : AddedChecks())
    if (n == name) {
      c = std::move(check);
      return;
    }
  AddedChecks().emplace_back(std::move(name), std::move(check));
}

bool CheckStoryContent(const std::filesystem::path& contentDir, Diagnostics& diag, const CommandRegistry& registry) {
  // The caller's diag may already hold errors; only those added from here on decide the result.
  size_t before = diag.errorCount();
  StoryContent c = LoadStoryContent(contentDir, diag, registry);
  CheckBlockReferences(c, diag);
  // The first line to use an id owns it. The pointers reach into the definitions held by c, whose
  // line lists must not change while this map is in use.
  std::map<std::string, const StoryLine*> byId;
  for (auto& def : c.flowcharts)
    for (const StoryLine& line : def->lines) {
      if (line.id.empty()) {
        diag.Error(line.where, Cat("this line has no id (pouty --tag-lines adds one): \"", line.text, "\""));
        continue;
      }
      // Counts characters rather than bytes: "Привет" is 6 here although it takes 12 bytes in
      // UTF-8. A line of exactly 120 passes.
      if (CodePointCount(line.text) > kMaxLineLength)
        diag.Error(line.where, Cat("line '", line.id, "' is ", CodePointCount(line.text), " characters long; keep it to ",
                                   kMaxLineLength, " so it fits the dialogue window"));
      auto [it, fresh] = byId.emplace(line.id, &line);
      if (!fresh) diag.Error(line.where, Cat("line id '", line.id, "' is already used at ", it->second->where.ToString()));
    }
  for (const StringTable& t : c.tables) {
    SourceLocation tableAt{t.file, 1, 1};
    for (auto& def : c.flowcharts)
      for (const StoryLine& line : def->lines) {
        // A line whose id another one took first was reported above.
        if (line.id.empty() || byId[line.id] != &line) continue;
        auto e = t.entries.find(line.id);
        if (e == t.entries.end())
          diag.Error(line.where, Cat("line '", line.id, "' has no ", t.language, " translation in ", Shown(contentDir, t.file)));
        else if (e->second.hash != SourceHash(line.text))
          diag.Error(e->second.where, Cat("the ", t.language, " translation of line '", line.id,
                                          "' is stale: its source text changed (new hash ", SourceHash(line.text), ")"));
      }
    for (auto& [id, entry] : t.entries) {
      if (CodePointCount(entry.text) > kMaxLineLength)
        diag.Error(entry.where, Cat("the ", t.language, " translation of line '", id, "' is ", CodePointCount(entry.text),
                                    " characters long; keep it to ", kMaxLineLength, " so it fits the dialogue window"));
      // The lines of a file that did not parse are unknown, not gone.
      if (c.unreadable.empty() && !byId.count(id))
        diag.Warning(entry.where, Cat("translation of a line no flowchart has: '", id, "'"));
    }
  }
  // Runs after the built-in checks on the same content; errors reported here also make the result
  // false.
  for (auto& [name, check] : AddedChecks()) check(c, contentDir, diag);
  return diag.errorCount() == before;
}

// Works in two passes: the first collects the ids of all files, the second gives out new ones and
// rewrites only the files that need them. Giving out ids during the first pass could repeat one
// found in a later file.
int TagLines(const std::filesystem::path& contentDir, std::ostream& report, Diagnostics& diag) {
  // Ids in use anywhere, so new ones are unique across every flowchart.
  std::set<std::string> used;
  std::vector<std::shared_ptr<FlowchartDefinition>> defs;
  std::vector<std::filesystem::path> files = StoryFiles(contentDir);
  for (auto& f : files) {
    Diagnostics ignored;  // tagging needs only the lines; the check reports the rest
    auto def = LoadFlowchartFile(f, ignored);
    if (!def) {
      diag.Append(ignored);
      // The null entry keeps defs[i] matched to files[i]; the second pass skips it.
      defs.push_back(nullptr);
      continue;
    }
    for (auto& l : def->lines)
      if (!l.id.empty()) used.insert(l.id);
    defs.push_back(std::move(def));
  }
  int added = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    if (!defs[i]) continue;
    struct Edit {
      size_t offset;
      std::string text;
    };
    std::vector<Edit> edits;
    for (const StoryLine& l : defs[i]->lines) {
      if (!l.id.empty()) continue;
      std::string base = Cat(IdPart(defs[i]->name), ".", IdPart(l.block), ".");
      // Takes the lowest free number: with sample.start.1 and sample.start.3 in use, the next line
      // gets sample.start.2. Numbers follow what is free, not the position in the block.
      int n = 1;
      while (used.count(Cat(base, n))) ++n;
      std::string id = Cat(base, n);
      // Marked at once, so the next untagged line of the same block gets another number.
      used.insert(id);
      // In a flow mapping the id goes just inside the opening brace: "{who: nika}" becomes "{id:
      // sample.start.2, who: nika}", and an empty one gets no comma. In block style the id takes
      // the place of the first key, which moves to a new line with its old indentation: column 9
      // means 8 spaces.
      if (l.flow) edits.push_back({l.offset + 1, l.empty ? Cat("id: ", id) : Cat("id: ", id, ", ")});
      else edits.push_back({l.offset, Cat("id: ", id, "\n", std::string(static_cast<size_t>(std::max(0, l.where.column - 1)), ' '))});
      report << Cat(Shown(contentDir, files[i].string()), ":", l.where.line, ": id ", id, "\n");
    }
    if (edits.empty()) continue;
    std::string err;
    auto text = ReadWholeFile(files[i], &err);
    if (!text) {
      diag.Error({files[i].string(), 1, 1}, Cat("cannot read the flowchart: ", err), 0);
      return -1;
    }
    // Edits run from the end of the file to its start, because an insertion shifts everything
    // behind it. Inserting at 200 first leaves the offset 50 valid.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.offset > b.offset; });
    // The file was read again after parsing; the limit keeps insert from throwing if the text is
    // now shorter.
    for (auto& e : edits) text->insert(std::min(e.offset, text->size()), e.text);
    if (!WriteFileDurable(files[i], *text, &err)) {
      diag.Error({files[i].string(), 1, 1}, Cat("cannot write the flowchart: ", err), 0);
      // Files handled earlier keep their new ids. A later run counts those as used and goes on
      // with the rest.
      return -1;
    }
    added += static_cast<int>(edits.size());
  }
  return added;
}

int ExportStrings(const std::filesystem::path& contentDir, std::string_view language, std::ostream& out,
                  Diagnostics& diag) {
  Diagnostics ignored;
  StoryContent c = LoadStoryContent(contentDir, ignored);
  // Other content errors are left to the check. This one is passed on because the lines of such a
  // file would be absent from the export; it is recognised by its wording, so the two must change
  // together.
  for (auto& e : ignored.errors())
    if (e.rank == 0 && e.message.find("not valid YAML") != std::string::npos) diag.Error(e.where, e.message, 0);
  // Stays null when the language has no table yet, and then every line with an id is exported as
  // missing.
  const StringTable* table = nullptr;
  for (auto& t : c.tables)
    if (t.language == language) table = &t;
  out << "# Story lines to translate into " << language << ": missing or stale, in story order.\n"
      << "# Write each text, keep its hash, and put the entries into content/strings/" << language << ".yaml.\n"
      << "language: " << language << "\nlines:\n";
  int written = 0;
  for (auto& def : c.flowcharts)
    for (const StoryLine& l : def->lines) {
      if (l.id.empty()) continue;
      const StringEntry* e = nullptr;
      if (table)
        if (auto it = table->entries.find(l.id); it != table->entries.end()) e = &it->second;
      std::string hash = SourceHash(l.text);
      // An equal hash means the translation was made from the present text. A stale entry is
      // written with the new hash and its old translation, as a start for the new one.
      if (e && e->hash == hash) continue;
      out << "  # " << Shown(contentDir, def->file) << ":" << l.where.line << (e ? " (stale)" : " (missing)")
          << (l.speaker.empty() ? "" : Cat(", ", l.speaker)) << "\n"
          << "  # " << Localization::kStandard << ": " << l.text << "\n"
          << "  " << l.id << ": {hash: " << hash << ", text: " << Quoted(e ? e->text : "") << "}\n";
      ++written;
    }
  // Without entries "lines:" would hold null; the braces make it an empty mapping.
  if (written == 0) out << "  {}\n";
  return written;
}

int RunContentCheckTool(const std::filesystem::path& contentDir) {
  Diagnostics diag;
  bool ok = CheckStoryContent(contentDir, diag);
  std::cerr << diag.Format();
  std::cout << (ok ? "story content: no errors\n" : Cat("story content: ", diag.errorCount(), " errors\n"));
  return ok ? 0 : 1;
}

int RunTagLinesTool(const std::filesystem::path& contentDir) {
  Diagnostics diag;
  int added = TagLines(contentDir, std::cout, diag);
  std::cerr << diag.Format();
  // A negative count means that a file could not be read or written. Files that merely failed to
  // parse are skipped and lead to exit code 1 below.
  if (added < 0) return 2;
  std::cout << Cat("tag-lines: ", added, added == 1 ? " id added\n" : " ids added\n");
  return diag.ok() ? 0 : 1;
}

int RunExportStringsTool(const std::filesystem::path& contentDir, std::string_view language) {
  Diagnostics diag;
  int n = ExportStrings(contentDir, language, std::cout, diag);
  // The count goes to stderr, so stdout holds nothing but the YAML and can be redirected into a
  // file.
  std::cerr << diag.Format() << Cat("export-strings: ", n, " lines to translate into ", language, "\n");
  return diag.ok() ? 0 : 1;
}

}  // namespace pouty
