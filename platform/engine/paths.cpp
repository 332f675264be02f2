/*
 * Works out the data, config and content folders and remembers each in its own slot. A getter
 * fills an empty slot from the environment, so later changes to the variables count only after
 * Reset; a setter replaces the slot directly.
 */
#include "platform/engine/paths.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace pouty {
namespace {

std::optional<fs::path> g_data, g_config, g_content;

fs::path Xdg(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  // Relative values are ignored, as the XDG standard asks, and HOME is used instead.
  if (v && *v && fs::path(v).is_absolute()) return fs::path(v) / "pouty";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/tmp") / fallback / "pouty";
}

const fs::path& Ensure(std::optional<fs::path>& slot, const fs::path& dflt) {
  if (!slot) slot = dflt;
  std::error_code ec;
  // The error code overload does not throw, so the path is returned even if creating it failed.
  fs::create_directories(*slot, ec);
  return *slot;
}

}  // namespace

const fs::path& Paths::DataDir() { return Ensure(g_data, Xdg("XDG_DATA_HOME", ".local/share")); }
const fs::path& Paths::ConfigDir() { return Ensure(g_config, Xdg("XDG_CONFIG_HOME", ".config")); }

const fs::path& Paths::ContentDir() {
  if (!g_content) {
    const char* v = std::getenv("POUTY_CONTENT_DIR");
    g_content = (v && *v) ? fs::path(v) : fs::path(POUTY_DEFAULT_CONTENT_DIR);
  }
  return *g_content;
}

// Made absolute now, so a later change of working directory cannot move it.
void Paths::SetDataDir(fs::path p) { g_data = fs::absolute(std::move(p)); }
void Paths::SetConfigDir(fs::path p) { g_config = fs::absolute(std::move(p)); }
void Paths::SetContentDir(fs::path p) { g_content = fs::absolute(std::move(p)); }
void Paths::Reset() {
  g_data.reset();
  g_config.reset();
  g_content.reset();
}

bool Paths::IsInside(const fs::path& p, const fs::path& folder) {
  fs::path a = fs::weakly_canonical(fs::absolute(p)).lexically_normal();
  fs::path b = fs::weakly_canonical(fs::absolute(folder)).lexically_normal();
  // Compares whole components: /a/bc is not inside /a/b, while a folder is inside itself.
  auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (ib != b.end()) {
    // A trailing empty element from "folder/" still counts as inside.
    return ib->empty() && std::next(ib) == b.end();
  }
  return true;
}

}  // namespace pouty
