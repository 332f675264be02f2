/*
 * Turns a press of F12 into a PNG in two steps: Update starts a routine that waits for the end of
 * the frame, and the routine calls Take, which claims a file name, has the renderer write to it
 * and reports the outcome. pending_ covers the wait, so one frame cannot start two routines.
 */
#include "services/screenshoter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/routine.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/render/renderer.h"
#include "platform/social/native_services.h"
#include "platform/story/localization.h"

namespace pouty {
namespace {

constexpr int kMaxSuffix = 1000;

void Tell(const std::string& standard, const std::string& english) {
  if (NativeServices* s = NativeServices::Current()) s->ShowToast(Localization::Pick(standard, english), ToastLength::Long);
}

// Claims a free name by creating it exclusively, so two screenshots in the
// same game second (or another process) never share a file.
std::optional<std::filesystem::path> Claim(const std::filesystem::path& folder, const std::string& base,
                                           std::string* error) {
  for (int n = 1; n <= kMaxSuffix; ++n) {
    std::filesystem::path p = folder / (n == 1 ? Cat(base, ".png") : Cat(base, "-", n, ".png"));
    // O_EXCL joins the check and the creation in one step. The descriptor is closed at once; the
    // empty file holds the name until the renderer writes to that path.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return p;
    }
    // Only a taken name is worth another number; an unwritable folder would fail the same way for
    // all 1000.
    if (errno != EEXIST) {
      *error = Cat(p.string(), ": ", std::strerror(errno));
      return std::nullopt;
    }
  }
  *error = Cat("every name from ", base, ".png to ", base, "-", kMaxSuffix, ".png is taken");
  return std::nullopt;
}

// The flag is cleared before Take, so a failed screenshot does not block the next key press.
Routine AfterDrawing(Screenshoter* self, bool* pending) {
  co_await Wait::EndOfFrame();
  *pending = false;
  self->Take();
}

}  // namespace

std::string Screenshoter::BaseName(double gameSeconds) {
  // Returned without an extension, because Claim puts the suffix before ".png".
  return Cat("Screenshot", ToString(static_cast<float>(gameSeconds)));
}

void Screenshoter::Update() {
  if (!Input::GetKeyDown(KeyCode::F12) || pending_) return;
  pending_ = true;
  StartRoutine(AfterDrawing(this, &pending_));
}

std::optional<std::filesystem::path> Screenshoter::Take() {
  const std::filesystem::path folder = Paths::DataDir() / "screenshots";
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  Renderer* renderer = Renderer::Current();
  std::optional<std::filesystem::path> path;
  if (ec) error = Cat(folder.string(), ": ", ec.message());
  else if (!renderer) error = "nothing is drawn";
  else path = Claim(folder, BaseName(Time::time()), &error);
  if (path && !renderer->SaveScreenshot(path->string(), &error)) {
    // Removes the file Claim created, so a failed save leaves no empty picture and frees the name.
    std::filesystem::remove(*path, ec);
    path.reset();
  }
  if (!path) {
    Log::Error(Cat("Screenshot failed: ", error));
    Tell("Снимок экрана не сохранён", "The screenshot could not be saved");
    return std::nullopt;
  }
  lastPath = *path;
  Log::Info(Cat("Screenshot saved to ", path->string()));
  Tell(Cat("Снимок экрана: ", path->string()), Cat("Screenshot saved: ", path->string()));
  return path;
}

}  // namespace pouty
