// ServicesCatalogue: the achievements and leaderboards the game declares,
// with their titles in both languages and a picture each. Real game
// services keep such a list in their console; the desktop views and the
// content check read ours from content/data/achievements.yaml and
// content/data/leaderboards.yaml.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/story/data_node.h"

namespace pouty {

struct ServicesCatalogueEntry {
  std::string id;
  std::string title;     // Russian, the source language
  std::string title_en;
  std::string picture;   // content-relative SVG or PNG
  SourceLocation where;

  const std::string& Title(std::string_view language) const;
};

struct ServicesCatalogue {
  std::vector<ServicesCatalogueEntry> achievements;
  std::vector<ServicesCatalogueEntry> leaderboards;

  const ServicesCatalogueEntry* Achievement(std::string_view id) const;
  const ServicesCatalogueEntry* Leaderboard(std::string_view id) const;

  // Both tables from a content folder; every error goes to `diag` (missing
  // fields, an id used twice, a picture that is not in the content folder).
  static ServicesCatalogue Load(const std::filesystem::path& contentDir, Diagnostics& diag);
  // The shipped catalogue, loaded once (errors logged).
  static const ServicesCatalogue& Shipped();
};

}  // namespace pouty
