/*
 * Turns text into Base64 of AES-CBC blocks and back. Encrypt pads, enciphers and encodes; Decrypt
 * undoes these steps in reverse order, then drops the padding and repairs the UTF-8. Both take the
 * key from DerivedKey and the salt and IV from Settings, so a text deciphers only while those
 * settings and the password are what they were when it was written.
 */
#include "persistence/aes.h"

#include <map>
#include <utility>

#include "platform/crypto/crypto.h"
#include "platform/engine/settings.h"

namespace pouty {
namespace {

// The returned reference stays valid because map nodes do not move and no entry is erased. The
// salt is part of the cache key, so a changed setting derives a new key.
const std::string& DerivedKey(std::string_view password, const std::string& salt) {
  // Every preference read derives the key twice; a thousand HMAC rounds
  // each time would dominate it.
  static std::map<std::pair<std::string, std::string>, std::string> cache;
  auto k = std::make_pair(std::string(password), salt);
  auto it = cache.find(k);
  if (it != cache.end()) return it->second;
  // KeyLength counts bits: 256 / 8 asks for 32 bytes.
  auto key = crypto::Pbkdf2HmacSha1(password, salt, 1000, AES::KeyLength / 8);
  if (!key) throw CipherError("key derivation failed");
  return cache.emplace(std::move(k), std::move(*key)).first->second;
}

// Invalid sequences become U+FFFD, one per offending byte.
std::string Utf8Clean(const std::string& in) {
  std::string out;
  size_t i = 0;
  while (i < in.size()) {
    auto c = static_cast<unsigned char>(in[i]);
    // The lead byte gives the length: 0xE2 >> 4 is 14, so 3 bytes. A stray continuation byte
    // matches no pattern and gets 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = len > 0 && i + len <= in.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(in[i + k]) >> 6) == 2;
    if (ok && len > 1) {
      // The mask keeps the payload bits of the lead byte: E2 82 AC gives 2, then 0x82, then
      // 0x20AC.
      uint32_t cp = c & (0x7f >> len);
      for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3f);
      static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
      // Refuses overlong forms (C0 AF decodes to 0x2F, below 0x80), surrogates and values past the
      // Unicode range.
      ok = cp >= minimum[len] && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff);
    }
    if (ok) {
      out.append(in, i, len);
      i += len;
    } else {
      out.append("\xef\xbf\xbd");
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string AES::SaltKey() { return Settings::Get().prefs_salt; }
std::string AES::VIKey() { return Settings::Get().prefs_iv; }

std::string AES::Encrypt(const std::vector<uint8_t>& value, std::string_view password) {
  return Encrypt(std::string_view(reinterpret_cast<const char*>(value.data()), value.size()), password);
}

std::string AES::Encrypt(std::string_view value, std::string_view password) {
  std::string data(value);
  // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16 and an empty text stays empty.
  data.resize((data.size() + crypto::kAesBlock - 1) / crypto::kAesBlock * crypto::kAesBlock, '\0');
  auto sealed = crypto::AesCbcEncrypt(DerivedKey(password, SaltKey()), VIKey(), data);
  if (!sealed) throw CipherError("the initialisation vector must be 16 bytes");
  return crypto::Base64Encode(*sealed);
}

std::string AES::Decrypt(std::string_view value, std::string_view password) {
  auto raw = crypto::Base64Decode(value);
  if (!raw) throw CipherError("not Base64");
  if (raw->size() % crypto::kAesBlock != 0) throw CipherError("not whole cipher blocks");
  auto plain = crypto::AesCbcDecrypt(DerivedKey(password, SaltKey()), VIKey(), *raw);
  if (!plain) throw CipherError("the initialisation vector must be 16 bytes");
  while (!plain->empty() && plain->back() == '\0') plain->pop_back();
  return Utf8Clean(*plain);
}

}  // namespace pouty
