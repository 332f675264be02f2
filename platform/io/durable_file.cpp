/*
 * Replaces files through a temporary neighbour, reads them whole under a size limit, and clears up
 * or sets aside what failed runs leave. Writer, name preview and clean-up share one naming scheme,
 * a fixed prefix plus a number from a per-thread generator, so a change to the prefix must reach
 * all of them. The three public readers differ only in the cap and link handling they pass to
 * ReadCapped. Failures come back as return values, with text in `error` where the caller supplied
 * one.
 */
#include "platform/io/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "platform/engine/strings.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

// Returns false so that a caller can report and leave in one statement; a null `error` drops the
// text.
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
  return false;
}

std::string Errno() { return std::strerror(errno); }

std::string TempPrefix(const fs::path& path) { return Cat(".", path.filename().string(), ".tmp-"); }

std::mt19937_64& NameRng() {
  // One generator per thread needs no lock, and it means SeedTemporaryNames affects only the names
  // drawn by the calling thread.
  thread_local std::mt19937_64 rng{std::random_device{}()};
  return rng;
}

fs::path TempName(const fs::path& path) {
  // A bare file name has no parent part; "." keeps the temporary in the same folder as the target,
  // which the rename relies on.
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  return dir / Cat(TempPrefix(path), ToString(NameRng()() >> 1));
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may accept only part of the bytes, so the loop goes on from where it stopped.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileDurable(const fs::path& path, std::string_view bytes, std::string* error) {
  std::error_code ec;
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  fs::create_directories(dir, ec);
  if (ec) return Fail(error, Cat("cannot create folder ", dir.string(), ": ", ec.message()));

  // Two writers of one file (two game processes, a sync client) may pick the
  // same name; O_EXCL tells, and the next name is tried.
  fs::path tmp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
    tmp = TempName(path);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Only a taken name is worth another try; an error such as a missing permission would meet the
    // next name as well.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Fail(error, Cat("cannot create ", tmp.string(), ": ", Errno()));
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // The text is taken before close and unlink, which may overwrite errno.
    std::string why = Errno();
    ::close(fd);
    ::unlink(tmp.c_str());
    return Fail(error, Cat("cannot write ", tmp.string(), ": ", why));
  }
  if (::close(fd) != 0) {
    std::string why = Errno();
    ::unlink(tmp.c_str());
    return Fail(error, Cat("cannot close ", tmp.string(), ": ", why));
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string why = Errno();
    ::unlink(tmp.c_str());
    return Fail(error, Cat("cannot replace ", path.string(), ": ", why));
  }
  // The rename is a change to the folder, so the folder is synced as well. This step is best
  // effort: the new file is already in place, and the result stays true.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

namespace {

std::optional<std::string> ReadCapped(const fs::path& path, size_t maxBytes, bool followLinks,
                                      std::string* error) {
  // O_NONBLOCK keeps a FIFO planted under the file's name from blocking the
  // open; the fstat below refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    Fail(error, errno == ELOOP ? Cat(path.string(), " is a symbolic link, not a file")
                               : Cat("cannot open ", path.string(), ": ", Errno()));
    return std::nullopt;
  }
  struct stat st {};
  // Checks the open descriptor and not the path, so the file tested is the very one that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Fail(error, Cat(path.string(), " is not a regular file"));
    return std::nullopt;
  }
  std::string out;
  char buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = Errno();
      ::close(fd);
      Fail(error, Cat("cannot read ", path.string(), ": ", why));
      return std::nullopt;
    }
    if (n == 0) break;
    // Counts the bytes actually read, so a file that grows meanwhile is still capped. The test
    // precedes the append: with a cap of 10, ten bytes pass and an eleventh is refused.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      Fail(error, Cat(path.string(), " is larger than ", ToString(maxBytes), " bytes"));
      return std::nullopt;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
  // The largest size_t serves as no cap.
  return ReadCapped(path, static_cast<size_t>(-1), true, error);
}

std::optional<std::string> ReadWholeFileCapped(const fs::path& path, size_t maxBytes, std::string* error) {
  return ReadCapped(path, maxBytes, true, error);
}

std::optional<std::string> ReadPlainFileCapped(const fs::path& path, size_t maxBytes, std::string* error) {
  return ReadCapped(path, maxBytes, false, error);
}

fs::path NextTemporaryName(const fs::path& path) {
  // Drawing a name advances the generator, so its state is put back and the next write in this
  // thread draws the same number.
  const std::mt19937_64 saved = NameRng();
  fs::path name = TempName(path);
  NameRng() = saved;
  return name;
}

void SeedTemporaryNames(uint64_t seed) { NameRng().seed(seed); }

int RemoveStaleTemporaries(const fs::path& path) {
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  const std::string prefix = TempPrefix(path);
  int removed = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The name must go on past the prefix: for save.json that is ".save.json.tmp-" followed by at
    // least one character.
    if (name.size() > prefix.size() && StartsWith(name, prefix) && !it->is_directory(ec) &&
        fs::remove(it->path(), ec))
      ++removed;
  }
  return removed;
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view tag) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  fs::path target = path;
  target += Cat(".", tag, "-", stamp);
  std::error_code ec;
  // The stamp is only as fine as a second, so a second file set aside within it gets "-1", the
  // next "-2", up to "-999".
  for (int i = 1; fs::exists(target, ec) && i < 1000; ++i) {
    target = path;
    target += Cat(".", tag, "-", stamp, "-", ToString(i));
  }
  fs::rename(path, target, ec);
  if (ec) return std::nullopt;
  return target;
}

}  // namespace pouty
