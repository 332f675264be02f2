// The string cipher and the scrambled preferences over the real preference
// store in a temporary folder.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <utility>

#include "persistence/aes.h"
#include "persistence/saved_prefs.h"
#include "platform/engine/log.h"
#include "tests/persistence/store_world.h"

namespace pouty {
namespace {

using testing::TempFolder;

// The same text and password must give the same result, because preference keys are looked up by
// their enciphered form; a random start value would make stored entries impossible to find.
TEST(AES, DeterministicZeroPaddedBlocks) {
  Settings::Reset();
  EXPECT_EQ(AES::Encrypt("volume", "pass123456"), AES::Encrypt("volume", "pass123456"));
  EXPECT_NE(AES::Encrypt("volume", "pass123456"), AES::Encrypt("volume", "pass123457"));
  // Sixteen bytes stay one block and make 24 base64 characters; seventeen are filled up to 32
  // bytes and make 44. A padding scheme that always adds bytes would give 44 for both and break
  // files already stored.
  EXPECT_EQ(AES::Encrypt(std::string(16, 'a'), "p").size(), 24u);  // one block, no padding block
  EXPECT_EQ(AES::Encrypt(std::string(17, 'a'), "p").size(), 44u);  // two blocks
  EXPECT_EQ(AES::Encrypt(std::vector<uint8_t>{'h', 'i'}, "p"), AES::Encrypt("hi", "p"));
  using namespace std::string_literals;
  // Zero padding carries no length, so zeros at the end of the text are lost with the padding. The
  // s suffix keeps the two zeros in the input, which a plain literal would cut off.
  EXPECT_EQ(AES::Decrypt(AES::Encrypt("ends in nul\0\0"s, "p"), "p"), "ends in nul");
  EXPECT_EQ(AES::Decrypt(AES::Encrypt("Ника", "p"), "p"), "Ника");
}

// Worked out once with the openssl command line under the shipped pass, salt
// and vector (PBKDF2-HMAC-SHA1, 1000 rounds, a 32-byte key; AES-256-CBC over
// the zero-padded text):
//   KEY=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:uyv2f8n5at
//         -kdfopt 'salt:]1JN#RI4VSq^^s)a' -kdfopt iter:1000 PBKDF2 | tr -d :)
//   printf 'currentBalance\0\0' | openssl enc -aes-256-cbc -nopad -K $KEY
//         -iv $(printf '%s' 'Xew:#q;.RF;Eu2|^' | xxd -p) | base64
// (each command on one line).
// Every stored preference depends on these staying as they are.
TEST(AES, KnownAnswersUnderTheShippedConstants) {
  Settings::Reset();
  const std::string pass = Settings::Get().prefs_pass;
  const std::pair<const char*, const char*> cases[] = {
      {"currentBalance", "e4gnGh2mW2ErtpgTs9IGjg=="},
      {"150", "1ToAmI/BrnbJCnMtbJPp5Q=="},
      {"0123456789abcdef", "k6VvhpU3RMpYAcBaJxbm6g=="},
      {"Ника", "Gq2Pg6yD/WnTcN0yRSrwGw=="},
      {"uyv2f8n5at-GDPR-1", "3oCA3juikNAqzNPV37NoBuGGU+NNFIPAZMQXox1cTJM="},
  };
  for (auto [text, sealed] : cases) {
    EXPECT_EQ(AES::Encrypt(text, pass), sealed) << text;
    EXPECT_EQ(AES::Decrypt(sealed, pass), text) << sealed;
  }
}

TEST(AES, FaultsOfTheInputRaiseAndWrongPasswordsDoNot) {
  Settings::Reset();
  EXPECT_THROW(AES::Decrypt("not base64!", "p"), CipherError);
  EXPECT_THROW(AES::Decrypt("QUJD", "p"), CipherError);  // 3 bytes: not whole blocks
  std::string other;
  // There is no checksum, so a wrong password yields other bytes instead of an error. Callers
  // cannot take the lack of an exception as proof that the password fits.
  EXPECT_NO_THROW(other = AES::Decrypt(AES::Encrypt("secret text", "right"), "wrong"));
  EXPECT_NE(other, "secret text");
}

class SavedPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    Prefs::SetFile(dir.path / "prefs.json");
  }
  // The file is set through a static call and outlasts the fixture, so it is moved off prefs.json
  // before the next test.
  void TearDown() override { Prefs::SetFile(dir.path / "unused.json"); }
  TempFolder dir;
  LogCapture log;
};

