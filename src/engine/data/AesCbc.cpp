/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. The constructor checks the
 * lengths of key and IV once and keeps copies; Encrypt and Decrypt then both go through Run, which
 * builds a fresh cipher context per call, so no chaining state carries over between calls.
 */
#include "engine/data/AesCbc.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>

namespace lf {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// Relies on lengths checked beforehand: OpenSSL gets bare pointers and reads as many key and IV
// bytes as the chosen cipher needs.
Bytes Run(const Bytes& key, const Bytes& iv, ByteView input, bool encrypt) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    if (EVP_CipherInit_ex(context.get(), CipherFor(key.size()), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw DataError("the cipher could not be set up");
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32; one spare block covers the
    // worst case.
    Bytes output(input.size() + AesCbc::BlockSize);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw DataError("the cipher failed");
    // When deciphering, the last block is held back until this call, which checks and strips its
    // padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw DataError("cipher text does not decipher: its padding is wrong (a wrong key?)");
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

AesCbc::AesCbc(ByteView key, ByteView iv) : _key(key.begin(), key.end()), _iv(iv.begin(), iv.end()) {
    if (!CipherFor(_key.size())) throw DataError(fmt::format("an AES key has 16, 24 or 32 bytes, not {}", _key.size()));
    if (_iv.size() != BlockSize) throw DataError(fmt::format("an AES-CBC IV has 16 bytes, not {}", _iv.size()));
}

Bytes AesCbc::Encrypt(ByteView plain) const { return Run(_key, _iv, plain, true); }

Bytes AesCbc::Decrypt(ByteView cipher) const {
    // Checked before any cipher work, since padded cipher text has at least one block, even for
    // empty plain text.
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        throw DataError(fmt::format("cipher text of {} bytes is not a whole number of 16-byte blocks", cipher.size()));
    return Run(_key, _iv, cipher, false);
}

}  // namespace lf
