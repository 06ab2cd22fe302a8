/*
 * Plays the results of an endless run. SetUp has the milestone rewards granted at once but defers
 * showing their coins, then Update runs the sequence on unscaled time: the score counts up, the
 * milestone strip slides to the new total, and once flights and scales have settled the two
 * buttons grow in. Milestones that the strip reaches are queued and flown to the counter one at a
 * time, each flight revealing its coins. Taps are ignored until the buttons are fully in. Both
 * buttons leave through Replay, the ad button after paying out the run's coins again, and
 * OnDisable reveals whatever no flight has shown.
 */
#include "screens/results/EndGameEndlessPanel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SavePackage.h"
#include "level/obstacles/CoinFormat.h"
#include "meta/rewards/RewardHandler.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "screens/ScreenHelpers.h"
#include "screens/actions/ActionTrigger.h"
#include "screens/results/RewardEndlessSO.h"
#include "screens/results/RewardItemEndless.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "services/ads/AdManager.h"
#include "shell/audio/SoundManager.h"

namespace lf {
namespace {

constexpr float kScaleSmoothTime = 0.12f;
constexpr float kSnap = 0.0001f;

// Critically damped approach of `current` to `target`, as a spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The velocity is carried from call to call, and smoothTime must not be 0. The polynomial
    // below approximates exp(x), which keeps the decay between 0 and 1 for a positive step of any
    // length, so a long frame cannot make the spring swing out.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Tests for passing the target from either side: coming from below, an output above it; coming
    // from above, one at or below it. Both land exactly on the target and stop.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

float ScaleOf(const Ref<Text>& text) { return text ? text->Owner().Tf().LocalScale().x : 1.0f; }

}  // namespace

int64_t EndGameEndlessPanel::SecondsToReset() {
    const DateTime now = SaveClock::LocalNow();
    DateTime reset = now.Date().Add(TimeSpan::FromHours(ProgressData::EndlessDayStartHour));
    // With a start hour of 5, 04:00 counts to 05:00 today, while 05:00 sharp already counts to
    // tomorrow's reset instead of showing 0.
    if (!(reset > now)) reset = reset.AddDays(1);
    return std::max<int64_t>(0, static_cast<int64_t>(SaveClock::SecondsUntilLocal(reset)));
}

std::string EndGameEndlessPanel::ResetText(const std::string& label, int64_t secondsLeft) {
    const int64_t s = std::max<int64_t>(0, secondsLeft);
    // 3725 seconds read as 01:02:05, and a negative count as 00:00:00.
    return fmt::format("{} {:02}:{:02}:{:02}", label, s / 3600, s / 60 % 60, s % 60);
}

void EndGameEndlessPanel::SetUp() {
    _leavingPanel = false;
    SetShown(rectLock, false);
    if (animatorButtonReward) animatorButtonReward->SetEnabled(false);
    _runCoins = GameController::HasInstance() ? GameController::Instance().AmountCoin() : BigInt(0);
    _rewardAdBusy = _rewardAdClaimed = false;
    _animationPlaying = true;
    _nextRevealElapsed = 0;
    _resetInLabel = Localization::Current().Lookup("Reset in");
    if (MainController::HasInstance()) {
        const MainController& flow = MainController::Instance();
        _bestBeforeRun = flow.EndlessBestScoreBeforeRun();
        _lastScore = flow.EndlessLastScore();
        _totalBeforeResult = flow.EndlessTotalBeforeRunResult();
        _resultDayTicks = flow.EndlessResultDayTicks();
    }
    _scoreElapsed = 0;
    _scoreViewActive = false;
    ResetScoreTextScales();
    RefreshScoreView(0);

    ProgressData& progress = *SavePackage::Default().progressData;
    const int64_t total = progress.GetDailyEndlessScore();
    const std::vector<int32_t>& claimed = progress.claimedEndlessRewardDistances;
    _pendingRewardAnimations.clear();
    _rewardAnimationQueue.clear();
    // Only cells that have both a scene item and a milestone are used; without the asset there are
    // none.
    const size_t cells =
        rewardEndlessSO ? std::min(rewardItemEndlesses.size(), rewardEndlessSO->rewardEndlessDatas.size()) : 0;
    for (size_t i = 0; i < cells; ++i) {
        const RewardEndlessData& milestone = rewardEndlessSO->rewardEndlessDatas[i];
        // Gathered ahead of GrantDailyRewards, because the test looks for milestones that are not
        // claimed yet.
        if (milestone.distance <= total && std::ranges::find(claimed, milestone.distance) == claimed.end()) {
            _pendingRewardAnimations[i] = milestone.GetCoinReward();
            _unrevealedCoins += _pendingRewardAnimations[i];
        }
    }
    // Deferred before the grant, so that the coin counter does not run ahead of the flights.
    SavePackage::Default().resourceData->DeferCoinDisplay(_unrevealedCoins);
    if (rewardEndlessSO) rewardEndlessSO->GrantDailyRewards();

    if (rewardEndlessSO) {
        // If the day has changed since the result, start and target are the same and the strip has
        // no way to travel.
        _rewardStartX = rewardEndlessSO->GetProgressPosition(SameDay() ? _totalBeforeResult : total);
        _rewardTargetX = rewardEndlessSO->GetProgressPosition(total);
        for (size_t i = 0; i < cells; ++i) {
            rewardItemEndlesses[i]->SetData(rewardEndlessSO->rewardEndlessDatas[i]);
            static_cast<RectTransform&>(rewardItemEndlesses[i]->Owner().Tf())
                .SetAnchoredPosition({RewardEndlessSO::CellSpacing * static_cast<float>(i + 1), 0});
        }
    }
    // The score view is not active yet, so this lights the cells already reached but queues no
    // flight. Update queues them from its first frame on.
    SetRewardPosition(_rewardStartX);
    SetLabel(titleBestScore, "<sprite=3> " + Localization::Current().Lookup("Best Score"));
    Show();
    for (const Ref<RectTransform>& button : {buttonNext, buttonRewardAd})
        if (button) button->SetLocalScale(Vec3(0));
    _scoreViewActive = true;
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(confetiSound, 1.0f);
}

// False once the stored endless day is no longer the one this run was counted on. The total is
// then not _totalBeforeResult plus this run, and the views fall back to the stored daily score.
bool EndGameEndlessPanel::SameDay() const {
    return SavePackage::Default().progressData->endlessScoreDayTicks == _resultDayTicks;
}

void EndGameEndlessPanel::Update() {
    if (!_scoreViewActive) return;
    const float dt = Time::UnscaledDeltaTime();
    // Capped at the end of both phases, so the comparisons below can use >= and hold from then on.
    _scoreElapsed = std::min(_scoreElapsed + dt, ScoreAnimationDuration + RewardMoveDuration);
    // The count grows by half the score per second: a score of 300 reads 150 after 1 s. When the
    // phase ends the exact score is used, so rounding cannot leave it short.
    const int32_t shown = _scoreElapsed >= ScoreAnimationDuration
                              ? _lastScore
                              : static_cast<int32_t>(_scoreElapsed * static_cast<float>(_lastScore) * 0.5f);
    RefreshScoreView(shown);
    bool moving = false;
    if (SameDay()) {
        const float t = std::clamp(_scoreElapsed - ScoreAnimationDuration, 0.0f, 1.0f);
        // Cosine ease, slow at both ends: t = 0.25 gives about 0.15 and t = 0.5 gives 0.5.
        const float eased = (1 - std::cos(3.14159265f * t)) / 2;
        SetRewardPosition(_rewardStartX + (_rewardTargetX - _rewardStartX) * eased);
        const float scale = std::max(std::fabs(_rewardStartX), std::fabs(_rewardTargetX));
        const bool differ = std::fabs(_rewardTargetX - _rewardStartX) >
                            std::max(1e-6f * scale, 8 * std::numeric_limits<float>::epsilon());
        // The total is enlarged only while the strip really travels, not when start and target
        // agree within float tolerance.
        moving = t > 0 && t < 1 && rewardRect && differ;
    } else if (rewardEndlessSO) {
        SetRewardPosition(
            rewardEndlessSO->GetProgressPosition(SavePackage::Default().progressData->dailyEndlessScoreMeters));
    }
    AnimateTotalScoreScale(moving);
    if (_animationPlaying) {
        // The buttons hold back until the last flight is over and every scale is back at 1, and a
        // missing label counts as settled.
        const bool settled = !_collectingRewards && _scoreElapsed >= ScoreAnimationDuration + RewardMoveDuration &&
                             IsTextScaleReset(lastScoreText) && IsTextScaleReset(bestScoreText) &&
                             IsTextScaleReset(totalScoreText) &&
                             (!rectTotalScore || std::pow(rectTotalScore->LocalScale().x - 1, 2.0f) < 1e-10f);
        if (!settled) return;
        _animationPlaying = false;
    }
    if (_nextRevealElapsed < NextRevealDuration) {
        _nextRevealElapsed = std::min(_nextRevealElapsed + dt, NextRevealDuration);
        const float u = _nextRevealElapsed / NextRevealDuration - 1;
        // Ease with an overshoot: u runs from -1 to 0, so the scale starts at 0, is already about
        // 1.09 halfway and settles back to 1.
        const float scale = 1 + 2.70158f * u * u * u + 1.70158f * u * u;
        for (const Ref<RectTransform>& button : {buttonNext, buttonRewardAd})
            if (button) button->SetLocalScale(Vec3(scale, scale, 1));
        if (_nextRevealElapsed >= NextRevealDuration && animatorButtonReward) animatorButtonReward->SetEnabled(true);
    }
}

void EndGameEndlessPanel::RefreshScoreView(int32_t displayedScore) {
    if (rewardText) {
        // The share counted so far, in ten-thousandths, so that the BigInt product stays in whole
        // numbers. After 1 s it is 5000, and 1234 coins show as 617.
        const double f = std::nearbyint(std::clamp(_scoreElapsed * 0.5, 0.0, 1.0) * 10000.0);
        rewardText->SetText(Coin::FormatValue(_runCoins * BigInt(static_cast<int64_t>(f)) / BigInt(10000)) +
                            " <sprite=0>");
    }
    ProgressData& progress = *SavePackage::Default().progressData;
    // Brings the stored day up to date before SameDay and the daily score are read, as the day can
    // change while the panel is open.
    progress.RefreshEndlessScoreDay(SaveClock::LocalNow());
    SetLabel(lastScoreText, std::to_string(displayedScore));
    // The best score stands still until the count passes it, then climbs along.
    SetLabel(bestScoreText, std::to_string(std::max(displayedScore, _bestBeforeRun)));
    const bool sameDay = SameDay();
    SetLabel(totalScoreText,
             std::to_string(sameDay ? _totalBeforeResult + displayedScore : progress.dailyEndlessScoreMeters));
    const bool counting = _scoreViewActive && _lastScore > 0 && _scoreElapsed < ScoreAnimationDuration;
    AnimateTextScale(lastScoreText, counting);
    AnimateTextScale(totalScoreText, counting && sameDay);
    AnimateTextScale(bestScoreText, counting && displayedScore > _bestBeforeRun);
    SetLabel(resetTimeText, ResetText(_resetInLabel, SecondsToReset()));
}

void EndGameEndlessPanel::AnimateTextScale(const Ref<Text>& text, bool counting) {
    if (!text) return;
    const float target = counting ? CountingTextScale : 1.0f;
    const float step = TextScaleSpeed * Time::UnscaledDeltaTime();
    const float current = ScaleOf(text);
    // Moves by a fixed step per frame, and min and max stop it exactly on the target from either
    // side.
    const float next = current < target ? std::min(target, current + step) : std::max(target, current - step);
    text->Owner().Tf().SetLocalScale(Vec3(next, next, 1));
}

bool EndGameEndlessPanel::IsTextScaleReset(const Ref<Text>& text) {
    return !text || std::pow(ScaleOf(text) - 1, 2.0f) < 1e-10f;
}

void EndGameEndlessPanel::AnimateTotalScoreScale(bool moving) {
    if (!rectTotalScore) return;
    const float target = moving ? CountingTextScale : 1.0f;
    float scale = SmoothDamp(rectTotalScore->LocalScale().x, target, _totalScoreScaleVelocity, kScaleSmoothTime,
                             Time::UnscaledDeltaTime());
    // The spring slows down near its target. Snapping within 0.0001 gives exactly 1, which the
    // settled test in Update needs, as it accepts a gap of less than 0.00001.
    if (std::fabs(scale - target) < kSnap) {
        scale = target;
        _totalScoreScaleVelocity = 0;
    }
    rectTotalScore->SetLocalScale(Vec3(scale, scale, 1));
}

void EndGameEndlessPanel::ResetScoreTextScales() {
    for (const Ref<Text>& text : {lastScoreText, bestScoreText, totalScoreText})
        if (text) text->Owner().Tf().SetLocalScale(Vec3(1));
    if (rectTotalScore) rectTotalScore->SetLocalScale(Vec3(1));
    _totalScoreScaleVelocity = 0;
}

void EndGameEndlessPanel::SetRewardPosition(float x) {
    if (rewardRect) rewardRect->SetAnchoredPosition({-x, rewardRect->AnchoredPosition().y});
    for (size_t i = 0; i < rewardItemEndlesses.size(); ++i) {
        // Matches the placing in SetUp, where cell i sits at CellSpacing * (i + 1). With a spacing
        // of 100, x = 250 reaches the first two cells.
        const bool reached = x >= RewardEndlessSO::CellSpacing * static_cast<float>(i + 1);
        rewardItemEndlesses[i]->SetActive(reached);
        if (!reached || !_scoreViewActive || !_pendingRewardAnimations.contains(i)) continue;
        // This runs every frame, so an index still waiting in the queue would otherwise be added
        // again and again.
        if (std::ranges::find(_rewardAnimationQueue, i) == _rewardAnimationQueue.end())
            _rewardAnimationQueue.push_back(i);
    }
    // One collector at a time: while it runs, its loop also picks up indices queued later.
    if (!_rewardAnimationQueue.empty() && !_collectingRewards) CollectReachedRewards().Forget();
}

Task<> EndGameEndlessPanel::CollectReachedRewards() {
    _collectingRewards = true;
    while (!_rewardAnimationQueue.empty()) {
        const size_t index = _rewardAnimationQueue.front();
        _rewardAnimationQueue.pop_front();
        auto pending = _pendingRewardAnimations.find(index);
        if (pending == _pendingRewardAnimations.end()) continue;
        BigInt amount = pending->second;
        // Removed before the wait, because the index has left the queue and SetRewardPosition
        // would queue it again on the next frame.
        _pendingRewardAnimations.erase(pending);
        co_await ClaimBonusReward(coinRect, std::move(amount), false);
    }
    _collectingRewards = false;
}

Task<> EndGameEndlessPanel::ClaimBonusReward(Ref<RectTransform> from, BigInt amountCoin, bool adReward) {
    if (adReward) {
        RewardHandler::RaiseEarn(ResourceType::EndlessCoinToken, amountCoin, true, "ad_bonus_coin", "rewarded_ad",
                                 "coin_reward_endless");
        // Credited at once, not after the flight, so that a kill meanwhile cannot lose the coins.
        SavePackage::Default().resourceData->Add(ResourceType::EndlessCoinToken, amountCoin, "in_game");
    }
    co_await ResourceCollectorPanel::FlyToCounter(ResourceType::EndlessCoinToken, BigInt(10), 10, from);
    if (!adReward) {
        // OnDisable may have revealed the rest during the flight and set the count to 0. The cap
        // keeps the same coins from being revealed twice.
        const BigInt revealed = BigInt::Min(_unrevealedCoins, amountCoin);
        _unrevealedCoins -= revealed;
        SavePackage::Default().resourceData->RevealCoinDisplay(revealed);
    }
}

bool EndGameEndlessPanel::Blocked() const {
    return _animationPlaying || _nextRevealElapsed < NextRevealDuration || _rewardAdBusy || _leavingPanel;
}

void EndGameEndlessPanel::OnNextButtonClicked() {
    if (!Blocked()) Replay();
}

void EndGameEndlessPanel::Replay() {
    // Closing happens once, whichever button led here.
    if (_leavingPanel) return;
    _leavingPanel = true;
    SetShown(rectLock, true);
    using Key = ActionEvent::ParameterKey;
    ActionTrigger::Action(ActionType::Replay, {{Key::SEND_EVENT, true},
                                               {Key::SHOW_AD, true},
                                               {Key::LOSE_STATE, true},
                                               {Key::SOURCE, std::string(ReplaySource)}});
    Close();
}

void EndGameEndlessPanel::OnWatchADButtonClicked() {
    if (Blocked() || _rewardAdClaimed) return;
    WatchAd().Forget();
}

Task<> EndGameEndlessPanel::WatchAd() {
    // Blocks both buttons through Blocked while the video and the flight run.
    _rewardAdBusy = true;
    SetShown(rectLock, true);
    bool shown = false;
    try {
        if (AdManager::HasInstance())
            shown = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, "", AdSource, false, 0);
    } catch (const std::exception& error) {
        Log::Error("EndGameEndlessPanel: the video failed ({})", error.what());
        shown = false;
    }
    if (shown) {
        _rewardAdClaimed = true;
        co_await ClaimBonusReward(buttonRewardAd, _runCoins, true);
        Replay();
    }
    // Without a shown video the panel opens up again and the ad can be tried once more, since only
    // a shown one sets _rewardAdClaimed. When the panel is leaving, the lock stays up.
    _rewardAdBusy = false;
    if (!_leavingPanel) SetShown(rectLock, false);
}

void EndGameEndlessPanel::Close() {
    _animationPlaying = false;
    // Makes Update return at once, so the scales reset below are not changed again.
    _scoreViewActive = false;
    ResetScoreTextScales();
    Panel::Close();
}

void EndGameEndlessPanel::OnDisable() {
    if (PlayerDataManager::HasInstance() && PlayerDataManager::Instance().IsReady())
        SavePackage::Default().resourceData->RevealCoinDisplay(_unrevealedCoins);
    // Cleared even when the save is not ready, so that a flight still under way has nothing left
    // to reveal.
    _unrevealedCoins = BigInt(0);
}

}  // namespace lf
