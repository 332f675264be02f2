// SavedPrefs: typed player settings in the engine's preference store, with
// keys and values scrambled (Rot39) and then enciphered (AES), so neither is
// readable there. Families keep types apart: "int-", "bool-", "float-" and
// "string-" go before the caller's key. Numbers are written and read as
// locale-independent text.
//
// An entry that does not decipher or parse (edited outside the game) is
// logged and reads as the caller's default.
#pragma once

#include <string>
#include <string_view>

namespace pouty {

class SavedPrefs {
 public:
  static void SetInt(std::string_view key, int newVar);
  static void SetBool(std::string_view key, bool b);
  static void SetFloat(std::string_view key, float newVar);
  static void SetString(std::string_view key, std::string_view newVar);

  static int GetInt(std::string_view key) { return GetInt(key, 0); }
  static int GetInt(std::string_view key, int defVar);
  static bool GetBool(std::string_view key) { return GetBool(key, false); }
  static bool GetBool(std::string_view key, bool defVar);
  static float GetFloat(std::string_view key) { return GetFloat(key, 0); }
  static float GetFloat(std::string_view key, float defVar);
  static std::string GetString(std::string_view key) { return GetString(key, ""); }
  static std::string GetString(std::string_view key, std::string_view defVar);

  static bool HasKey(std::string_view key);

  // The scrambler: each character of the 78-character alphabet moves 39
  // places on, so applying it twice gives the text back; others stay.
  static std::string Rot39(std::string_view input);

 private:
  static void SetVar(std::string_view key, std::string_view newVar);
  static std::string GetVar(std::string_view key, std::string_view def);
  static std::string StoreKey(std::string_view key);
};

}  // namespace pouty
