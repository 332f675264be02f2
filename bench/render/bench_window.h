// BenchWindow: a 1280x720 SDL window with the game's SDL renderer for the
// drawing benchmarks (POUTY_RENDER_DRIVER picks the SDL driver). Needs a
// display: run the benchmarks under xvfb-run -a.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/screen.h"
#include "platform/render/font_locator.h"
#include "platform/render/sdl/sdl_renderer.h"

namespace pouty {

struct BenchWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  bool Open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    window = SDL_CreateWindow("bench", 0, 0, 1280, 720, 0);
    std::string err;
    const char* driver = std::getenv("POUTY_RENDER_DRIVER");
    sdl = window ? SdlRenderer::CreateFor(window, false, driver ? driver : "", &err) : nullptr;
    SDL_RendererInfo info;
    if (sdl && SDL_GetRendererInfo(sdl, &info) == 0) std::fprintf(stderr, "renderer: %s\n", info.name);
    std::string font = FontLocator::Find(&err);
    if (!sdl || font.empty()) return false;
    renderer = std::make_unique<SdlRenderer>(sdl, font);
    int w, h;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    Screen::Set(w, h);
    return true;
  }
  ~BenchWindow() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

}  // namespace pouty
