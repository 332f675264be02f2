/*
 * Registers five systems with the engine for as long as the object lives, and lets the UI pick
 * objects in the world.
 */
#include "app/front_end.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"

namespace pouty {

FrontEnd::FrontEnd(Engine& engine) : engine_(engine) {
  engine.AddSystem(&input);
  engine.AddSystem(&physics);
  engine.AddSystem(&render);
  engine.AddSystem(&ui);
  engine.AddSystem(&audio);
  // Gives the first hit's object, or null when there is no main camera or no hit.
  ui.worldPicker = [this](Vector2 screen) -> GameObject* {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vector3 w = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
    auto hits = physics.PickAll(Vector2(w.x, w.y));
    return hits.empty() ? nullptr : hits.front()->gameObject();
  };
}

FrontEnd::~FrontEnd() {
  Input::Reset();
  // Last added goes first. The engine must still exist here; the systems themselves are destroyed
  // after this body.
  for (EngineSystem* s : {static_cast<EngineSystem*>(&audio), static_cast<EngineSystem*>(&ui),
                          static_cast<EngineSystem*>(&render), static_cast<EngineSystem*>(&physics),
                          static_cast<EngineSystem*>(&input)})
    engine_.RemoveSystem(s);
}

}  // namespace pouty
