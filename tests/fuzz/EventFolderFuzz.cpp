// libFuzzer target: the event client's queue folder as a crash or another program may have left it.
#include <cstddef>
#include <cstdint>

#include "fuzz/ClientInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lf::fuzz::QueueFolderInput folder;
    folder.Read({data, size});
    return 0;
}
