// Crypto: the few primitives the game needs, over OpenSSL 3 EVP, with byte
// sequences held in std::string. Nothing here throws or logs: a refused
// input (wrong key or block size, malformed Base64) gives nullopt, and the
// caller decides what that means.
//
// AES-CBC here never pads: callers that need padding add their own (the
// preference cipher pads with zeros), so the input must be whole blocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pouty::crypto {

using Bytes = std::string;

inline constexpr size_t kAesBlock = 16;

// PBKDF2 with HMAC-SHA1 (RFC 2898 / RFC 8018).
std::optional<Bytes> Pbkdf2HmacSha1(std::string_view password, std::string_view salt,
                                    int iterations, size_t length);

// AES in CBC mode without padding. The key is 16, 24 or 32 bytes (AES-128,
// -192, -256), the IV 16 bytes, the data a multiple of 16 bytes.
std::optional<Bytes> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view data);
std::optional<Bytes> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view data);

// Standard Base64 with "=" padding. Decoding is strict: no blanks, no
// missing padding, nothing outside the alphabet.
std::string Base64Encode(std::string_view bytes);
std::optional<Bytes> Base64Decode(std::string_view text);

// Cryptographically strong random bytes (nullopt if the system has none).
std::optional<Bytes> RandomBytes(size_t count);

}  // namespace pouty::crypto
