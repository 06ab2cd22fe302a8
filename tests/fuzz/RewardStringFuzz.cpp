// libFuzzer target: the whole game, granting a reward string.
#include <cstddef>
#include <cstdint>

#include "fuzz/GameInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lf::fuzz::GameInputs game;
    game.GrantRewardString({data, size});
    return 0;
}
