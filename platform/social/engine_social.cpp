/*
 * Forwards to whatever NativeServices::Current() returns at each call; having no backend counts as
 * signed out, which is why ReportScore asks LocalUserAuthenticated before it uses the pointer.
 */
#include "platform/social/engine_social.h"

#include <string>

#include "platform/social/native_services.h"

namespace pouty {

bool EngineSocial::LocalUserAuthenticated() {
  NativeServices* s = NativeServices::Current();
  return s && s->IsAuthenticated();
}

bool EngineSocial::ReportScore(int64_t score, std::string_view board, std::function<void(bool)> done) {
  if (!LocalUserAuthenticated()) return false;
  NativeServices::Current()->ReportScore(board, score, [done = std::move(done)](bool success, const std::string&) {
    if (done) done(success);
  });
  return true;
}

}  // namespace pouty
