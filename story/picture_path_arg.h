// PicturePathArg: the picture path a story command names (a resource path
// under content/art), read and checked when the flowchart loads. A path
// the loader would refuse is an error; one that names no file is a
// warning (the command then shows no picture, and the story goes on). A path
// with "{$variable}" in it is checked when it runs.
#pragma once

#include <string>
#include <string_view>

#include "platform/story/command.h"

namespace pouty {

std::string PicturePathArg(CommandArgs& args, std::string_view key, bool required);

}  // namespace pouty
