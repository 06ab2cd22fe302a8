/*
 * Supplies what the placements share: the block window, the simulated show and the delayed reload.
 * BlockAd moves the time that CanShowAd compares with. The two waiting routines hold a copy of the
 * alive flag, since the placement may be deleted before they resume.
 */
#include "services/ads/AdPlacement.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "shell/audio/SoundManager.h"

namespace lf {

AdPlacement::AdPlacement(PlacementType type, const lf::AdConfig& config, std::string placementId)
    : _placementType(type), _config(config), _placementID(std::move(placementId)) {
    Log::Info("CREATE PLACEMENT {}", PlacementTypeName(type));
}

float AdPlacement::GameTime() { return static_cast<float>(Time::TimeSinceStart()); }

void AdPlacement::PauseAllAudio(bool paused) {
    if (!SoundManager::HasInstance()) return;
    if (AudioDevice* output = SoundManager::Instance().Output()) output->SetPaused(paused);
}

// The limit is inclusive and starts at 0, so a placement that was never blocked passes.
bool AdPlacement::CanShowAd(const std::string& source) {
    (void)source;
    const float now = GameTime();
    Log::Info("{} CHECK NEXT VALID TIME {} >= {}", PlacementTypeName(_placementType), now, _nextValidShowTime);
    return now >= _nextValidShowTime;
}

// The default for placements that cannot show: it answers false without waiting.
Task<bool> AdPlacement::Show(std::string placement, std::string source) {
    (void)placement, (void)source;
    co_return false;
}

Task<bool> AdPlacement::ShowSimulatedAd(std::string source) {
    std::shared_ptr<bool> alive = AliveFlag();
    co_await Delay(1000ms);
    Log::Info("SHOW FAKE AD {}", source.empty() ? "NULL" : source);
    if (*alive) _lastShowTime = GameTime();  // low memory may have removed the placement meanwhile
    co_return true;
}

namespace {

// The pointer may dangle after the wait, so the flag, held by value, has to be read first.
Task<> LoadLater(Seconds delay, std::shared_ptr<bool> alive, AdPlacement* placement) {
    co_await Delay(delay);
    if (*alive) placement->Load("");
}

}  // namespace

// Calls are not merged: each one starts its own wait and its own load.
void AdPlacement::ReloadAfter(Seconds delay) { LoadLater(delay, AliveFlag(), this).Forget(); }

void AdPlacement::BlockAd(Seconds span) {
    // At game time 100 a span of 30 sets 130, so a show is refused at 129 and allowed at 130.
    _nextValidShowTime = GameTime() + static_cast<float>(span.count());
    Log::Info("{} BLOCKAD for {}s => {}", PlacementTypeName(_placementType), span.count(), _nextValidShowTime);
}

}  // namespace lf
