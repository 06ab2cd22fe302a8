// libFuzzer target: the event client's reading of one line of values.
#include <cstddef>
#include <cstdint>

#include "fuzz/ClientInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lf::fuzz::ReadEventJson({data, size});
    return 0;
}
