#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/ClientInputs.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Lines of values that once got past the client's reader: each is refused or read, and nothing else happens.
TEST(KeptInputs, EventLinesAreReadOrRefused) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(LANEFIRE_FUZZ_INPUTS) / "event-json")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const Bytes input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(fuzz::ReadEventJson(input));
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace lf
