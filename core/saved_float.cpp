/*
 * Builds a masked number by handing the start value to SavedValue.
 */
#include "core/saved_float.h"

namespace pouty {

SavedFloat::SavedFloat(float start) : SavedValue(start) {}

}  // namespace pouty
