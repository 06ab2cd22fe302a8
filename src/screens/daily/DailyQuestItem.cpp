/*
 * Fills one quest row from a definition and its progress, and passes a tap on the claim button
 * back to the panel that filled it. SetData keeps the panel, index, definition and period, so that
 * a later claim names the very quest that was on show. The text and reward are redrawn only when
 * the definition or period changes; the look, bar, count and buttons follow the progress at every
 * call.
 */
#include "screens/daily/DailyQuestItem.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/save/DailyQuestData.h"
#include "meta/quests/DailyQuestConfig.h"
#include "screens/ScreenHelpers.h"
#include "screens/daily/DailyQuestPanel.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {
namespace {

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes after the inserted text, so a value that itself contained the placeholder
    // could not loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string DailyQuestItem::QuestText(const DailyQuestDefinition& definition) {
    std::string text = Localization::Current().Lookup(definition.content);
    ReplaceAll(text, "{0}", std::to_string(definition.amountMax));
    ReplaceAll(text, "{1}", std::to_string(definition.requiredSoldiers));
    return text;
}

void DailyQuestItem::SetData(DailyQuestPanel& panel, int32_t index, const DailyQuestDefinition& definition,
                             const DailyQuestProgress& progress, DateTime period) {
    _panel = Ref<DailyQuestPanel>(panel);
    _index = index;
    // The definition is compared by address and its pointer is kept after the call, so it must
    // outlive the row's use of it.
    if (_definition != &definition || _period != period) {
        _definition = &definition;
        _period = period;
        SetLabel(contentText, QuestText(definition));
        DrawReward();
    }
    const float target = static_cast<float>(definition.amountMax);
    const bool complete = progress.amount >= target;
    // Claimed is tested before complete, because a claimed quest normally has its full amount as
    // well.
    if (bg) bg->SetState(progress.claimed ? ClaimedLook : complete ? CompleteLook : InProgressLook);
    // The bar stops at full: 45 of 30 gives 1.5, which is clamped to 1.
    if (fill) fill->fillAmount = std::clamp(progress.amount / target, 0.0f, 1.0f);
    // The cast drops the fraction, so 2.7 of 5 reads "2/5" while the bar stands at 0.54.
    SetLabel(progressText, complete ? Localization::Current().Lookup("Done!")
                                    : std::to_string(static_cast<int64_t>(progress.amount)) + "/" +
                                          std::to_string(definition.amountMax));
    // The three conditions exclude one another, so one of the black, claim and claimed buttons is
    // shown at a time.
    SetShown(blackButton, !complete && !progress.claimed);
    if (claimButton) {
        claimButton->Owner().SetActive(complete && !progress.claimed);
        claimButton->SetInteractable(complete && !progress.claimed);
    }
    SetShown(claimedButton, progress.claimed);
}

void DailyQuestItem::DrawReward() {
    // Only the first pack is drawn, although a claim grants the rewards of all of them.
    const DailyRewardPack* pack =
        _definition && !_definition->rewards.empty() ? &_definition->rewards.front() : nullptr;
    if (rewardIcon) {
        rewardIcon->SetSprite(pack ? pack->iconShow : nullptr);
        rewardIcon->Owner().SetActive(pack && pack->iconShow);
    }
    const bool isBanner = pack && pack->typeReward == TypeReward::Banner;
    SetShown(banner, isBanner);
    if (amountText) amountText->Owner().SetActive(pack && !isBanner);
    const std::string amount = pack ? pack->amountShow : std::string();
    SetLabel(amountText, amount);
    SetLabel(amountBannerText, amount);
}

void DailyQuestItem::OnClaimButtonClicked() {
    // The stored period goes along, so the claim is tied to the day this row was drawn for.
    if (_panel && _definition) _panel->Claim(_index, _period, *_definition);
}

}  // namespace lf
