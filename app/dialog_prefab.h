// The story's dialogue and choice windows as plain widgets, on a canvas of
// their own above the rest of the interface: Main/Dialogs with "Say" (the
// line at the bottom) and "Menu" (the choices above it). The main scene's
// styling replaces their look later; the bindings stay.
#pragma once

namespace pouty {

class GameObject;
class Scene;

GameObject* BuildDialogViews(Scene& scene, GameObject* parent);

}  // namespace pouty
