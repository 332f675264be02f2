// The save library: typed save files in one storage folder, opened, read,
// changed and written back whole. Every write is a durable replace
// (temporary file, fsync, rename, fsync of the folder), so a crash leaves the
// old file or the new one, never a mix.
//
// A file that does not parse is renamed aside with a timestamp
// ("<name>.broken-<stamp>"), logged as an error and then treated as missing;
// it is never overwritten. A file that exists but cannot be read at all is
// not replaced either: writes to it are refused with an error.
//
// Files may be enciphered (the save_encryption setting): their text is then
// "pouty-enc1:" + Base64(IV + AES-256-CBC of the zero-padded JSON). Reading
// accepts both forms whatever the setting, so switching it loses nothing.
// The whole-file text read and write carry the text exactly as stored, which
// is what the cloud copy holds.
//
// Opening a file whose document was read or written last (and that nothing
// has changed since) takes that document from SaveDocumentCache instead of
// reading and parsing the file again; see there what counts as a change.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/savelib/save_document.h"

namespace pouty {

struct SaveSettings {
  std::filesystem::path folder;  // plain-file storage location
  bool encrypt = false;
  std::string password;

  // The project defaults: the data folder, encryption from the settings.
  static SaveSettings Defaults();
  // The file's place in the folder; nullopt for a name that is empty or
  // would reach outside the folder ("../x", "a/b", absolute paths).
  std::optional<std::filesystem::path> PathOf(std::string_view fileName) const;
};

// Largest save file or save text the library reads.
inline constexpr size_t kMaxSaveBytes = 16u << 20;

class SaveFile {
 public:
  // Opens the file (an empty document when it is missing or was kept aside).
  SaveFile(std::string fileName, const SaveSettings& settings);

  SaveDocument& document() { return doc_; }
  const SaveDocument& document() const { return doc_; }
  const std::filesystem::path& path() const { return path_; }

  bool GetBool(std::string_view key, bool def) const { return doc_.GetBool(key, def); }
  int32_t GetInt(std::string_view key, int32_t def) const { return doc_.GetInt(key, def); }
  float GetFloat(std::string_view key, float def) const { return doc_.GetFloat(key, def); }
  std::string GetString(std::string_view key, std::string_view def) const { return doc_.GetString(key, def); }
  void Put(std::string_view key, SaveValue value) { doc_.Put(key, std::move(value)); }

  // Writes the whole document back durably. False (and logged) on failure.
  bool Sync();
  // The text the last successful Sync wrote, exactly as stored.
  const std::string& writtenText() const { return written_; }

 private:
  std::string name_;
  SaveSettings settings_;
  std::filesystem::path path_;
  bool writable_ = true;
  SaveDocument doc_;
  std::string written_;
};

class SaveLibrary {
 public:
  static bool FileExists(std::string_view fileName, const SaveSettings& settings);
  static bool DeleteFile(std::string_view fileName, const SaveSettings& settings);

  // The file's whole text as stored; nullopt when missing or unreadable.
  static std::optional<std::string> LoadRawText(std::string_view fileName, const SaveSettings& settings,
                                                std::string* error = nullptr);
  // Replaces the file's whole content with `text`, durably.
  static bool SaveRawText(std::string_view fileName, std::string_view text, const SaveSettings& settings,
                          std::string* error = nullptr);

  // One value from a named file; nullopt (with the reason) when the file is
  // missing or unreadable or has no readable entry `key`.
  static std::optional<SaveValue> LoadValue(std::string_view key, std::string_view fileName,
                                            const SaveSettings& settings, std::string* error = nullptr);

  // Text as stored (plain or enciphered) to document, and back.
  static std::optional<SaveDocument> ParseText(std::string_view text, const SaveSettings& settings,
                                               std::string* error = nullptr);
  // `exact` as SaveDocument::Dump says it.
  static std::string ToText(const SaveDocument& doc, const SaveSettings& settings, bool* exact = nullptr);
};

}  // namespace pouty
