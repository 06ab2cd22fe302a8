/*
 * Names the panels as constants for calls such as PanelManager::CreateAsync, where ActionReceiver
 * passes Setting, Pause and AdWarning together with the matching panel type. Each constant is a
 * plain character pointer, so == between two of them compares addresses; comparing the text needs
 * a string type or strcmp.
 */
#pragma once
// The keys of the panels that the game opens while it runs: "prefab-ui-" and the screen's name, compared
// exactly (the revenue pop-up's R is upper case, the third reward tutorial has an underscore).
namespace lf::PanelKeys {

inline constexpr const char* MainGame = "prefab-ui-maingame";
inline constexpr const char* Review = "prefab-ui-popup-review";
inline constexpr const char* UpRevenue = "prefab-ui-upRevenue";
inline constexpr const char* EndGame = "prefab-ui-popup-endgame";
inline constexpr const char* LevelFail = "prefab-ui-levelfail";
// Unlike EndGame, this key has no "popup-" part; whether a key has one cannot be derived from the
// constant's name.
inline constexpr const char* EndGameEndless = "prefab-ui-endgame-endless";
inline constexpr const char* TutorialRewardV3 = "prefab-ui-tutorial-reward_v3";
// This key is also the beginning of the V3 and Show keys, so a prefix match would confuse the
// three.
inline constexpr const char* TutorialReward = "prefab-ui-tutorial-reward";
inline constexpr const char* TutorialRewardShow = "prefab-ui-tutorial-reward-show";
inline constexpr const char* TutorialStart = "prefab-ui-tutorial-start";
inline constexpr const char* TutorialUnlockWeapon = "prefab-ui-tutorial-unlock-weapon";
inline constexpr const char* DailyQuest = "prefab-ui-dailyquest";
inline constexpr const char* DailyReward = "prefab-ui-dailyreward";
inline constexpr const char* ClaimDailyReward = "prefab-ui-popup-claim-daily-reward";
inline constexpr const char* ClaimReward = "prefab-ui-popup-claimreward";
inline constexpr const char* ResourceCollect = "prefab-ui-popup-resourcecollect";
inline constexpr const char* MoreLife = "prefab-ui-popup-morelife";
inline constexpr const char* LoseWarning = "prefab-ui-popup-losewarning";
inline constexpr const char* Pause = "prefab-ui-popup-pause";
inline constexpr const char* Setting = "prefab-ui-popup-setting";
inline constexpr const char* LocalizationSelect = "prefab-ui-popup-localization-select";
inline constexpr const char* AdWarning = "prefab-ui-ad-warning";
inline constexpr const char* QuickMessage = "prefab-ui-popup-quickmessage";
inline constexpr const char* NoInternet = "prefab-ui-popup-nointernet";

}  // namespace lf::PanelKeys
