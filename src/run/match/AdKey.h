#pragma once
// The interstitial placements that the end, fail and pause screens name when they ask for an ad.
namespace lf {

struct AdKey {
    static constexpr const char* REPLAY = "inter_replay_ingame";
    static constexpr const char* LOSE_REPLAY = "inter_lose_replay";
    static constexpr const char* PAUSE_HOME = "inter_pause_lose_home";
    static constexpr const char* ENDGAME_HOME = "inter_level_home";
    static constexpr const char* LOSE_HOME = "inter_lose_home";
    static constexpr const char* NEXT = "inter_level_completed";
};

}  // namespace lf
