#pragma once
// The result of an endless run: the distance counts up, the day's total and the best follow, the day's
// milestone track slides to the new total and each milestone reached for the first time today flies its endless
// coins to the counter; then Next goes on to the next run, or a video first pays the run's coins once more.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/data/BigInt.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Animator;
class RectTransform;
class RewardEndlessSO;
class RewardItemEndless;
class Text;

class EndGameEndlessPanel : public Panel {
public:
    static constexpr float ScoreAnimationDuration = 2;
    static constexpr float RewardMoveDuration = 1;
    static constexpr float CountingTextScale = 1.12f;
    static constexpr float TextScaleSpeed = 0.8f;
    static constexpr float NextRevealDuration = 0.4f;
    static constexpr const char* ReplaySource = "inter_lose_replay";
    static constexpr const char* AdSource = "bonus_coin_ads";

    AudioClipPtr confetiSound;
    Ref<Text> titleBestScore, bestScoreText, lastScoreText, totalScoreText, resetTimeText, rewardText;
    std::vector<Ref<RewardItemEndless>> rewardItemEndlesses;
    Ref<RectTransform> rewardRect;
    const RewardEndlessSO* rewardEndlessSO = nullptr;
    Ref<RectTransform> rectTotalScore, buttonNext, buttonRewardAd, coinRect;
    Ref<Animator> animatorButtonReward;
    Ref<SceneObject> rectLock;

    void SetUp();
    void OnNextButtonClicked();
    void OnWatchADButtonClicked();
    void Close() override;

    // "Reset in 07:04:09": the time to the next 05:00 local, whole hours, minutes and seconds.
    static std::string ResetText(const std::string& label, int64_t secondsLeft);
    // Real seconds to the next 05:00 of local time, when the endless day turns.
    static int64_t SecondsToReset();
    bool AnimationPlaying() const { return _animationPlaying; }

private:
    void Update() override;
    void OnDisable() override;
    void ResetScoreTextScales();
    void RefreshScoreView(int32_t displayedScore);
    void SetRewardPosition(float x);
    void AnimateTotalScoreScale(bool moving);
    void AnimateTextScale(const Ref<Text>& text, bool counting);
    static bool IsTextScaleReset(const Ref<Text>& text);
    bool SameDay() const;
    bool Blocked() const;
    Task<> CollectReachedRewards();
    Task<> ClaimBonusReward(Ref<RectTransform> from, BigInt amountCoin, bool adReward);
    Task<> WatchAd();
    void Replay();

    int32_t _bestBeforeRun = 0, _lastScore = 0;
    int64_t _totalBeforeResult = 0, _resultDayTicks = 0;
    float _scoreElapsed = 0;
    bool _scoreViewActive = false;
    std::string _resetInLabel;
    float _rewardStartX = 0, _rewardTargetX = 0;
    float _totalScoreScaleVelocity = 0;
    bool _animationPlaying = false;
    float _nextRevealElapsed = 0;
    BigInt _unrevealedCoins;
    BigInt _runCoins;
    bool _rewardAdBusy = false, _leavingPanel = false, _rewardAdClaimed = false, _collectingRewards = false;
    std::map<size_t, BigInt> _pendingRewardAnimations;
    std::deque<size_t> _rewardAnimationQueue;
};

}  // namespace lf
