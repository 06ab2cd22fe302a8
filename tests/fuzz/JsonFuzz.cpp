// libFuzzer target: DecodeJson.
#include <cstddef>
#include <cstdint>

#include "fuzz/Decoders.h"

// Passes each input unchanged to the JSON round-trip check, which traps on a mismatch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lf::fuzz::DecodeJson({data, size});
    return 0;
}
