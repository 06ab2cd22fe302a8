#pragma once
// The day's quests: claimable ones first, then those in progress, then those claimed, each with its progress
// and reward, and the countdown to the next quest day. A claim grants the quest's packs and shows them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DateTime.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class DailyQuestItem;
class StateHandler;
class Text;
struct DailyQuestDefinition;

class DailyQuestPanel : public Panel {
public:
    std::vector<Ref<DailyQuestItem>> questItems;
    Ref<Text> resetText;
    Ref<StateHandler> allTasksCompleteState;

    void SetUp();
    void Refresh();
    void Claim(int32_t index, DateTime period, const DailyQuestDefinition& definition);

    // The order in which the quests are listed: claimable, in progress, claimed; the configured order within.
    const std::vector<int32_t>& DisplayOrder() const { return _displayOrder; }
    // "Reset in 01:02:05"; hours may run past two digits.
    static std::string FormatCountdown(const std::string& prefix, int64_t seconds);

private:
    void Update() override;
    void OnDestroy() override;
    void DrawCountdown();
    void Unsubscribe();
    void OnLanguageChanged();

    std::string _resetLabel;
    std::string _resetPrefix = "Reset in";
    int64_t _lastSeconds = -1;
    double _nextCountdownRefresh = 0;  // unscaled seconds
    std::vector<int32_t> _displayOrder;
    bool _subscribed = false;
};

}  // namespace lf
