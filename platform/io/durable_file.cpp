/*
 * Writes whole files by replacement, reads them into memory and moves unwanted ones aside. A write
 * prepares its bytes under a temporary name and touches the target only at the rename, and
 * failures before that point remove the temporary file once it has been created. Errors come back
 * as a return value, with a message if the caller passed somewhere to put it.
 */
#include "platform/io/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>

#include "platform/engine/strings.h"

namespace fs = std::filesystem;

namespace pouty {
namespace {

// Returns false so that a caller can report and leave in one statement.
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
  return false;
}

std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may accept fewer bytes than asked, so the loop advances by n; a call interrupted by a
    // signal is simply repeated.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileDurable(const fs::path& path, std::string_view bytes, std::string* error) {
  std::error_code ec;
  fs::path dir = path.parent_path();
  // A bare file name has an empty parent, which stands for the current folder.
  if (dir.empty()) dir = ".";
  fs::create_directories(dir, ec);
  if (ec) return Fail(error, Cat("cannot create folder ", dir.string(), ": ", ec.message()));

  thread_local std::mt19937_64 rng{std::random_device{}()};
  // The temporary file sits beside the target because rename cannot cross file systems.
  fs::path tmp = dir / Cat(".", path.filename().string(), ".tmp-", ToString(rng() & 0xffffffu));
  // O_EXCL makes a name collision fail here instead of overwriting a file that another writer has
  // open.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, Cat("cannot create ", tmp.string(), ": ", Errno()));
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // The reason is saved first, since close and unlink may change errno.
    std::string why = Errno();
    ::close(fd);
    ::unlink(tmp.c_str());
    return Fail(error, Cat("cannot write ", tmp.string(), ": ", why));
  }
  // Some file systems report a delayed write error only at close, so it is checked before the old
  // file is replaced.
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
  // Syncing the folder makes the new name itself durable. It is best effort: the replacement has
  // already happened, so a failure here is not reported.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
  // The largest size_t serves as no limit, as no string can exceed it.
  return ReadWholeFileCapped(path, static_cast<size_t>(-1), error);
}

std::optional<std::string> ReadWholeFileCapped(const fs::path& path, size_t maxBytes,
                                               std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(error, Cat("cannot open ", path.string(), ": ", Errno()));
    return std::nullopt;
  }
  std::string out;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    // The last read usually falls short and sets the fail state, yet gcount still counts valid
    // bytes, so they are appended before the loop tests the stream.
    out.append(buf, static_cast<size_t>(in.gcount()));
    // Checking after each chunk bounds memory to about maxBytes plus 64 KiB. A file of exactly
    // maxBytes passes.
    if (out.size() > maxBytes) {
      Fail(error, Cat(path.string(), " is larger than ", ToString(maxBytes), " bytes"));
      return std::nullopt;
    }
  }
  // Reaching the end sets eof and fail but not bad, so this singles out real read errors.
  if (in.bad()) {
    Fail(error, Cat("cannot read ", path.string()));
    return std::nullopt;
  }
  return out;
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
  // Stamps have one-second resolution, so a second file set aside under the same name within that
  // second gets "-1" added.
  for (int i = 1; fs::exists(target, ec) && i < 1000; ++i) {
    target = path;
    target += Cat(".", tag, "-", stamp, "-", ToString(i));
  }
  fs::rename(path, target, ec);
  if (ec) return std::nullopt;
  return target;
}

}  // namespace pouty
