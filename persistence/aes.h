// AES: the string cipher of the scrambled preferences. Deterministic on
// purpose: the salt and the IV are fixed, so the same text and password
// always give the same Base64 text, which is what lets enciphered keys be
// looked up. Zero padding, no integrity check: a wrong password deciphers to
// other bytes without complaint.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pouty {

// Malformed Base64, or ciphertext that is not whole blocks.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AES {
 public:
  static constexpr int KeyLength = 256;

  static std::string Encrypt(const std::vector<uint8_t>& value, std::string_view password);
  static std::string Encrypt(std::string_view value, std::string_view password);
  // Trailing NULs are removed; bytes that are not UTF-8 become U+FFFD, as a
  // text decoder would make them. Throws CipherError.
  static std::string Decrypt(std::string_view value, std::string_view password);

 private:
  static std::string SaltKey();
  static std::string VIKey();
};

}  // namespace pouty
