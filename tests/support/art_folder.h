// ArtFolder: a content folder of a test's own whose art/ folder holds the
// few pictures the test writes (small SVGs, or any bytes). While it lives,
// pictures load from it; then the content folder is the source tree's again
// and pictures nobody holds are dropped, so the next test loads afresh.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/paths.h"
#include "platform/render/picture.h"
#include "tests/support/temp_folder.h"

namespace pouty {

struct ArtFolder {
  TempFolder root{"pouty-art"};
  std::filesystem::path art = root.path / "art";

  ArtFolder() {
    std::filesystem::create_directories(art);
    Paths::SetContentDir(root.path);
  }
  ~ArtFolder() {
    Picture::UnloadUnused();
    Paths::SetContentDir(std::filesystem::path(POUTY_SOURCE_DIR) / "content");
  }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;

  // Writes `text` at art/<path>, making its folders.
  void Write(const std::string& path, const std::string& text) const {
    std::filesystem::path file = art / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A w x h picture at art/<path>.
  void Svg(const std::string& path, int w = 10, int h = 10) const {
    Write(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                    std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
                    std::to_string(h) + "\" fill=\"#e8434f\"/></svg>");
  }
};

}  // namespace pouty
