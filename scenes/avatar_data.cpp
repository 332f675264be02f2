/*
 * Turns the rig and wardrobe YAML into plain structs, checking names, ranges, order and duplicates
 * on the way. A Load function reads the file and hands its text to the matching Parse function,
 * which opens the top mapping, fetches its sections and walks their entries through a DataReader.
 * Faults go into the caller's Diagnostics and parsing carries on past a bad entry, so one run can
 * report several. At the end the error count is compared with its value at the start, and any
 * increase discards the whole result.
 */
#include "scenes/avatar_data.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine/paths.h"
#include "platform/engine/strings.h"

namespace pouty {
namespace {

bool IsBodyPiece(std::string_view name) {
  return std::find(kBodyPieces.begin(), kBodyPieces.end(), name) != kBodyPieces.end();
}

// Accepts an unquoted scalar only if the number uses up the whole text: "12" passes, while "12px"
// fails because peek still finds the p.
bool ReadNumber(const DataNode& n, float* out) {
  if (!n.IsScalar() || n.quoted) return false;
  std::istringstream in(n.scalar);
  in >> *out;
  return in && in.peek() == EOF;
}

// Reports a missing key at the top of the document and a value of the wrong kind at its own place.
// Callers go on after a null, so the other sections still get checked.
const DataNode* ListOf(DataReader& root, std::string_view key, Diagnostics& diag, const SourceLocation& top) {
  const DataNode* n = root.Node(key);
  if (!n || !n->IsSequence()) {
    diag.Error(n ? n->where : top, Cat("expected a list of ", key), 0);
    return nullptr;
  }
  return n;
}

// The document, when it is a mapping; `top` is where to report what it lacks.
std::optional<DataNode> ParseMapping(std::string_view yaml, const std::string& fileName, Diagnostics& diag,
                                     const char* holding, SourceLocation* top) {
  auto doc = ParseData(yaml, fileName, diag);
  if (!doc) return std::nullopt;
  *top = doc->where.line ? doc->where : SourceLocation{fileName, 1, 1};
  if (!doc->IsMap()) {
    diag.Error(*top, Cat("expected a mapping with ", holding), 0);
    return std::nullopt;
  }
  return doc;
}

// Unreadable and empty files both give empty text, but only the unreadable one adds an error.
std::string ReadFile(const std::filesystem::path& path, Diagnostics& diag) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diag.Error({path.string(), 0, 0}, "cannot read the file", 0);
    return {};
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The pointer leads into the costumes vector, so it lasts only as long as the table lives and that
// vector is not changed. An unknown id gives null.
const AvatarCostume* AvatarTable::Costume(std::string_view id) const {
  for (const AvatarCostume& c : costumes)
    if (c.id == id) return &c;
  return nullptr;
}

const AvatarHair* AvatarTable::HairStyle(std::string_view id) const {
  for (const AvatarHair& h : hair)
    if (h.id == id) return &h;
  return nullptr;
}

std::filesystem::path AvatarRigPath() { return Paths::ContentDir() / "art" / "nika" / "rig.yaml"; }
std::filesystem::path AvatarTablePath() { return Paths::ContentDir() / "data" / "avatar.yaml"; }

AvatarRig ParseAvatarRig(std::string_view yaml, const std::string& fileName, Diagnostics& diag) {
  AvatarRig rig;
  // The caller may pass Diagnostics that already hold errors, as when both tables share one, so
  // success is judged against this count and not against zero.
  const size_t before = diag.errorCount();
  SourceLocation top;
  auto doc = ParseMapping(yaml, fileName, diag, "pieces and poses", &top);
  if (!doc) return {};
  DataReader root(*doc, diag, "rig");
  const DataNode* pieces = ListOf(root, "pieces", diag, top);
  const DataNode* poses = root.Node("poses");
  root.Finish();
  // Names listed so far. They serve the duplicate, parent and missing-piece checks, and later
  // decide which pieces a pose may turn.
  std::set<std::string> seen;
  if (pieces)
    for (const DataNode& node : pieces->items) {
      if (!node.IsMap()) {
        diag.Error(node.where, Cat("expected a mapping for one piece, found ", node.KindName()));
        continue;
      }
      DataReader r(node, diag, "piece");
      RigPiece p;
      p.name = r.Text("name", "", true);
      p.parent = r.Text("parent");
      if (const DataNode* pivot = r.Node("pivot")) {
        float x = 0, y = 0;
        // The size test must come first, since the reads after it index items 0 and 1. The canvas
        // edges count as inside: [900, 1800] passes and [901, 1800] is reported. Without a pivot
        // the piece keeps the default from RigPiece.
        if (!pivot->IsSequence() || pivot->items.size() != 2 || !ReadNumber(pivot->items[0], &x) ||
            !ReadNumber(pivot->items[1], &y))
          diag.Error(pivot->where, "pivot: expected [x, y] in canvas pixels");
        else if (x < 0 || x > kCanvasW || y < 0 || y > kCanvasH)
          diag.Error(pivot->where, Cat("pivot (", x, ", ", y, ") is off the 900 x 1800 canvas"));
        else
          p.pivot = {x, y};
      }
      r.Finish();
      // BuildCharacter uses the name's index to store the piece without checking it, so an unknown
      // name must not get through. "Head" is refused here too.
      if (!IsBodyPiece(p.name)) diag.Error(node.where, Cat("\"", p.name, "\" is not one of the twelve body pieces"));
      if (!seen.insert(p.name).second) diag.Error(node.where, Cat("piece \"", p.name, "\" is listed twice"));
      // The piece's own name is already in the set by now, so being its own parent needs a
      // separate test. Requiring parents first rules out cycles and lets the builder find each
      // parent already made.
      if (!p.parent.empty() && (p.parent == p.name || !seen.count(p.parent)))
        diag.Error(node.where, Cat("parent \"", p.parent, "\" of ", p.name, " must be listed before it"));
      rig.pieces.push_back(p);
    }
  // Together with the two name checks above, this means an accepted rig holds each body piece
  // exactly once.
  for (const char* name : kBodyPieces)
    if (!seen.count(name)) diag.Error(top, Cat("piece \"", name, "\" is missing"));
  if (!poses || !poses->IsMap()) {
    diag.Error(poses ? poses->where : top, "expected a mapping of poses", 0);
  } else {
    for (const DataEntry& e : poses->entries) {
      // The entry is created even for a pose without turns. Pose names are not checked here;
      // BuildCharacter looks up the ones it knows and passes over the rest.
      auto& turns = rig.poses[e.first.scalar];
      if (!e.second.IsMap()) {
        diag.Error(e.second.where, Cat("pose \"", e.first.scalar, "\": expected a mapping of piece: degrees"));
        continue;
      }
      for (const DataEntry& t : e.second.entries) {
        float degrees = 0;
        // Both ends of the range are allowed: 360 is kept, 361 is reported.
        if (!seen.count(t.first.scalar))
          diag.Error(t.first.where, Cat("pose \"", e.first.scalar, "\" turns \"", t.first.scalar,
                                        "\", which the rig does not list"));
        else if (!ReadNumber(t.second, &degrees) || degrees < -360 || degrees > 360)
          diag.Error(t.second.where, Cat("pose \"", e.first.scalar, "\": ", t.first.scalar,
                                         " needs degrees between -360 and 360"));
        else
          turns[t.first.scalar] = degrees;
      }
    }
  }
  if (diag.errorCount() != before) return {};
  return rig;
}

AvatarTable ParseAvatarTable(std::string_view yaml, const std::string& fileName, Diagnostics& diag) {
  AvatarTable t;
  const size_t before = diag.errorCount();
  SourceLocation top;
  auto doc = ParseMapping(yaml, fileName, diag, "costumes, hair, accessories and mouths", &top);
  if (!doc) return {};
  DataReader root(*doc, diag, "avatar table");
  const DataNode* costumes = ListOf(root, "costumes", diag, top);
  const DataNode* hair = ListOf(root, "hair", diag, top);
  const DataNode* accessories = ListOf(root, "accessories", diag, top);
  const DataNode* mouths = ListOf(root, "mouths", diag, top);
  root.Finish();
  std::set<std::string> ids;
  std::set<int> numbers;
  // Shared walk for the lists of mappings. A null list was already reported by ListOf, and Finish
  // runs after the callback has asked for its fields.
  auto each = [&](const DataNode* list, const char* what, auto&& read) {
    if (!list) return;
    for (const DataNode& node : list->items) {
      if (!node.IsMap()) {
        diag.Error(node.where, Cat("expected a mapping for one ", what, ", found ", node.KindName()));
        continue;
      }
      DataReader r(node, diag, what);
      read(r, node.where);
      r.Finish();
    }
  };
  each(costumes, "costume", [&](DataReader& r, const SourceLocation& where) {
    AvatarCostume c;
    c.id = r.Text("id", "", true);
    c.number = r.Int("number", 0, true);
    c.coversHead = r.Bool("covers_head", false);
    // A repeated entry is still appended below, which does no harm because the error discards the
    // table.
    if (!ids.insert(c.id).second) diag.Error(where, Cat("costume \"", c.id, "\" is listed twice"));
    if (!numbers.insert(c.number).second) diag.Error(where, Cat("costume number ", c.number, " is taken twice"));
    t.costumes.push_back(c);
  });
  // Ids and numbers need to be unique only within their own list, so costume 1 and hairstyle 1 can
  // coexist.
  ids.clear();
  numbers.clear();
  each(hair, "hairstyle", [&](DataReader& r, const SourceLocation& where) {
    AvatarHair h;
    h.id = r.Text("id", "", true);
    h.number = r.Int("number", 0, true);
    h.bind = r.Int("bind", 0);
    if (!ids.insert(h.id).second) diag.Error(where, Cat("hairstyle \"", h.id, "\" is listed twice"));
    if (!numbers.insert(h.number).second) diag.Error(where, Cat("hairstyle number ", h.number, " is taken twice"));
    // The value picks which of two parents BuildCharacter hangs the front hair under; leaving it
    // out means 0.
    if (h.bind != 0 && h.bind != 1) diag.Error(where, Cat("hairstyle \"", h.id, "\": bind is 0 or 1"));
    t.hair.push_back(h);
  });
  each(accessories, "accessory", [&](DataReader& r, const SourceLocation& where) {
    const std::string id = r.Text("id", "", true);
    const std::string piece = r.Text("piece", "", true);
    // Unlike a rig piece, an accessory may also ride on the head.
    if (piece != kHeadPiece && !IsBodyPiece(piece))
      diag.Error(where, Cat("accessory \"", id, "\" rides on \"", piece, "\", which is no piece"));
    if (!t.accessories.emplace(id, piece).second) diag.Error(where, Cat("accessory \"", id, "\" is listed twice"));
  });
  if (mouths)
    for (const DataNode& m : mouths->items) {
      // The builder puts the name into a picture path, so dots, slashes and digits are refused:
      // "smile" passes, "smile.svg" does not. List order is kept because the view picks mouths by
      // position.
      const bool plain = m.IsScalar() && !m.scalar.empty() &&
                         m.scalar.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos;
      if (!plain)
        diag.Error(m.where, "a mouth is the name of a picture in art/nika/ (lower case and _)");
      else
        t.mouths.push_back(m.scalar);
    }
  if (diag.errorCount() != before) return {};
  return t;
}

// Parse errors carry just the file name, whereas a failed read reports the full path. An empty
// result makes BuildCharacter fall back to its rest rig.
AvatarRig LoadAvatarRig(const std::filesystem::path& path, Diagnostics& diag) {
  const std::string text = ReadFile(path, diag);
  return text.empty() ? AvatarRig{} : ParseAvatarRig(text, path.filename().string(), diag);
}

AvatarTable LoadAvatarTable(const std::filesystem::path& path, Diagnostics& diag) {
  const std::string text = ReadFile(path, diag);
  return text.empty() ? AvatarTable{} : ParseAvatarTable(text, path.filename().string(), diag);
}

}  // namespace pouty
