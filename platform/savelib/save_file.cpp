/*
 * Turns save files into documents and back. SaveFile opens one file into a document held in
 * memory, lets the caller change it, and writes all of it out in Sync; SaveLibrary works on a
 * named file directly, for one value or the raw text. File names become paths through
 * SaveSettings::PathOf, and ParseText and ToText are the two ends of the enciphered form. SaveFile
 * reads and fills SaveDocumentCache, so code here that writes or deletes a file must also store or
 * forget its entry.
 */
#include "platform/savelib/save_file.h"

#include <map>
#include <set>

#include "platform/crypto/crypto.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/savelib/save_document_cache.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

// No JSON text can begin with these characters, so ParseText tells the two stored forms apart by
// this prefix alone.
constexpr std::string_view kEncPrefix = "pouty-enc1:";
// Goes into each derived key: with another salt, files enciphered earlier would no longer
// decipher.
constexpr std::string_view kKeySalt = "pouty save file!";

// Key derivation costs a thousand HMAC rounds; every open would pay it, so
// the key of each password is kept.
const std::string* KeyFor(const std::string& password) {
  static std::map<std::string, std::string> keys;
  auto it = keys.find(password);
  if (it != keys.end()) return &it->second;
  auto key = crypto::Pbkdf2HmacSha1(password, kKeySalt, 1000, 32);
  if (!key) return nullptr;
  // Pointers into a std::map stay valid while other entries are added, so callers may hold the
  // result. A failed derivation has returned above without leaving an entry, so the next call
  // tries again.
  return &keys.emplace(password, std::move(*key)).first->second;
}

std::optional<std::string> Decipher(std::string_view text, const std::string& password, std::string* error) {
  auto raw = crypto::Base64Decode(text.substr(kEncPrefix.size()));
  const std::string* key = KeyFor(password);
  // The shortest usable text is one block of IV plus one block of cipher text, 32 bytes.
  if (!raw || raw->size() < 2 * crypto::kAesBlock || !key) {
    if (error) *error = "enciphered text is damaged";
    return std::nullopt;
  }
  auto plain = crypto::AesCbcDecrypt(*key, raw->substr(0, crypto::kAesBlock), std::string_view(*raw).substr(crypto::kAesBlock));
  if (!plain) {
    if (error) *error = "enciphered text is damaged";
    return std::nullopt;
  }
  while (!plain->empty() && plain->back() == '\0') plain->pop_back();
  // ToText pads with zero bytes and JSON text does not end in one, so stripping them gives back
  // the text as it was before padding.
  return plain;
}

}  // namespace

SaveSettings SaveSettings::Defaults() {
  SaveSettings s;
  s.folder = Paths::DataDir();
  s.encrypt = Settings::Get().save_encryption;
  s.password = Settings::Get().save_password;
  return s;
}

// A backslash is refused on every platform, since it separates folders on Windows, and a NUL
// because system calls would end the path there. With folder "/data", "slot1" gives "/data/slot1".
std::optional<fs::path> SaveSettings::PathOf(std::string_view fileName) const {
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find_first_of("/\\") != std::string_view::npos || fileName.find('\0') != std::string_view::npos)
    return std::nullopt;
  return folder / fs::path(std::string(fileName));
}

std::optional<SaveDocument> SaveLibrary::ParseText(std::string_view text, const SaveSettings& settings,
                                                   std::string* error) {
  // Declared outside the branch because `text` is made to view it below; it has to live until
  // Parse has finished.
  std::optional<std::string> plain;
  if (StartsWith(text, kEncPrefix)) {
    plain = Decipher(text, settings.password, error);
    if (!plain) return std::nullopt;
    text = *plain;
  }
  return SaveDocument::Parse(text, error);
}

// Without a key or an IV the save is written plain rather than lost; ParseText goes by the prefix,
// not by settings.encrypt, so it still loads.
std::string SaveLibrary::ToText(const SaveDocument& doc, const SaveSettings& settings, bool* exact) {
  std::string json = doc.Dump(exact);
  if (!settings.encrypt) return json;
  const std::string* key = KeyFor(settings.password);
  // A fresh IV for each call, so the same document gives a different enciphered text every time.
  auto iv = crypto::RandomBytes(crypto::kAesBlock);
  if (!key || !iv) {
    Log::Error("Save file could not be enciphered; writing it plain");
    return json;
  }
  // Rounds up to whole blocks of 16, as CBC needs: 20 bytes become (20 + 15) / 16 * 16 = 32, and
  // 32 stay 32.
  json.resize((json.size() + crypto::kAesBlock - 1) / crypto::kAesBlock * crypto::kAesBlock, '\0');
  auto sealed = crypto::AesCbcEncrypt(*key, *iv, json);
  return Cat(kEncPrefix, crypto::Base64Encode(*iv + *sealed));
}

