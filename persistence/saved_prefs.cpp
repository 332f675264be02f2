/*
 * Stores typed values as enciphered text under enciphered keys. Setters turn the value into text,
 * and SetVar scrambles it before enciphering; GetVar deciphers first and unscrambles after.
 * Numeric and bool getters pass their default through GetVar as text, so stored and default values
 * meet the same parser. Entries can be found and read only while the alphabet, password, salt and
 * IV settings stay as they were at writing.
 */
#include "persistence/saved_prefs.h"

#include "persistence/aes.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/prefs/prefs.h"

namespace pouty {
namespace {

// The alphabet the game shipped with; a setting that is not 78 distinct
// characters would scramble out of bounds, so it falls back to this one.
constexpr std::string_view kShippedAlphabet =
    "EbJWzsrw.XCtc=h(9F8Q!N%vYB2H-j+7lmq4o,6u&VK*a)d#iMS:DRLx$OGkZ1UpA3yfe0?gTInP5;";

std::string_view Alphabet() {
  const std::string& a = Settings::Get().prefs_alphabet;
  if (a.size() == 78) {
    bool seen[256] = {};
    bool distinct = true;
    // The assignment inside the chain marks c and yields true. In "aba" the second a is already
    // seen, and distinct stays false from there on.
    for (unsigned char c : a) distinct = distinct && !seen[c] && (seen[c] = true);
    if (distinct) return a;
  }
  // Rot39 asks for the alphabet on every access, so the error is logged only once per run.
  static bool warned = false;
  if (!warned) Log::Error("prefs_alphabet is not 78 distinct characters; using the shipped alphabet");
  warned = true;
  return kShippedAlphabet;
}

const std::string& Pass() { return Settings::Get().prefs_pass; }

}  // namespace

std::string SavedPrefs::Rot39(std::string_view input) {
  std::string_view alphabet = Alphabet();
  std::string out(input);
  for (char& c : out) {
    size_t i = alphabet.find(c);
    // 39 is half of 78, so one function serves both ways: index 5 goes to 44, and (44 + 39) % 78
    // is 5 again.
    if (i != std::string_view::npos) c = alphabet[(i + 39) % 78];
  }
  return out;
}

std::string SavedPrefs::StoreKey(std::string_view key) { return AES::Encrypt(Rot39(key), Pass()); }

void SavedPrefs::SetVar(std::string_view key, std::string_view newVar) {
  Prefs::SetString(StoreKey(key), AES::Encrypt(Rot39(newVar), Pass()));
}

std::string SavedPrefs::GetVar(std::string_view key, std::string_view def) {
  std::string stored = Prefs::GetString(StoreKey(key), "");
  // An empty stored text counts as no entry.
  if (stored.empty()) return std::string(def);
  // Only deciphering the stored value is covered; a CipherError from StoreKey above reaches the
  // caller.
  try {
    return Rot39(AES::Decrypt(stored, Pass()));
  } catch (const CipherError& e) {
    Log::Error(Cat("Preference \"", key, "\" does not decipher (", e.what(), "); using the default"));
    return std::string(def);
  }
}

void SavedPrefs::SetInt(std::string_view key, int newVar) { SetVar(Cat("int-", key), ToString(newVar)); }
void SavedPrefs::SetBool(std::string_view key, bool b) { SetVar(Cat("bool-", key), b ? "1" : "0"); }
void SavedPrefs::SetFloat(std::string_view key, float newVar) { SetVar(Cat("float-", key), ToString(newVar)); }
void SavedPrefs::SetString(std::string_view key, std::string_view newVar) { SetVar(Cat("string-", key), newVar); }

int SavedPrefs::GetInt(std::string_view key, int defVar) {
  std::string text = GetVar(Cat("int-", key), ToString(defVar));
  auto v = ParseInt(text);
  // The range is tested before narrowing, so 2147483648 gives the default instead of a wrapped
  // number.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) {
    Log::Error(Cat("Preference \"int-", key, "\" holds \"", text, "\", not an int; using the default"));
    return defVar;
  }
  return static_cast<int>(*v);
}

bool SavedPrefs::GetBool(std::string_view key, bool defVar) {
  std::string text = GetVar(Cat("bool-", key), defVar ? "1" : "0");
  auto v = ParseInt(text);
  if (!v) {
    Log::Error(Cat("Preference \"bool-", key, "\" holds \"", text, "\", not a number; using the default"));
    return defVar;
  }
  // Any positive number is true: "2" reads as true, "0" and "-1" as false.
  return *v > 0;
}

float SavedPrefs::GetFloat(std::string_view key, float defVar) {
  std::string text = GetVar(Cat("float-", key), ToString(defVar));
  auto v = ParseDouble(text);
  if (!v) {
    Log::Error(Cat("Preference \"float-", key, "\" holds \"", text, "\", not a number; using the default"));
    return defVar;
  }
  return static_cast<float>(*v);
}

std::string SavedPrefs::GetString(std::string_view key, std::string_view defVar) {
  return GetVar(Cat("string-", key), defVar);
}

// True if any type was stored under the key, so a getter of another type may still return its
// default.
bool SavedPrefs::HasKey(std::string_view key) {
  for (const char* family : {"float-", "int-", "string-", "bool-"})
    if (Prefs::HasKey(StoreKey(Cat(family, key)))) return true;
  return false;
}

}  // namespace pouty
