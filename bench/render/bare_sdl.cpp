// bare_sdl: the yardstick for the game's whole-process figures. A window, a
// renderer, one rectangle and one line of text, drawn at 60 frames a second
// (vsync when offered, else sleeping), for the seconds given. Prints the
// wall-clock time of its first presented frame, as the game logs it.
//   bare_sdl [SECONDS]
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 5;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, 0);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  bool vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
  if (!w || !r || !font) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, "Привет! Hello!", SDL_Color{40, 30, 40, 255});
  SDL_Texture* text = SDL_CreateTextureFromSurface(r, s);
  SDL_Rect textRect{100, 100, s->w, s->h};
  SDL_FreeSurface(s);
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  auto period = std::chrono::microseconds(16667);
  bool first = true;
  while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
    auto frame = Clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) seconds = 0;
    SDL_SetRenderDrawColor(r, 240, 228, 218, 255);
    SDL_RenderClear(r);
    SDL_Rect rect{440, 260, 400, 200};
    SDL_SetRenderDrawColor(r, 217, 84, 110, 255);
    SDL_RenderFillRect(r, &rect);
    SDL_RenderCopy(r, text, nullptr, &textRect);
    SDL_RenderPresent(r);
    if (first) {
      first = false;
      long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
      std::fprintf(stderr, "First frame presented (unix ms %lld)\n", ms);
    }
    if (!vsync) std::this_thread::sleep_until(frame + period);
  }
  SDL_DestroyTexture(text);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
