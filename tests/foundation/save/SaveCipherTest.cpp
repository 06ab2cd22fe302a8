/*
 * Checks the save ciphers and digests against results made elsewhere: a wallet text enciphered by
 * the openssl command, and known digests. The ciphers take their key and IV from the build
 * settings, so the openssl text matches only while those settings hold the pair it was made with.
 * The plain cipher reports bad input by throwing DataError, while the checked one returns an empty
 * optional when the digest part is missing or wrong.
 */
#include <gtest/gtest.h>

#include "engine/core/BuildSettings.h"
#include "engine/data/Bytes.h"
#include "foundation/save/AesCbcAlgorithm.h"
#include "foundation/save/AesCbcSha256Algorithm.h"
#include "foundation/save/EncryptionService.h"
#include "foundation/save/HashService.h"
#include "foundation/save/SaveCipherFixture.h"

namespace lf {
namespace {

TEST(SaveCipher, MatchesAnIndependentImplementationOfTheEnvelope) {
    AesCbcAlgorithm cipher(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV"));
    EXPECT_EQ(cipher.Decrypt(OpensslWalletText), WalletJson());
    // The IV is fixed, so enciphering is a function of the text alone.
    EXPECT_EQ(cipher.Encrypt(WalletJson()), OpensslWalletText);
}

TEST(SaveCipher, RefusesTextThatIsNotBase64OrDoesNotDecipher) {
    AesCbcAlgorithm cipher(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV"));
    // This key has the 32 characters AES-256 needs, so the constructor accepts it and the failure
    // comes from Decrypt. A wrong key can by chance leave valid padding, so the outcome belongs to
    // this exact key, IV and text.
    AesCbcAlgorithm otherKey("00000000000000000000000000000000", BuildSetting("SAVE_IV"));
    const std::string stored = cipher.Encrypt("{\"a\":1}");
    EXPECT_THROW(cipher.Decrypt("not base64!"), DataError);
    // The seven bytes of text pad to one 16-byte block, or 24 base64 characters. The 20 left after
    // the cut decode to 15 bytes.
    EXPECT_THROW(cipher.Decrypt(stored.substr(0, stored.size() - 4)), DataError);  // not whole blocks
    EXPECT_THROW(otherKey.Decrypt(stored), DataError);                             // bad padding
    EXPECT_THROW(AesCbcAlgorithm("short", "8275193046281739"), DataError);
}

TEST(SaveCipher, DropsALeadingByteOrderMark) {
    AesCbcAlgorithm cipher(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV"));
    // The brace also ends the last hex escape in the literal; a hex digit there would be read as
    // part of it.
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("\xEF\xBB\xBF{}")), "{}");
}

TEST(SaveCipher, CheckedVariantGivesTheTextOnlyWhenItsDigestMatches) {
    AesCbcSha256Algorithm cipher(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV"));
    const std::string stored = cipher.Encrypt("abc");
    // The stored form is the 64 hex digits of the plain text's SHA-256, a dot, then the cipher
    // text.
    ASSERT_EQ(stored.substr(0, 65), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad.");
    EXPECT_EQ(cipher.Decrypt(stored), "abc");

    std::string tampered = stored;
    // The first digit is 'b', so this surely changes the digest while the cipher part stays
    // intact.
    tampered[0] = 'c';
    EXPECT_EQ(cipher.Decrypt(tampered), std::nullopt);
    EXPECT_EQ(cipher.Decrypt(stored.substr(0, 64)), std::nullopt);  // no second part
    EXPECT_EQ(cipher.Decrypt(""), std::nullopt);
    EXPECT_EQ(cipher.Decrypt(".." + stored), "abc");  // empty parts are dropped
}

TEST(SaveCipher, ServiceMakesTheCipherOfEachType) {
    const std::string key = BuildSetting("SAVE_KEY"), iv = BuildSetting("SAVE_IV");
    auto plain = EncryptionService::CreateEncryptAlgorithm(EncryptionType::AES_CBC, key, iv);
    auto checked = EncryptionService::CreateEncryptAlgorithm(EncryptionType::AES_CBC_SHA_256, key, iv);
    ASSERT_TRUE(plain && checked);
    // Base64 has no dot, so a dot appears only in the checked form.
    EXPECT_EQ(plain->Encrypt("abc").find('.'), std::string::npos);
    EXPECT_EQ(checked->Decrypt(checked->Encrypt("abc")), "abc");
    EXPECT_EQ(EncryptionService::CreateEncryptAlgorithm(static_cast<EncryptionType>(7), key, iv), nullptr);
}

TEST(HashService, GivesTheStandardDigestsInLowerCaseHex) {
    struct Case {
        HashType type;
        const char* input;
        const char* digest;
    };
    const Case cases[] = {
        {HashType::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {HashType::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {HashType::MD5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {HashType::SHA_256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {HashType::SHA_256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {HashType::SHA_512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
         "80e"
         "2a9ac94fa54ca49f"},
        // The UTF-8 bytes of "é" (C3 A9).
        {HashType::MD5, "\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
    };
    HashService hashService;
    for (const Case& c : cases) EXPECT_EQ(hashService.Hash(c.type, c.input), c.digest) << c.input;
    // For an unknown type Hash throws, while CreateHashAlgorithm returns null and leaves the check
    // to its caller.
    EXPECT_THROW(hashService.Hash(static_cast<HashType>(3), "abc"), std::invalid_argument);
    EXPECT_EQ(HashService::CreateHashAlgorithm(static_cast<HashType>(3)), nullptr);
}

}  // namespace
}  // namespace lf