// Ends in one of three states: a loaded document, an empty document that Sync may write, or an
// empty document with writable_ false. The last is for a bad name, a file that cannot be read, or
// a broken one that could not be moved away, so that Sync cannot destroy what is on disk.
SaveFile::SaveFile(std::string fileName, const SaveSettings& settings)
    : name_(std::move(fileName)), settings_(settings) {
  doc_.SetName(name_);
  auto p = settings_.PathOf(name_);
  if (!p) {
    Log::Error(Cat("Save file name \"", name_, "\" is not a plain file name; refused"));
    writable_ = false;
    return;
  }
  path_ = *p;
  // Taken before the read: a file replaced while it is read then never
  // matches what was kept of it.
  const auto id = SaveDocumentCache::IdentityOf(path_);
  if (id) {
    if (const SaveDocument* kept = SaveDocumentCache::Find(path_, *id, settings_.password)) {
      doc_ = *kept;
      // The assignment above replaced the whole document, so the name is set again.
      doc_.SetName(name_);
      return;
    }
  } else {
    SaveDocumentCache::Forget(path_);
  }
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::string err;
  auto text = ReadPlainFileCapped(path_, kMaxSaveBytes, &err);
  if (!text) {
    Log::Error(Cat("Save file ", path_.string(), " cannot be read (", err, "); it will not be replaced"));
    writable_ = false;
    return;
  }
  auto doc = SaveLibrary::ParseText(*text, settings_, &err);
  if (!doc) {
    // Moving the broken file away frees its path for the next Sync. If the rename fails the file
    // is still there, and writing is refused below.
    auto aside = KeepAside(path_);
    Log::Error(Cat("Save file ", path_.string(), " is unreadable (", err, "); kept aside as ",
                   aside ? aside->string() : std::string("(rename failed)"), ", starting from defaults"));
    if (!aside) writable_ = false;
    return;
  }
  doc_ = std::move(*doc);
  doc_.SetName(name_);
  if (id) SaveDocumentCache::Store(path_, *id, settings_.password, doc_);
}

// Checks come before the write and bookkeeping after it, so a failure leaves both the file's last
// good content and written_ as they were.
bool SaveFile::Sync() {
  if (!writable_) {
    Log::Error(Cat("Save file ", name_, " not written: the file on disk could not be read or named"));
    return false;
  }
  std::string err;
  bool exact = true;
  std::string text = SaveLibrary::ToText(doc_, settings_, &exact);
  // A file over the read cap would be refused at the next start, and with
  // it every balance; the last good file stays instead.
  if (text.size() > kMaxSaveBytes) {
    Log::Error(Cat("Save file ", path_.string(), " not written: ", ToString(text.size()),
                   " bytes is more than a save file may hold (", ToString(kMaxSaveBytes), "); the last written file stays"));
    return false;
  }
  // A full disk fails every set of the game; it is said once, and again
  // when writing works.
  static std::set<std::string> failing;
  if (!WriteFileDurable(path_, text, &err)) {
    // The set is shared by all SaveFile objects and keyed by path, so reopening a file does not
    // repeat the message; insert reports true only for the first failure.
    if (failing.insert(path_.string()).second)
      Log::Error(Cat("Save file ", path_.string(), " not written: ", err, " (said once until a write works)"));
    return false;
  }
  if (failing.erase(path_.string())) Log::Info(Cat("Save file ", path_.string(), " written again"));
  // What the next open would read back is this document, unless its text
  // had to be mended on the way out.
  const auto id = exact ? SaveDocumentCache::IdentityOf(path_) : std::nullopt;
  // The identity was taken after the write, so it describes the new file and the next open can use
  // this document.
  if (id) SaveDocumentCache::Store(path_, *id, settings_.password, doc_);
  else SaveDocumentCache::Forget(path_);
  written_ = std::move(text);
  return true;
}

bool SaveLibrary::FileExists(std::string_view fileName, const SaveSettings& settings) {
  auto p = settings.PathOf(fileName);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool SaveLibrary::DeleteFile(std::string_view fileName, const SaveSettings& settings) {
  auto p = settings.PathOf(fileName);
  std::error_code ec;
  // Forgotten even if the removal then fails; the cost is only one more read of the file.
  if (p) SaveDocumentCache::Forget(*p);
  return p && fs::remove(*p, ec);
}

std::optional<std::string> SaveLibrary::LoadRawText(std::string_view fileName, const SaveSettings& settings,
                                                    std::string* error) {
  auto p = settings.PathOf(fileName);
  if (!p) {
    if (error) *error = "not a plain file name";
    return std::nullopt;
  }
  return ReadPlainFileCapped(*p, kMaxSaveBytes, error);
}

// The text is stored as given, neither parsed nor enciphered. The size limit is the one
// LoadRawText reads with, so what is written here can be read back.
bool SaveLibrary::SaveRawText(std::string_view fileName, std::string_view text, const SaveSettings& settings,
                              std::string* error) {
  auto p = settings.PathOf(fileName);
  if (!p) {
    if (error) *error = "not a plain file name";
    return false;
  }
  if (text.size() > kMaxSaveBytes) {
    if (error) *error = Cat(ToString(text.size()), " bytes is more than a save file may hold");
    return false;
  }
  SaveDocumentCache::Forget(*p);
  return WriteFileDurable(*p, text, error);
}

// Reads the file afresh, without the cache, and unlike opening a SaveFile leaves a broken file
// where it is.
std::optional<SaveValue> SaveLibrary::LoadValue(std::string_view key, std::string_view fileName,
                                                const SaveSettings& settings, std::string* error) {
  std::error_code ec;
  auto p = settings.PathOf(fileName);
  if (!p || !fs::exists(*p, ec)) {
    if (error) *error = Cat("file ", fileName, " is missing");
    return std::nullopt;
  }
  std::string err;
  auto text = LoadRawText(fileName, settings, &err);
  if (!text) {
    if (error) *error = Cat("file ", fileName, " cannot be read: ", err);
    return std::nullopt;
  }
  auto doc = ParseText(*text, settings, &err);
  if (!doc) {
    if (error) *error = Cat("file ", fileName, " is unreadable: ", err);
    return std::nullopt;
  }
  const SaveValue* v = doc->Find(key);
  if (!v) {
    if (error) *error = Cat("file ", fileName, " has no entry \"", key, "\"");
    return std::nullopt;
  }
  // The document ends with this call, so the value is copied out.
  return *v;
}

}  // namespace pouty
