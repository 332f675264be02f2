// png_check FILE: exits 0 when FILE is a PNG that shows something, that is
// more than a handful of colours and no single colour over 97 % of it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <map>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_check FILE\n");
    return 2;
  }
  SDL_Surface* raw = IMG_Load(argv[1]);
  if (!raw) {
    std::fprintf(stderr, "png_check: %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  std::map<Uint32, long> counts;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) ++counts[row[x] | 0xff000000u];
  }
  long total = static_cast<long>(s->w) * s->h, top = 0;
  for (auto& [c, n] : counts) top = n > top ? n : top;
  std::printf("png_check: %dx%d, %zu colours, the commonest covers %.1f%%\n", s->w, s->h, counts.size(),
              100.0 * static_cast<double>(top) / static_cast<double>(total));
  SDL_FreeSurface(s);
  bool blank = counts.size() < 16 || top * 100 > total * 97;
  if (blank) std::fprintf(stderr, "png_check: %s looks blank\n", argv[1]);
  return blank ? 1 : 0;
}
