#pragma once
// A world for the ad and analytics services: the shell's world with the sound output started, progress facts
// that a test sets, a device memory it chooses, and a way to tap a button as a finger would.
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/ui/UiSystem.h"
#include "foundation/utils/Utility.h"
#include "game/shell/ShellWorld.h"
#include "services/analytics/IProgressTracker.h"
#include "services/analytics/ProgressManager.h"
#include "shell/audio/SoundManager.h"

namespace lf::test {

struct ProgressFacts : IProgressTracker {
    int32_t mainLevel = 0, level = 8, replayTotal = 5, replayLevel = 5, day = 3;
    bool ads = true;

    int32_t GetCurrentMainLevel() override { return mainLevel; }
    int32_t GetCurrentLevel() override { return level; }
    int32_t GetCurrentRound() override { return 1; }
    int32_t GetCurrentMode() override { return 0; }
    int32_t GetReplayCountTotal() override { return replayTotal; }
    int32_t GetReplayCountShowAd() override { return replayLevel; }
    void ResetReplayCountShowAd() override { replayLevel = 0; }
    int32_t GetCurrentDay() override { return day; }
    bool IsAd() override { return ads; }
};

class ServicesWorld : public ShellWorld {
public:
    ServicesWorld() {
        ProgressManager::Instance().Init(facts);
        SetMemory(4096);
        Task<> sound = SoundManager::Instance().Init();
        Run(0.1);
    }

    void SetMemory(int32_t megabytes) {
        Utility::SystemMemoryReport() = [megabytes] { return megabytes; };
    }

    // True when a button of that name was in reach and was tapped.
    bool Tap(const std::string& name) {
        for (const ReachableButton& button : UiSystem::Current().ReachableButtons()) {
            if (button.name != name) continue;
            engine->Pointer().Push({PointerEvent::Kind::Down, button.position});
            Run(HeadlessHost::kFrameSeconds);
            engine->Pointer().Push({PointerEvent::Kind::Up, button.position});
            Run(HeadlessHost::kFrameSeconds);
            return true;
        }
        return false;
    }

    bool InReach(const std::string& name) const {
        for (const ReachableButton& button : UiSystem::Current().ReachableButtons())
            if (button.name == name) return true;
        return false;
    }

    std::shared_ptr<ProgressFacts> facts = std::make_shared<ProgressFacts>();
};

}  // namespace lf::test
