/*
 * Checks the AES-CBC, digest, random and Base64 functions against published vectors and
 * hand-picked edge cases. Vectors are kept as hex text: FromHex turns them into bytes for the call
 * and ToHex turns the result back for comparison. Round trips feed the output of Encrypt or an
 * encoder to its counterpart. Input that must be refused is expected to throw DataError. The tests
 * share constant tables but no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/data/AesCbc.h"
#include "engine/data/Base64.h"
#include "engine/data/Digest.h"
#include "engine/data/SecureRandom.h"
#include "engine/data/TestBytes.h"

namespace lf {
namespace {

// NIST SP 800-38A, F.2: the same four plaintext blocks and IV under keys of the three lengths.
constexpr const char* NistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char* NistIv = "000102030405060708090a0b0c0d0e0f";

// Both fields are hex. The cipher text covers the four published blocks without the padding block
// that Encrypt appends.
struct NistCase {
    const char* key;
    const char* cipher;
};
constexpr NistCase NistCases[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(AesCbc, MatchesThePublishedVectors) {
    for (const NistCase& c : NistCases) {
        const AesCbc aes(FromHex(c.key), FromHex(NistIv));
        const Bytes plain = FromHex(NistPlain);
        const Bytes cipher = aes.Encrypt(plain);
        // Four blocks as published, then one block of padding, as the plaintext fills whole blocks.
        ASSERT_EQ(cipher.size(), 80u) << c.key;
        // The vectors stop at 64 bytes, so the fifth block, which is padding, is left out here;
        // the round trip below covers it.
        EXPECT_EQ(ToHex(ByteView(cipher).first(64)), c.cipher) << c.key;
        EXPECT_EQ(aes.Decrypt(cipher), plain) << c.key;
    }
}

TEST(AesCbc, PadsEveryLengthToWholeBlocks) {
    const AesCbc aes(AsBytes("73918264055193728460319275846203"), AsBytes("8275193046281739"));
    // The lengths sit on both sides of a block edge. Padding is added even to whole blocks: 15
    // bytes give 16, 16 give 32 and 100 give 112, and an empty text still gives one block.
    for (size_t length : {0, 1, 15, 16, 17, 100}) {
        const Bytes plain(length, 'x');
        const Bytes cipher = aes.Encrypt(plain);
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(aes.Decrypt(cipher), plain) << length;
        // A fixed key and IV give the same text every time.
        EXPECT_EQ(aes.Encrypt(plain), cipher);
    }
}

TEST(AesCbc, RefusesBadKeysAndCipherText) {
    const Bytes iv(16, 0);
    for (size_t length : {0, 8, 15, 17, 31, 33, 64}) EXPECT_THROW(AesCbc(Bytes(length, 1), iv), DataError) << length;
    // The 32 shows that a length good for a key is still refused for an IV, which has to be one
    // block of 16 bytes.
    for (size_t length : {0, 15, 17, 32}) EXPECT_THROW(AesCbc(Bytes(16, 1), Bytes(length, 0)), DataError) << length;

    const AesCbc aes(Bytes(32, 7), iv);
    const Bytes cipher = aes.Encrypt(AsBytes("a record of some length, two blocks"));
    // The text above is 35 bytes and pads to 48. None of these cuts is a non-zero multiple of 16,
    // so the length alone is enough to refuse them; 16 and 32 are left out because they would
    // still be whole blocks.
    for (size_t length : {0, 1, 15, 17, 47}) {
        const Bytes cut(cipher.begin(), cipher.begin() + static_cast<long>(std::min(length, cipher.size())));
        EXPECT_THROW(aes.Decrypt(cut), DataError) << length;
    }
    Bytes tampered = cipher;
    // The length stays at 48, so the change can show only in what the last block decrypts to. Key,
    // IV and text are fixed, which makes the outcome the same on each run.
    tampered.back() ^= 0x5A;
    EXPECT_THROW(aes.Decrypt(tampered), DataError);
    // A different key, with bytes of 8 instead of 7, also leaves the length valid and scrambles
    // the decrypted blocks.
    EXPECT_THROW(AesCbc(Bytes(32, 8), iv).Decrypt(cipher), DataError);
}

TEST(Digest, MatchesThePublishedVectors) {
    // FIPS 180-2, appendices B and C.
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes, with one marker byte and the 8-byte length, no longer fit in a 64-byte
    // block, so the padding has to run into a second one.
    EXPECT_EQ(ToHex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(Sha512("abc")),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(ToHex(Sha512("")),
              "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
              "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
    // RFC 1321, appendix A.5.
    const std::pair<const char*, const char*> md5[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto [text, digest] : md5) EXPECT_EQ(ToHex(Md5(text)), digest) << text;
    // The second argument asks for upper-case hex digits.
    EXPECT_EQ(ToHex(Md5("abc"), true), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(SecureRandom, GivesFreshBytes) {
    EXPECT_TRUE(SecureRandomBytes(0).empty());
    // Two equal draws of 32 bytes have a chance of 1 in 2^256, so the inequality can be asserted
    // outright.
    const Bytes a = SecureRandomBytes(32), b = SecureRandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

TEST(Base64, EncodesThePublishedVectors) {
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, text] : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), text);
        EXPECT_EQ(ToText(Base64Decode(text)), plain);
        // The URL form is derived by dropping the padding: "Zg==" becomes "Zg". That is enough
        // because these vectors contain neither '+' nor '/'.
        std::string url = text;
        while (!url.empty() && url.back() == '=') url.pop_back();
        EXPECT_EQ(Base64UrlEncode(AsBytes(plain)), url);
        EXPECT_EQ(ToText(Base64UrlDecode(url)), plain);
    }
    // The bits split into the six-bit values 62, 63, 62, 63, the two on which the alphabets
    // differ.
    const Bytes high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Base64Encode(high), "+/+/");
    EXPECT_EQ(Base64UrlEncode(high), "-_-_");
    EXPECT_EQ(Base64UrlDecode("-_-_"), high);
    EXPECT_EQ(Base64UrlDecode("+/+/"), high);  // the standard alphabet is read too
}

TEST(Base64, RefusesBadText) {
    // Among these, "Zh==" and "Zm9=" are well formed in length but have bits set beyond the last
    // whole byte: 'h' is 33, binary 100001, and its low four bits must be zero.
    const char* standard[] = {
        "Zg=",    "Zg",    "Z",     "Zg===", "====", "Z===", "=Zg=", "Zg==Zg==",
        "Zm9v\n", "Zm 9v", "Zm9v ", "Zm-9",  "Zm_9", "Zh==", "Zm9=", "Zm\xC3\xA9",
    };
    for (const char* text : standard) EXPECT_THROW(Base64Decode(text), DataError) << text;
    // A length of 4n+1 is refused; 4n+2 and 4n+3 are padded.
    EXPECT_THROW(Base64UrlDecode("Zm9vY"), DataError);
    EXPECT_EQ(ToText(Base64UrlDecode("Zm9vYg")), "foob");
    EXPECT_EQ(ToText(Base64UrlDecode("Zm9vYmE")), "fooba");
    for (const char* text : {"Zm9v!", "Zm9v Yg", "Zh", "Zm9=Yg"})
        EXPECT_THROW(Base64UrlDecode(text), DataError) << text;
}

}  // namespace
}  // namespace lf
