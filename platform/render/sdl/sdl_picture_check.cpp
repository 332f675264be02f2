/*
 * Gives Picture a trial decoder that discards the decoded surface and keeps only success or
 * failure.
 */
#include "platform/render/sdl/sdl_picture_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/picture.h"

namespace pouty {

void InstallSdlPictureCheck() {
  Picture::SetDecodeCheck([](const std::vector<uint8_t>& bytes, PictureFormat format, std::string* error) {
    // The stream reads the caller's bytes in place, so they must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_Surface* s = format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!s) {
      if (error) *error = IMG_GetError();
      return false;
    }
    SDL_FreeSurface(s);
    return true;
  });
}

}  // namespace pouty
