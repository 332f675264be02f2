// Whole-file reads and the durable replace every file write of the game uses.
//
// WriteFileDurable never leaves a half-written file behind: it writes a
// temporary file in the same folder, fsyncs it, renames it over the target
// and fsyncs the folder, so after a crash the target holds either the old
// bytes or the new ones. KeepAside moves a file that could not be read out of
// the way (name + ".broken-<UTC stamp>") instead of letting defaults
// overwrite it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pouty {

// Creates missing parent folders. On failure returns false and, when `error`
// is given, says what failed.
bool WriteFileDurable(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

// nullopt when the file is missing or unreadable (`error` tells which).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// Refuses files larger than `maxBytes` (outside input the game caps) and
// anything that is not a regular file (a folder, /dev/zero, a pipe).
std::optional<std::string> ReadWholeFileCapped(const std::filesystem::path& path, size_t maxBytes,
                                               std::string* error = nullptr);

// As ReadWholeFileCapped, and a symbolic link is refused rather than
// followed: files of the data, config and cloud folders are read this way,
// so a link planted there cannot make the game read something outside them.
std::optional<std::string> ReadPlainFileCapped(const std::filesystem::path& path, size_t maxBytes,
                                               std::string* error = nullptr);

// Removes the temporary files an interrupted WriteFileDurable of `path`
// left beside it (".<name>.tmp-*"). Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& path);

// The temporary name the next WriteFileDurable of `path` tries first in
// this thread, and a seed for those names (tests make a collision with them).
std::filesystem::path NextTemporaryName(const std::filesystem::path& path);
void SeedTemporaryNames(uint64_t seed);

// Renames `path` to "<path>.<tag>-<YYYYmmddTHHMMSSZ>" (a counter is added when
// that name is taken). Returns the new path, or nullopt on failure.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view tag = "broken");

}  // namespace pouty
