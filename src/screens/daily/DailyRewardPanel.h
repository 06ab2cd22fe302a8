#pragma once
// The daily gift: the seven days of the cycle, the check-in track with its four milestones, and one claim button
// that takes today's pack and every open milestone at once. It redraws itself when a new day begins while it is
// open, and tells analytics how long it stayed open.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "meta/daily/DailyRewardPack.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class DailyCheckinItem;
class DailyRewardConfig;
class DailyRewardItem;
class ObjectStateHandler;
class Text;
class UiImage;

class DailyRewardPanel : public Panel {
public:
    static constexpr int32_t CycleCells = 7;
    static constexpr int32_t CheckinItems = 4;

    const DailyRewardConfig* dailyRewardData = nullptr;
    std::vector<Ref<DailyRewardItem>> dailyRewardItems;
    std::vector<Ref<DailyCheckinItem>> checkInItems;
    Ref<ObjectStateHandler> buttonGroup;  // 0 something to claim, 2 nothing
    Ref<UiImage> checkInFill;
    Ref<Text> dayText;

    // The values that every event of the gift's screens carries first.
    static std::vector<TallyhubManager::TallyhubParam> FeatureValues();

    // Starts the gift on its first showing; `autoShow` when it opened by itself before a run.
    void SetUp(bool autoShow);
    void OnClaimRewardButtonClicked();
    void Close() override;
    void Refresh();
    void OnDayChange() { Refresh(); }

private:
    void Update() override;
    void RefreshButton();
    void MarkOpen(bool autoShow);

    double _nextRefresh = 0;  // unscaled seconds
    int32_t _shownDay = -1;
    bool _shownClaim = false;
    bool _featureOpen = false;
    bool _openedOnce = false;
    double _featureOpenedAt = 0;  // real seconds since start-up
    int32_t _openIndex = 0;
    std::string _placement, _openType;
};

// Opens the claim pop-up over the packs just granted, without waiting for it.
void ShowClaimedDailyPacks(std::vector<DailyRewardPack> packs);

// Creates the gift's panel and sets it up; null when it cannot be created.
Task<Ref<DailyRewardPanel>> OpenDailyRewardPanel(bool autoShow);

}  // namespace lf
