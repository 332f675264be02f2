/*
 * Wraps OpenSSL so that the operations which can fail answer with nullopt. Encryption and
 * decryption share one routine, which picks the cipher from the key length and insists on whole
 * blocks. Base64 decoding checks the text itself before the library sees it. No state is kept
 * between calls.
 */
#include "platform/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace pouty::crypto {
namespace {

// The key length in bytes alone selects the cipher; null makes Cbc refuse the key.
const EVP_CIPHER* CbcFor(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

// Runs one complete pass in either direction. The result is as long as the input: 32 bytes give
// 32, and empty data gives an empty result, not nullopt.
std::optional<Bytes> Cbc(bool encrypt, std::string_view key, std::string_view iv, std::string_view data) {
  const EVP_CIPHER* cipher = CbcFor(key.size());
  if (!cipher || iv.size() != kAesBlock || data.size() % kAesBlock != 0) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                       EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  auto k = reinterpret_cast<const unsigned char*>(key.data());
  auto v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  // OpenSSL pads by default. With padding off, the final call adds no block when encrypting and
  // strips none when decrypting.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  // The spare block is headroom for the library's writes; the resize below trims the buffer to the
  // bytes produced.
  Bytes out(data.size() + kAesBlock, '\0');
  int n = 0, tail = 0;
  auto o = reinterpret_cast<unsigned char*>(out.data());
  if (!data.empty() &&
      EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(data.data()),
                       static_cast<int>(data.size())) != 1)
    return std::nullopt;
  if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

// Serves only as a test for the alphabet, as OpenSSL does the decoding. '=' gives -1, so
// Base64Decode must handle it before asking.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<Bytes> Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                    size_t length) {
  if (iterations < 1 || length == 0) return std::nullopt;
  Bytes out(length, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), static_cast<int>(length),
                        reinterpret_cast<unsigned char*>(out.data())) != 1)
    return std::nullopt;
  return out;
}

std::optional<Bytes> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view data) {
  return Cbc(true, key, iv, data);
}

std::optional<Bytes> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view data) {
  return Cbc(false, key, iv, data);
}

std::string Base64Encode(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock writes: 4 bytes need 8 + 1. The resize drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips blanks and counts padding as data, so the text is
  // checked here and the padding taken off afterwards.
  if (text.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '=') {
      // Padding may stand in the last two places only: in 8 characters, index 5 is refused (5 + 2
      // < 8) and index 6 is accepted. The branch below refuses a character after padding, as in
      // "AA=A".
      if (i + 2 < text.size()) return std::nullopt;
      ++pad;
    } else if (pad > 0 || Base64Value(c) < 0) {
      return std::nullopt;
    }
  }
  if (pad > 2) return std::nullopt;
  if (text.empty()) return Bytes();
  Bytes out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) != out.size()) return std::nullopt;
  // Padding has decoded to zero bytes at the end: "QQ==" gives three bytes, and taking off two
  // leaves "A".
  out.resize(out.size() - pad);
  return out;
}

std::optional<Bytes> RandomBytes(size_t count) {
  Bytes out(count, '\0');
  // A count of zero skips the generator and returns an empty result.
  if (count && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
    return std::nullopt;
  return out;
}

}  // namespace pouty::crypto
