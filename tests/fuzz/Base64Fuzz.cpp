// libFuzzer target: DecodeBase64.
#include <cstddef>
#include <cstdint>

#include "fuzz/Decoders.h"

// Passes each input unchanged to the Base64 round-trip check, which traps on a mismatch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lf::fuzz::DecodeBase64({data, size});
    return 0;
}