// One function both scrambles and restores, so applying it twice must give back the text.
// Characters outside its alphabet pass through unchanged, which keeps multi-byte letters whole.
TEST_F(SavedPrefsTest, ScramblerIsItsOwnInverseAndLeavesOthersAlone) {
  for (const char* text : {"", "volume", "int-CanvasScale", "0.75", "Hello, World! 123", "ключ ~ ` | \\ \" '"}) {
    EXPECT_EQ(SavedPrefs::Rot39(SavedPrefs::Rot39(text)), text);
  }
  EXPECT_NE(SavedPrefs::Rot39("volume"), "volume");
  EXPECT_EQ(SavedPrefs::Rot39(" ~`|\\\"'ключ"), " ~`|\\\"'ключ");  // outside the alphabet
}

TEST_F(SavedPrefsTest, FamiliesAreApartAndNothingIsReadableInTheStore) {
  SavedPrefs::SetBool("music", true);
  // The type is part of the stored key, as in int-music, so the same name can be used once for
  // each type.
  EXPECT_EQ(SavedPrefs::GetInt("music", 7), 7) << "a bool is not found as an int";
  EXPECT_TRUE(SavedPrefs::GetBool("music"));
  EXPECT_TRUE(SavedPrefs::HasKey("music"));
  EXPECT_FALSE(SavedPrefs::HasKey("volume"));
  SavedPrefs::SetInt("stroke", -3);
  SavedPrefs::SetString("selected-Costume", "dress|hat");
  EXPECT_EQ(SavedPrefs::GetInt("stroke"), -3);
  EXPECT_EQ(SavedPrefs::GetString("selected-Costume"), "dress|hat");
  EXPECT_EQ(SavedPrefs::GetString("missing", "the default"), "the default");
  EXPECT_EQ(SavedPrefs::GetFloat("alpha", 0.8f), 0.8f);
  // Reads the raw file, since the accessors would decipher what the test wants to see hidden.
  std::string file = testing::ReadFile(Prefs::File());
  for (const char* plain : {"music", "stroke", "Costume", "dress", "-3"})
    EXPECT_EQ(file.find(plain), std::string::npos) << plain;
}

TEST_F(SavedPrefsTest, FloatsDoNotDependOnTheLocale) {
  // This check must come first: std::locale throws for a name that is not installed, while
  // setlocale just returns null.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  std::locale::global(std::locale("de_DE.UTF-8"));
  SavedPrefs::SetFloat("volume", 0.75f);
  float back = SavedPrefs::GetFloat("volume", 1);
  // Both locales go back before the check, so later tests do not run with a decimal comma. Under
  // it 0.75 could be written as 0,75 or read back as 0.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(back, 0.75f);
}

TEST_F(SavedPrefsTest, EntriesEditedOutsideReadAsTheDefault) {
  SavedPrefs::SetInt("music", 1);
  SavedPrefs::SetFloat("volume", 0.5f);
  // Find the two enciphered keys and spoil their values two ways.
  Prefs::SetString(AES::Encrypt(SavedPrefs::Rot39("int-music"), Settings::Get().prefs_pass), "%%% not base64");
  // This value deciphers properly but is not a number, while the one above fails already at
  // base64. The two take different error paths, and both must end at the caller's default, which
  // differs from the value first stored.
  Prefs::SetString(AES::Encrypt(SavedPrefs::Rot39("float-volume"), Settings::Get().prefs_pass),
                   AES::Encrypt(SavedPrefs::Rot39("loud"), Settings::Get().prefs_pass));
  EXPECT_EQ(SavedPrefs::GetInt("music", 4), 4);
  EXPECT_EQ(SavedPrefs::GetFloat("volume", 0.25f), 0.25f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "does not decipher"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a number"));
}

}  // namespace
}  // namespace pouty
