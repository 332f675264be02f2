// Published vectors: RFC 6070 (PBKDF2-HMAC-SHA1), NIST SP 800-38A F.2
// (AES-CBC), RFC 4648 section 10 (Base64).
#include <gtest/gtest.h>

#include "platform/crypto/crypto.h"

namespace pouty::crypto {
namespace {

// Bytes are read as unsigned char because a negative char, shifted right, would index before the
// digit table. The high half comes first: 0xff gives "ff" and 0x0c gives "0c".
std::string Hex(const std::string& bytes) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(d[c >> 4]);
    out.push_back(d[c & 15]);
  }
  return out;
}

// Takes two digits at a time, so "6b" becomes the byte 107. A lone last digit is dropped, and
// std::stoi throws when a pair does not start with a hex digit.
std::string Unhex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Password and salt are std::string so that zero bytes inside them survive. The length counts key
// bytes, so the hex text is twice as long.
struct Pbkdf2Case {
  std::string password, salt;
  int iterations;
  size_t length;
  const char* hex;
};

// SHA-1 yields 20 bytes a block, so the 25-byte case needs a second block and the 16-byte case
// cuts the first one short.
TEST(Pbkdf2HmacSha1, Rfc6070Vectors) {
  using namespace std::string_literals;
  const Pbkdf2Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const auto& c : cases) {
    auto key = Pbkdf2HmacSha1(c.password, c.salt, c.iterations, c.length);
    ASSERT_TRUE(key) << c.password;
    EXPECT_EQ(Hex(*key), c.hex) << c.password << " x" << c.iterations;
  }
  // Zero iterations must give an empty optional, not a key.
  EXPECT_FALSE(Pbkdf2HmacSha1("p", "s", 0, 20));
}

// Four 16-byte blocks, so chaining from one block to the next is covered as well as the IV.
const char* kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char* kIv = "000102030405060708090a0b0c0d0e0f";

// The keys are 16 and 32 bytes, so both AES-128 and AES-256 run. Decryption starts from the
// published ciphertext and not from our own output, so an error made the same way in both
// directions cannot cancel out.
TEST(AesCbc, NistSp80038aVectorsBothWays) {
  struct Case {
    const char* key;
    const char* cipher;
  } cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  for (const auto& c : cases) {
    auto enc = AesCbcEncrypt(Unhex(c.key), Unhex(kIv), Unhex(kPlain));
    ASSERT_TRUE(enc);
    EXPECT_EQ(Hex(*enc), c.cipher);
    auto dec = AesCbcDecrypt(Unhex(c.key), Unhex(kIv), Unhex(c.cipher));
    ASSERT_TRUE(dec);
    EXPECT_EQ(Hex(*dec), kPlain);
  }
}

TEST(AesCbc, RefusesWhatItCannotCipherWithoutPadding) {
  std::string key(32, 'k'), iv(16, 'v');
  EXPECT_FALSE(AesCbcEncrypt(key, iv, std::string(17, 'x')));  // not whole blocks
  EXPECT_FALSE(AesCbcDecrypt(key, iv, std::string(15, 'x')));
  EXPECT_FALSE(AesCbcEncrypt(std::string(31, 'k'), iv, std::string(16, 'x')));  // key size
  EXPECT_FALSE(AesCbcEncrypt(key, std::string(8, 'v'), std::string(16, 'x')));  // IV size
  // Empty input is zero whole blocks: it succeeds with an empty string, which differs from the
  // empty optional of a refusal.
  auto empty = AesCbcEncrypt(key, iv, "");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(Base64, Rfc4648VectorsAndStrictDecoding) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, coded] : cases) {
    EXPECT_EQ(Base64Encode(plain), coded);
    auto back = Base64Decode(coded);
    ASSERT_TRUE(back) << coded;
    EXPECT_EQ(*back, plain);
  }
  // The explicit length is needed because the data starts with a zero byte, where a C string would
  // end.
  std::string binary("\0\xff\x10\x80", 4);
  EXPECT_EQ(*Base64Decode(Base64Encode(binary)), binary);
  // In order: short padding, no padding, too much padding, a space, a line break, data after
  // padding, a character outside the alphabet, and padding in front.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zm 9v", "Zm9v\n", "Zg==Zg==", "Zm9*", "=Zm9"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

}  // namespace
}  // namespace pouty::crypto
