#pragma once
// The in-run progress bar: the level's progress to its end boss in percent, or the metres of an endless run,
// refreshed four times a second; after the end boss falls it stays at 100 %.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;
class UiImage;

class LevelProgressText : public Component {
public:
    static constexpr const char* PS = "%";
    static constexpr float RefreshSeconds = 0.25f;  // game time

    Ref<Text> progressText;
    Ref<UiImage> fill;

    // At every set-up of the main game panel.
    void Init();
    void SetProgress(int32_t percent);
    void OnWinGame();

    bool Ended() const { return _endgame; }

private:
    void Update() override;
    void OnDisable() override { StopFollowing(); }
    void StopFollowing();

    // Shared with the boss manager's level-end callback, which does nothing once this is cleared.
    std::shared_ptr<bool> _following;
    float _time = 0;
    bool _endgame = false;
};

}  // namespace lf
