#pragma once
// What the records need to know from above the foundation; start-up fills these in. Empty hooks answer
// "level mode", "quests locked" and take no buff record.
#include <functional>

namespace lf {

class BuffData;

struct SaveHooks {
    std::function<bool()> isEndlessMode;
    std::function<bool()> areDailyQuestsUnlocked;  // the daily-quest manager exists and is unlocked
    std::function<void(BuffData&)> onBuffDataLoaded;

    // The hooks of the current world.
    static SaveHooks& Current();
    static bool IsEndlessMode();
};

}  // namespace lf
