// Picture: an image the game draws (a sprite in engine terms), loaded by its
// content path ("art/placeholder.svg") or made from bytes in memory (a
// downloaded banner). Pictures are shared and cached by path; the renderer
// backend decodes them when first drawn. SVG pictures are rasterised at the
// size they are drawn, so they stay sharp on every screen.
//
// The natural size is read from the file's header (PNG, JPEG, SVG) without
// decoding, so layout (preserve aspect) works headless too.
//
// Pictures that stretch (panels, buttons, bars) have nine-slice insets, in
// pixels of their own size, from the table content/art/slices.yaml
// ("ui/panel.svg: [left, top, right, bottom]"), read with the first picture
// loaded: corners keep their shape, edges stretch one way, the middle both.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pouty {

enum class PictureFormat { Unknown, Png, Jpeg, Svg };

struct PictureBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
  bool operator==(const PictureBorder&) const = default;
};

class Picture : public std::enable_shared_from_this<Picture> {
 public:
  // Reads an insets table (see above). Entries are keyed by their path under
  // the table's folder; errors name the line and leave that entry out.
  static std::map<std::string, PictureBorder> ReadBorderTable(const std::filesystem::path& file,
                                                             std::vector<std::string>* errors);

  // A content path, relative to Paths::ContentDir() (absolute paths are taken
  // as they are). nullptr, with a logged error, when it cannot be read.
  static std::shared_ptr<Picture> Load(const std::string& path);
  // From encoded bytes (PNG, JPEG or SVG). nullptr when the format is unknown.
  static std::shared_ptr<Picture> FromBytes(std::vector<uint8_t> bytes, std::string name = "memory");

  // Pictures from outside the game (downloads, a player's folder): PNG or
  // JPEG only, never handed to the SVG parser, at most kMaxOutsideSide pixels
  // a side, and decodable by the backend's check when one is installed (the
  // SDL backend installs one). nullptr with the reason in `error` otherwise;
  // a caller caches bytes only after this accepts them.
  static constexpr int kMaxOutsideSide = 4096;
  static std::shared_ptr<Picture> FromOutsideBytes(std::vector<uint8_t> bytes, std::string name, std::string* error);
  using DecodeCheck = std::function<bool(const std::vector<uint8_t>& bytes, PictureFormat format, std::string* error)>;
  static void SetDecodeCheck(DecodeCheck check);
  // Drops cached pictures nobody else holds (the engine's resource unload).
  static void UnloadUnused();
  // The same for the picture of one content path; true when it went.
  static bool Unload(const std::string& path);
  static size_t cachedCount();

  const std::string& name() const { return name_; }
  uint64_t id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  PictureFormat format() const { return format_; }
  bool vector() const { return format_ == PictureFormat::Svg; }
  // World size of one picture pixel is 1 / pixelsPerUnit.
  float pixelsPerUnit = 100.f;
  // Nine-slice insets (none for most pictures).
  PictureBorder border;
  using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
  // The encoded file, for the backend to decode; the caller holds it while
  // it decodes. A picture from a content file does not keep its file in
  // memory: it is read again here while nobody holds it, so the pictures of
  // closed screens cost only their name and size. A picture from bytes keeps
  // its bytes. Empty (never null) when the file cannot be read any more.
  // Main thread only.
  Bytes Encoded() const;
  // Whether the encoded file is in memory now.
  bool encodedHeld() const { return owned_ || !file_.expired(); }

  // Reads the format and natural size from the first bytes; false when the
  // header is not one of ours.
  static bool ReadHeader(const std::vector<uint8_t>& bytes, PictureFormat* format, int* w, int* h);

 private:
  std::string name_;
  uint64_t id_ = 0;
  int width_ = 0, height_ = 0;
  PictureFormat format_ = PictureFormat::Unknown;
  Bytes owned_;                                  // pictures from bytes
  std::filesystem::path path_;                   // pictures from a file
  mutable std::weak_ptr<const std::vector<uint8_t>> file_;  // while someone decodes
};

using PictureRef = std::shared_ptr<Picture>;

}  // namespace pouty
