/*
 * Mirrors a map of texts to a folder with one file per key. Sets and removals change values_ and
 * mark the key in dirty_; Poll writes the dirty keys, scans the folder for outside changes, then
 * delivers the queued events. onDisk_ and stamps_ remember the folder as last seen, which is how
 * Scan tells the store's own writes from those of others. Initialise has to succeed before values
 * can be read or set.
 */
#include "platform/social/folder_cloud_store.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

constexpr std::string_view kSuffix = ".kv";

bool Plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Upper case only, as KeyToFileName writes it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

FolderCloudStore::FolderCloudStore(fs::path folder) : folder_(std::move(folder)) {}

FolderCloudStore::~FolderCloudStore() = default;

// For example "a/b" becomes "a%2Fb.kv" and ".x" becomes "%2Ex.kv".
std::string FolderCloudStore::KeyToFileName(std::string_view key) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < key.size(); ++i) {
    char c = key[i];
    // A leading dot would make "." and ".." (and hidden files); escape it.
    if (Plain(c) || (c == '.' && i > 0)) {
      out.push_back(c);
    } else {
      // A plain char may be negative, and the shift below would then index outside the digits.
      auto u = static_cast<unsigned char>(c);
      out.push_back('%');
      out.push_back(hex[u >> 4]);
      out.push_back(hex[u & 15]);
    }
  }
  return out + std::string(kSuffix);
}

