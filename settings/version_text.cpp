/*
 * Shows the version string compiled into the program; a build without the macro stops with an
 * error.
 */
#include "settings/version_text.h"

#include "platform/ui/text.h"

#ifndef POUTY_VERSION
#error "the build gives POUTY_VERSION"
#endif

namespace pouty {

std::string VersionText::Version() { return POUTY_VERSION; }

void VersionText::Start() {
  if (Text) Text->text = Version();
}

}  // namespace pouty
