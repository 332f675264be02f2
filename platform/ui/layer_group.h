// LayerGroup: marks a widget whose subtree draws as one layer (a cut-out
// puppet of many stacked parts). The renderer may compose the subtree once
// into a cached picture over the widget's rectangle and draw that picture
// while the parts stay as they are, so an idle frame costs one picture
// instead of every part. Parts must stay inside the widget's rectangle
// (whatever pokes out may be cut off). Layer groups inside a layer group draw as part of
// the outer one.
#pragma once

#include "platform/engine/component.h"

namespace pouty {

class LayerGroup : public Component {};

}  // namespace pouty
