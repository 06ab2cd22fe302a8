/*
 * Shows the amount and, on the claim button, pays it out about two seconds after the coins take
 * off: 1400 ms of flight, ten credits 50 ms apart, a last credit and 100 ms more. The button
 * handler only guards and starts Claim, which runs on detached. Label and payment both take their
 * number from TutorialCratePanel::Amount().
 */
#include "meta/tutorials/TutorialRewardShowPanel.h"

#include <chrono>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/rewards/RewardHandler.h"
#include "meta/tutorials/TutorialCratePanel.h"
#include "screens/PanelKeys.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "shell/audio/SoundManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

using std::chrono::milliseconds;

void Play(const AudioClipPtr& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(clip, 1.0f);
}

void Credit(int32_t coins) {
    RewardHandler::GrantReward(TutorialCratePanel::Source, TutorialCratePanel::Group, ResourceType::CoinToken, coins,
                               false);
}

}  // namespace

void TutorialRewardShowPanel::SetUp() {
    if (amountText) amountText->SetText(std::to_string(TutorialCratePanel::Amount()) + " <sprite=0>");
    Show();
    Play(congraSound);
}

void TutorialRewardShowPanel::OnClaimButtonClicked() {
    // A second tap must not start a second payout; nothing in this class clears the flag again.
    if (_claiming) return;
    _claiming = true;
    Claim().Forget();
}

Task<> TutorialRewardShowPanel::Claim() {
    const Ref<TutorialRewardShowPanel> self(this);
    _claiming = true;
    if (claimButton) claimButton->SetActive(false);
    const int32_t amount = TutorialCratePanel::Amount();
    // The overlay stays up after its flight; the next level start closes it with every other panel.
    if (PanelManager::Instance()) {
        if (Ref<ResourceCollectorPanel> overlay =
                co_await PanelManager::CreateAsync<ResourceCollectorPanel>(PanelKeys::ResourceCollect)) {
            overlay->Show();
            overlay->CollectCoin(BigInt(amount), ResourceCollectorPanel::CoinIcons, from, {}).Forget();
        }
    }
    // The flight is not awaited, so this wait alone sets the credits behind the coins.
    co_await Delay(milliseconds(1400));
    Play(claimSound);
    // Each instalment is credited even if the pop-up went meanwhile: the coins are owed from the record.
    for (int i = 0; i < Instalments; ++i) {
        // For 105 coins each of the ten steps credits 10 and the last credit is 5; for 7 coins the
        // steps credit 0 and the last one carries all 7.
        Credit(Per(amount));
        co_await Delay(milliseconds(50));
    }
    Credit(Rest(amount));
    co_await Delay(milliseconds(100));
    if (self) Close();
}

}  // namespace lf
