/*
 * Keeps parsed documents in one process-wide map, keyed by path, beside the identity and password
 * each was stored with. Find and Store use the Identity they are given and do not look at the
 * disk, so a caller takes a fresh one from IdentityOf first. The map has no lock.
 */
#include "platform/savelib/save_document_cache.h"

#include <sys/stat.h>

#include <map>
#include <string>

namespace pouty {
namespace {

struct Entry {
  SaveDocumentCache::Identity id;
  std::string password;
  SaveDocument doc;
};

// Few files (the save file and the cloud copy's temporary), all on the main thread.
std::map<std::string, Entry>& Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}

SaveDocumentCache::Counts& MutableCounts() {
  static SaveDocumentCache::Counts counts;
  return counts;
}

}  // namespace

std::optional<SaveDocumentCache::Identity> SaveDocumentCache::IdentityOf(const std::filesystem::path& path) {
  struct stat st {};
  // lstat describes a link itself, so a symbolic link fails the regular-file test.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  Identity id;
  id.device = static_cast<uint64_t>(st.st_dev);
  id.inode = static_cast<uint64_t>(st.st_ino);
  id.size = static_cast<uint64_t>(st.st_size);
  id.mtimeSec = static_cast<int64_t>(st.st_mtim.tv_sec);
  id.mtimeNsec = static_cast<int64_t>(st.st_mtim.tv_nsec);
  return id;
}

const SaveDocument* SaveDocumentCache::Find(const std::filesystem::path& path, const Identity& id,
                                            std::string_view password) {
  auto it = Entries().find(path.string());
  // A stale entry stays until Store replaces it or it is erased.
  if (it == Entries().end() || !(it->second.id == id) || it->second.password != password) {
    ++MutableCounts().missed;
    return nullptr;
  }
  ++MutableCounts().served;
  // Points into the map: a later Store for this path changes the document behind it, and Forget or
  // Clear leaves it dangling.
  return &it->second.doc;
}

void SaveDocumentCache::Store(const std::filesystem::path& path, const Identity& id, std::string_view password,
                              const SaveDocument& doc) {
  Entries().insert_or_assign(path.string(), Entry{id, std::string(password), doc});
}

void SaveDocumentCache::Forget(const std::filesystem::path& path) { Entries().erase(path.string()); }

void SaveDocumentCache::Clear() {
  Entries().clear();
  MutableCounts() = {};
}

SaveDocumentCache::Counts SaveDocumentCache::counts() { return MutableCounts(); }

}  // namespace pouty