// The inverse of KeyToFileName, and the filter for foreign files in the folder. A leading dot is
// refused, which also keeps hidden temporaries out of a scan. "%61.kv" decodes to "a", but that
// key is spelled "a.kv", so it is refused at the end.
std::optional<std::string> FolderCloudStore::FileNameToKey(std::string_view name) {
  if (name.size() <= kSuffix.size() || !EndsWith(name, kSuffix) || name.front() == '.') return std::nullopt;
  name.remove_suffix(kSuffix.size());
  std::string key;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '%') {
      // Both digits must be there: in "a%2" the sign is at 1 and the length is 3, so 1 + 2 >= 3
      // refuses it.
      if (i + 2 >= name.size()) return std::nullopt;
      int hi = HexDigit(name[i + 1]), lo = HexDigit(name[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      key.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else if (Plain(c) || c == '.') {
      key.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  // Only the canonical spelling counts, so one key has one file.
  if (KeyToFileName(key) != std::string(name) + std::string(kSuffix)) return std::nullopt;
  return key;
}

// Only a folder that cannot be listed is a failure. An entry that cannot be read is skipped and
// gets no stamp, so later scans try it again.
bool FolderCloudStore::ReadFolder(std::map<std::string, std::string>& into, std::string* error) {
  std::error_code ec;
  fs::directory_iterator it(folder_, ec), end;
  if (ec) {
    if (error) *error = Cat("cannot list ", folder_.string(), ": ", ec.message());
    return false;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    auto key = FileNameToKey(it->path().filename().string());
    if (!key || !it->is_regular_file(ec)) continue;
    std::string err;
    auto text = ReadPlainFileCapped(it->path(), kQuotaBytes, &err);
    if (!text) {
      Log::Error(Cat("Cloud folder entry ", it->path().string(), " skipped: ", err));
      continue;
    }
    into[*key] = std::move(*text);
    stamps_[*key] = Stamp{it->file_size(ec), it->last_write_time(ec)};
  }
  return true;
}

void FolderCloudStore::Initialise() {
  if (initialised_) {
    pending_.push_back({Pending::Initialised, true, 0, {}});
    return;
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // Temporaries of our writes that a crash interrupted would be synced to
  // every device; each entry file's own are removed.
  for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The last match is taken because a key may itself contain ".tmp-". In ".a.kv.tmp-17" it is at
    // 5, so substr(1, 4) gives "a.kv", a valid entry name.
    size_t tmp = name.rfind(".tmp-");
    if (name.size() > 1 && name[0] == '.' && tmp != std::string::npos && FileNameToKey(name.substr(1, tmp - 1)))
      RemoveStaleTemporaries(folder_ / name.substr(1, tmp - 1));
  }
  // Trouble while creating or tidying the folder does not decide the outcome; ReadFolder lists it
  // again and does.
  ec.clear();
  std::map<std::string, std::string> read;
  std::string err;
  if (ec || !ReadFolder(read, &err)) {
    Log::Error(Cat("Cloud folder ", folder_.string(), " unusable: ", ec ? ec.message() : err));
    pending_.push_back({Pending::Initialised, false, 0, {}});
    return;
  }
  // Replaced only after a successful read; after a failure the old values are still here, and
  // SetFolder clears them itself.
  values_.clear();
  onDisk_.clear();
  for (auto& [k, v] : read) {
    values_[k] = v;
    onDisk_[k] = v;
  }
  initialised_ = true;
  pending_.push_back({Pending::Initialised, true, 0, {}});
}

std::optional<std::string> FolderCloudStore::GetString(std::string_view key) const {
  if (!initialised_) return std::nullopt;
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// The total as if `key` already held the new value. With a="123" and b="45" the sum is 7; setting
// a to 10 bytes gives 7 - 4 + 1 + 10 = 14.
size_t FolderCloudStore::TotalBytesWith(std::string_view key, size_t valueSize) const {
  size_t total = 0;
  for (const auto& [k, v] : values_) total += k.size() + v.size();
  auto it = values_.find(key);
  if (it != values_.end()) total -= it->first.size() + it->second.size();
  return total + key.size() + valueSize;
}

bool FolderCloudStore::SetString(std::string_view key, std::string_view value) {
  if (!initialised_ || key.empty()) return false;
  // At the key limit an existing key can still be given a new value.
  bool isNew = values_.find(key) == values_.end();
  if ((isNew && values_.size() >= kMaxKeys) || TotalBytesWith(key, value.size()) > kQuotaBytes) {
    Log::Warning(Cat("Cloud store refused \"", key, "\" (", ToString(value.size()),
                     " bytes): past the quota of 1 MiB and 1024 keys"));
    pending_.push_back({Pending::Changed, false, static_cast<int>(CloudChangeReason::QuotaViolation),
                        {std::string(key)}});
    return false;
  }
  values_[std::string(key)] = std::string(value);
  dirty_.insert(std::string(key));
  return true;
}

void FolderCloudStore::RemoveAll() {
  if (!initialised_) return;
  // Marked before the values go: a dirty key without a value is what tells WriteDirty to delete
  // its file.
  for (const auto& [k, v] : values_) dirty_.insert(k);
  values_.clear();
}

// Writes dirty keys that have a value and deletes the files of those that have none. A key that
// fails stays dirty and is tried at the next call, while the others still go through.
bool FolderCloudStore::WriteDirty() {
  bool ok = true;
  for (auto it = dirty_.begin(); it != dirty_.end();) {
    const std::string& key = *it;
    fs::path file = folder_ / KeyToFileName(key);
    auto v = values_.find(key);
    std::string err;
    std::error_code ec;
    bool done;
    if (v != values_.end()) {
      done = WriteFileDurable(file, v->second, &err);
      if (done) {
        // Recorded at once, so the next Scan does not take this write for an outside change.
        onDisk_[key] = v->second;
        stamps_[key] = Stamp{fs::file_size(file, ec), fs::last_write_time(file, ec)};
      }
    } else {
      // Removing a file that is already gone sets no error and counts as done.
      fs::remove(file, ec);
      done = !ec;
      if (ec) err = ec.message();
      if (done) onDisk_.erase(key), stamps_.erase(key);
    }
    if (!done) {
      // A read-only or vanished folder fails every second; say it once.
      if (!writeFailing_) Log::Error(Cat("Cloud folder not written (", err, "); will retry"));
      ok = false;
      ++it;
    } else {
      // `key` refers into this element and must not be used after the erase.
      it = dirty_.erase(it);
    }
  }
  if (ok && writeFailing_) Log::Info("Cloud folder written again");
  writeFailing_ = !ok;
  return ok;
}

// Compares the folder with stamps_ and onDisk_, takes over what differs, and returns the keys
// changed or removed by others. The stamp saves reading unchanged files; the text decides whether
// there was a change.
std::vector<std::string> FolderCloudStore::Scan() {
  std::vector<std::string> changed;
  std::error_code ec;
  fs::directory_iterator it(folder_, ec), end;
  if (ec) {
    if (!scanFailing_) Log::Error(Cat("Cloud folder ", folder_.string(), " cannot be read: ", ec.message()));
    scanFailing_ = true;
    return changed;
  }
  scanFailing_ = false;
  std::set<std::string> seen;
  for (; it != end; it.increment(ec)) {
    if (ec) return changed;  // a half-read listing says nothing about removals
    auto key = FileNameToKey(it->path().filename().string());
    if (!key || !it->is_regular_file(ec)) continue;
    seen.insert(*key);
    // Taken before the read, so a file changed during it shows a different stamp at the next scan
    // and is read again.
    Stamp now{it->file_size(ec), it->last_write_time(ec)};
    auto st = stamps_.find(*key);
    if (st != stamps_.end() && st->second == now) continue;
    auto text = ReadPlainFileCapped(it->path(), kQuotaBytes);
    // Already in `seen`, so an unreadable file is not mistaken for a removed one; its old stamp
    // stays and it is tried again.
    if (!text) continue;
    stamps_[*key] = now;
    auto disk = onDisk_.find(*key);
    if (disk != onDisk_.end() && disk->second == *text) continue;  // our own write, or touched only
    onDisk_[*key] = *text;
    // A local change still waiting to be written wins over the outside text, though the key is
    // reported all the same.
    if (!dirty_.count(*key)) values_[*key] = *text;
    changed.push_back(*key);
  }
  // What was known on disk but not seen in this full listing was removed by others.
  for (auto d = onDisk_.begin(); d != onDisk_.end();) {
    if (seen.count(d->first)) {
      ++d;
      continue;
    }
    if (!dirty_.count(d->first)) values_.erase(d->first);
    changed.push_back(d->first);
    stamps_.erase(d->first);
    d = onDisk_.erase(d);
  }
  return changed;
}

// Writing comes before scanning, so local changes reach the folder before its state is compared.
// Synchronised is queued only if there was something to write.
void FolderCloudStore::Poll(double now) {
  if (initialised_ && now >= nextSync_) {
    nextSync_ = now + kPollInterval;
    bool hadWrites = !dirty_.empty();
    bool written = WriteDirty();
    if (hadWrites) pending_.push_back({Pending::Synchronised, written, 0, {}});
    auto changed = Scan();
    if (!changed.empty())
      pending_.push_back({Pending::Changed, false, static_cast<int>(CloudChangeReason::ServerChange), changed});
  }
  // The queue is emptied before delivery: an event that a handler causes, say by a refused
  // SetString, waits for the next Poll and does not disturb this loop.
  auto events = std::move(pending_);
  pending_.clear();
  for (auto& e : events) {
    switch (e.kind) {
      case Pending::Initialised: RaiseInitialised(e.success); break;
      case Pending::Synchronised: RaiseSynchronised(e.success); break;
      case Pending::Changed: RaiseChanged(e.reason, &e.keys); break;
    }
  }
}

// Queues no Synchronised event and does not scan.
void FolderCloudStore::Flush() {
  if (initialised_ && !dirty_.empty()) WriteDirty();
}

void FolderCloudStore::SetFolder(fs::path folder) {
  if (folder == folder_) return;
  // Must run before folder_ changes, since WriteDirty builds its paths from it.
  Flush();
  std::set<std::string> keys;
  // The old keys are gathered before Initialise replaces the values, the new ones after it: {a, b}
  // and {b, c} are reported as a, b, c.
  for (const auto& [k, v] : values_) keys.insert(k);
  folder_ = std::move(folder);
  if (!initialised_) return;
  // Otherwise Initialise would only queue a success and not read the new folder.
  initialised_ = false;
  stamps_.clear();
  // Keys still marked here belong to the old folder and must not be written or deleted in the new
  // one.
  dirty_.clear();
  Initialise();
  pending_.pop_back();  // the account change is the news, not a second initialisation
  for (const auto& [k, v] : values_) keys.insert(k);
  // Initialise failed and left the old account's values in place; they must not show under the new
  // one.
  if (!initialised_) {
    values_.clear();
    onDisk_.clear();
  }
  pending_.push_back({Pending::Changed, false, static_cast<int>(CloudChangeReason::AccountChange),
                      std::vector<std::string>(keys.begin(), keys.end())});
}

void FolderCloudStore::SimulateInitialSync(std::vector<std::string> keys) {
  pending_.push_back({Pending::Changed, false, static_cast<int>(CloudChangeReason::InitialSync), std::move(keys)});
}

}  // namespace pouty
