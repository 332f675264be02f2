// SaveDocumentCache: the last document read from or written to each save
// file, so that a set of the game, which opens the file, changes one entry
// and writes it all back, does not read and parse the whole file first.
//
// An entry is served only while the file on disk is the very one it came
// from: the same device and inode, size and modification time to the
// nanosecond, and the same password. Every outside change that alters one
// of those is seen (a replace by rename, a copy over it, a deletion, an
// edit that changes the size or lands in a later timestamp tick). Unlike a
// store that reads the file every time, an edit in place that keeps the
// size and falls within one timestamp tick of the last write goes unseen
// until the file changes again; on the file systems the game writes to a
// tick is a few milliseconds at most.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/savelib/save_document.h"

namespace pouty {

class SaveDocumentCache {
 public:
  struct Identity {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t mtimeSec = 0, mtimeNsec = 0;
    bool operator==(const Identity&) const = default;
  };
  // The regular file at `path` as it is now, not following a link; nullopt
  // when there is none.
  static std::optional<Identity> IdentityOf(const std::filesystem::path& path);

  // The document kept for `path` if it was kept for this identity and password.
  static const SaveDocument* Find(const std::filesystem::path& path, const Identity& id, std::string_view password);
  static void Store(const std::filesystem::path& path, const Identity& id, std::string_view password,
                    const SaveDocument& doc);
  static void Forget(const std::filesystem::path& path);
  static void Clear();

  // How often a lookup was served from the cache, for the benchmarks.
  struct Counts {
    uint64_t served = 0, missed = 0;
  };
  static Counts counts();
};

}  // namespace pouty
