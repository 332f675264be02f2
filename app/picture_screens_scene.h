// PictureScreens: a bench scene of many screens of pictures, to see what
// pictures cost as content grows. Every folder under art/screens/ of the
// content folder is one screen: a grid of its pictures, built at start as
// the game's own screens are and shown only while open. The menu opens
// screen N (PictureScreens/Canvas/Menu/OpenN), the screen's Close button
// (PictureScreens/Canvas/ScreenN/Close) brings the menu back; both are
// logged ("Screen N opened", "Screen N closed") for scripts that measure.
#pragma once

namespace pouty {

class GameObject;
class Scene;

GameObject* BuildPictureScreensScene(Scene& scene);

}  // namespace pouty
