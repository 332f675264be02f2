/*
 * Reads the achievement and leaderboard tables into lists of entries and finds entries by id. Load
 * runs LoadTable once for each table and returns the rows even when some have errors, so a caller
 * learns of trouble only from the Diagnostics. Shipped keeps one loaded copy for the whole
 * process, whose errors are logged on first use.
 */
#include "platform/social/services_catalogue.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

constexpr size_t kMaxIdLength = 64;

std::vector<ServicesCatalogueEntry> LoadTable(const std::filesystem::path& contentDir, std::string_view file,
                                              std::string_view what, Diagnostics& diag) {
  auto rows = LoadDataTable<ServicesCatalogueEntry>(
      contentDir / "data" / file, what, diag, [&](DataReader& r, ServicesCatalogueEntry& e) {
        e.where = r.map().where;
        e.id = r.Text("id", "", true);
        e.title = r.Text("title", "", true);
        e.title_en = r.Text("title_en", "", true);
        e.picture = r.Text("picture", "", true);
      });
  // The set is new for each table, so an achievement and a leaderboard may share an id. Rows with
  // an empty id are passed over, or two of them would count as duplicates.
  std::set<std::string> seen;
  for (const auto& e : rows) {
    if (e.id.empty()) continue;
    if (e.id.size() > kMaxIdLength || e.id.find_first_of(" \t|/\\") != std::string::npos)
      diag.Error(e.where, Cat("the ", what, " id '", e.id, "' must be at most ", kMaxIdLength,
                              " characters without spaces, '|' or slashes"));
    if (!seen.insert(e.id).second) diag.Error(e.where, Cat("the ", what, " id '", e.id, "' is used twice"));
    if (e.picture.empty()) continue;
    std::error_code ec;
    const std::filesystem::path picture = contentDir / e.picture;
    // Joining with an absolute path drops contentDir, so it is the joined path that gets tested.
    // The overload with ec answers false instead of throwing when the file cannot be examined.
    if (!Paths::IsInside(picture, contentDir) || !std::filesystem::is_regular_file(picture, ec))
      diag.Error(e.where, Cat("the picture '", e.picture, "' of ", what, " '", e.id, "' is not in the content folder"));
  }
  return rows;
}

// The result points into rows and lasts only while that vector stays unchanged. Of two entries
// with the same id, the first is found.
const ServicesCatalogueEntry* FindIn(const std::vector<ServicesCatalogueEntry>& rows, std::string_view id) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& e) { return e.id == id; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Only "Standard" asks for the source title; every other language gets title_en, or title where
// that is empty.
const std::string& ServicesCatalogueEntry::Title(std::string_view language) const {
  return language == "Standard" || title_en.empty() ? title : title_en;
}

const ServicesCatalogueEntry* ServicesCatalogue::Achievement(std::string_view id) const {
  return FindIn(achievements, id);
}

const ServicesCatalogueEntry* ServicesCatalogue::Leaderboard(std::string_view id) const {
  return FindIn(leaderboards, id);
}

ServicesCatalogue ServicesCatalogue::Load(const std::filesystem::path& contentDir, Diagnostics& diag) {
  ServicesCatalogue c;
  c.achievements = LoadTable(contentDir, "achievements.yaml", "achievement", diag);
  c.leaderboards = LoadTable(contentDir, "leaderboards.yaml", "leaderboard", diag);
  return c;
}

const ServicesCatalogue& ServicesCatalogue::Shipped() {
  static const ServicesCatalogue shipped = [] {
    Diagnostics diag;
    ServicesCatalogue c = Load(Paths::ContentDir(), diag);
    if (!diag.ok()) Log::Error(Cat("The achievement catalogue has errors:\n", diag.Format()));
    return c;
  }();
  return shipped;
}

}  // namespace pouty
