/*
 * Hands a link to the current services backend and returns whether it was accepted; without a
 * backend the failure is only logged, as the toast needs one too.
 */
#include "services/open_browser.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/social/native_services.h"
#include "platform/story/localization.h"

namespace pouty {

bool OpenBrowser::OpenHTML(std::string_view url) {
  NativeServices* s = NativeServices::Current();
  if (s && s->OpenURL(url)) return true;
  if (!s) Log::Error("OpenHTML: no game services backend is running to open links");
  if (s) {
    s->ShowToast(Localization::Pick("Не получилось открыть ссылку", "The link could not be opened"), ToastLength::Long);
  }
  return false;
}

}  // namespace pouty
