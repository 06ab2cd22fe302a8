// libFuzzer target: the whole game, started with remote values and played.
#include <cstddef>
#include <cstdint>

#include "fuzz/GameInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lf::fuzz::GameInputs game;
    game.PlayRemoteValues({data, size});
    return 0;
}
