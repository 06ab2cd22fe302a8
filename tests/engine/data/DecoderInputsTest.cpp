#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/Decoders.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Inputs that once found a fault in a decoder, or were written against one: each is refused or read, and
// nothing else happens.
TEST(DecoderInputs, KeptInputsAreReadOrRefused) {
    const std::pair<const char*, void (*)(ByteView)> decoders[] = {
        {"json", fuzz::DecodeJson},
        {"base64", fuzz::DecodeBase64},
        {"cipher", fuzz::DecodeCipher},
        {"gzip", fuzz::DecodeGzip},
    };
    for (auto [folder, decode] : decoders) {
        int count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(LANEFIRE_FUZZ_INPUTS) / folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const Bytes input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            SCOPED_TRACE(entry.path().string());
            EXPECT_NO_THROW(decode(input));
            ++count;
        }
        EXPECT_GT(count, 0) << folder;
    }
}

}  // namespace
}  // namespace lf
