/*
 * Checks that GzipCompress and GzipDecompress undo each other, that damaged input throws
 * DataError, and that output is held to a size limit. Most tests use the repetitive text from
 * Document.
 */
#include "engine/data/Gzip.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace lf {
namespace {

std::string Document() {
    std::string text = "{\"mapData\":{\"gateDatas\":[";
    for (int i = 0; i < 200; ++i)
        text += "{\"pos\":{\"x\":" + std::to_string(i % 3) + ",\"z\":" + std::to_string(i * 7) + "}},";
    return text + "{}]}}";
}

TEST(Gzip, RoundTripsAtEveryLevel) {
    // The fixed seed gives the same noise on each run. Noise hardly compresses, so it covers
    // output that is no smaller than its input.
    std::mt19937 random(3);
    Bytes noise(5000);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    const Bytes inputs[] = {Bytes(), ToBytes("a"), ToBytes(Document()), noise};
    for (const Bytes& input : inputs) {
        for (int level : {0, GzipFastest, GzipDefaultLevel, GzipBestCompression}) {
            const Bytes packed = GzipCompress(input, level);
            // A gzip header takes 10 bytes and the trailer 8, even around empty data.
            ASSERT_GE(packed.size(), 18u);
            EXPECT_EQ(packed[0], 0x1F);
            EXPECT_EQ(packed[1], 0x8B);
            EXPECT_EQ(packed[2], 8);  // deflate
            EXPECT_EQ(GzipDecompress(packed), input) << input.size() << " at level " << level;
        }
    }
    const Bytes document = ToBytes(Document());
    EXPECT_LT(GzipCompress(document, GzipBestCompression).size(), document.size() / 5);
    EXPECT_THROW(GzipCompress(document, 10), DataError);
    EXPECT_THROW(GzipCompress(document, -2), DataError);
}

TEST(Gzip, RefusesTruncatedCorruptAndForeignInput) {
    const Bytes packed = GzipCompress(ToBytes(Document()), GzipBestCompression);
    for (size_t length = 0; length < packed.size(); ++length)
        EXPECT_THROW(GzipDecompress(ByteView(packed).first(length)), DataError) << "cut at " << length;
    // A flipped bit in the deflate data, the check sum or the length trailer.
    for (size_t at : {packed.size() / 2, packed.size() - 6, packed.size() - 2}) {
        Bytes corrupt = packed;
        corrupt[at] ^= 0x10;
        EXPECT_THROW(GzipDecompress(corrupt), DataError) << "flipped at " << at;
    }
    Bytes trailing = packed;
    trailing.push_back(0);
    EXPECT_THROW(GzipDecompress(trailing), DataError);
    EXPECT_THROW(GzipDecompress(ToBytes(Document())), DataError);
}

TEST(Gzip, StopsADocumentThatInflatesPastTheLimit) {
    // 17 MiB of zeros pack into some 17 KiB.
    const Bytes zeros(17 * 1024 * 1024, 0);
    const Bytes bomb = GzipCompress(zeros, GzipBestCompression);
    ASSERT_LT(bomb.size(), 64u * 1024);
    // Without a second argument the default limit applies, which is below 17 MiB.
    EXPECT_THROW(GzipDecompress(bomb), DataError);
    EXPECT_THROW(GzipDecompress(bomb, zeros.size() - 1), DataError);
    // The limit is inclusive: output of exactly that size passes, and one byte less above is
    // refused.
    EXPECT_EQ(GzipDecompress(bomb, zeros.size()).size(), zeros.size());
}

}  // namespace
}  // namespace lf
