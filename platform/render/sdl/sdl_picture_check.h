// The SDL backend's check of pictures from outside: a full decode by
// SDL_image's PNG or JPEG loader (never the format sniffing one, so an SVG
// or anything else cannot slip through), installed into Picture.
#pragma once

namespace pouty {

void InstallSdlPictureCheck();

}  // namespace pouty
