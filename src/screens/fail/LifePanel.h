#pragma once
// The life pop-ups: a heart for each life the player could hold, filled while it is there, the refill of every
// life for coins, and one life for a rewarded video. The hearts follow the life manager while the pop-up is up.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class ImageStateHandler;
class Text;

class LifePanel : public Panel {
public:
    static constexpr const char* RefillReason = "refill_life";
    static constexpr const char* AdSource = "buy_1_life_reward";
    static constexpr int HeartThere = 1, HeartGone = 0;

    Ref<Text> refillPriceText;
    // One heart each, from the first life on.
    std::vector<Ref<ImageStateHandler>> imageStateHandlers;

    void SetUp();
    // Every heart below the current count is filled; the argument is what the life manager reports.
    void SetLife(int32_t amount);
    void OnRefillButtonClicked();
    void OnAdButtonClicked();

protected:
    // The "placement" of the offer's analytics.
    virtual const char* Placement() const = 0;
    virtual bool RefillSound() const = 0;
    // After lives were refilled or won.
    virtual void OnLivesGiven() { Close(); }

    void OnDisable() override;

private:
    Task<> WatchAd();

    bool _watching = false;  // a video is up: a second tap must not start another
};

}  // namespace lf
