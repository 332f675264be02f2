// OpenBrowser: opens a link in the system browser for the controls it is
// bound to (an "about" button, a banner). Only http and https links open; a
// refused or failed link is logged and told in a toast.
#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace pouty {

class OpenBrowser : public Component {
 public:
  // True when the link was handed to the browser.
  bool OpenHTML(std::string_view url);
};

}  // namespace pouty
