#pragma once
// AES in CBC mode with PKCS7 padding: the cipher of the player's records and of level strings. The key's
// length picks AES-128, -192 or -256.
#include "engine/data/Bytes.h"

namespace lf {

class AesCbc {
public:
    static constexpr size_t BlockSize = 16;

    // A key of 16, 24 or 32 bytes and an IV of 16; other lengths throw DataError.
    AesCbc(ByteView key, ByteView iv);

    Bytes Encrypt(ByteView plain) const;
    // Throws DataError for cipher text that is empty, not a whole number of blocks, or whose padding does not
    // check out (as a wrong key usually shows).
    Bytes Decrypt(ByteView cipher) const;

private:
    Bytes _key;
    Bytes _iv;
};

}  // namespace lf
