// libFuzzer target: the whole game, started from a stored record and played.
#include <cstddef>
#include <cstdint>

#include "fuzz/GameInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lf::fuzz::GameInputs game;
    game.StartFromRecord({data, size});
    return 0;
}
