/*
 * Keeps the process-wide renderer as a plain pointer, without owning it.
 */
#include "platform/render/renderer.h"

namespace pouty {
namespace {
Renderer* g_renderer = nullptr;
}

Renderer* Renderer::Current() { return g_renderer; }
void Renderer::Install(Renderer* r) { g_renderer = r; }

}  // namespace pouty
