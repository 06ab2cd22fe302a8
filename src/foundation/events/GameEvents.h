#pragma once
// The event types of the game's bus. Events are small values; StartLevelEvent and GamePauseEvent are raised
// as shared objects so that listeners can write into them.
#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/BigInt.h"
#include "foundation/events/DefeatCause.h"
#include "foundation/events/IEvent.h"
#include "foundation/save/ResourceType.h"

namespace lf {

class LevelSpawner;

struct StartLevelEvent {
    static constexpr bool kIsEvent = true;
    Ref<LevelSpawner> levelSpawner;  // empty when raised; the level builder writes itself here
};

struct GamePauseEvent {
    static constexpr bool kIsEvent = true;
    bool isPaused = false;
};

struct GameStartEvent {
    static constexpr bool kIsEvent = true;
};

struct LevelCreatedEvent {
    static constexpr bool kIsEvent = true;
};

struct GameFinishEvent {
    static constexpr bool kIsEvent = true;
    bool result = false;
    DefeatCause cause = DefeatCause::Unknown;
    int32_t progress = 0;  // percent, 0 to 100
    bool fireEvent = false;
};

// A resource was earned. `addValue` is true when the amount is not yet in the wallet as the event is raised.
struct ResourceEarnEvent {
    static constexpr bool kIsEvent = true;
    ResourceType resourceType = ResourceType::CoinToken;
    BigInt value;
    int32_t level = 0;
    bool addValue = false;
    std::string source;
    std::string group;
    std::string placementDetail;
};

// A resource was spent; the amount, positive, has already left the wallet.
struct ResourceSpendEvent {
    static constexpr bool kIsEvent = true;
    ResourceType resourceType = ResourceType::CoinToken;
    int32_t level = 0;
    BigInt value;
    std::string spendOnItem;
    std::string placementDetail;
    std::string reason;
};

struct SetLockHomeEvent {
    static constexpr bool kIsEvent = true;
    bool active = false;
};

struct UpdateLifeEvent {
    static constexpr bool kIsEvent = true;
    bool activeLife = false;
};

struct OnWeaponChange {
    static constexpr bool kIsEvent = true;
    int32_t weaponIndex = 0;
};

struct OnUpdateInfoText {
    static constexpr bool kIsEvent = true;
    bool dps = false;  // true: damage per second changed; false: the soldier count changed
};

enum class ActionType : int32_t { Setting = 0, Pause = 1, AdOffer = 2, Home = 3, Replay = 4, Booster = 5, Revive = 6 };

struct ActionEvent {
    static constexpr bool kIsEvent = true;
    struct ParameterKey {
        static constexpr const char* SHOW_AD = "SHOW_AD";
        static constexpr const char* SEND_EVENT = "SEND_EVENT";
        static constexpr const char* SOURCE = "SOURCE";
        static constexpr const char* LOSE_STATE = "LOSE_STATE";
    };
    using Parameters = std::map<std::string, std::any>;

    ActionType actionType = ActionType::Setting;
    // Owned by the event, since the bus may queue it after its raiser went on; null without parameters.
    std::shared_ptr<const Parameters> parameters;

    // The default without parameters or without the key; else the stored value, which must be a T
    // (std::bad_any_cast otherwise).
    template <typename T>
    T GetParam(const std::string& key, T defaultValue) const {
        if (!parameters) return defaultValue;
        auto it = parameters->find(key);
        if (it == parameters->end()) return defaultValue;
        return std::any_cast<T>(it->second);
    }
};

}  // namespace lf
