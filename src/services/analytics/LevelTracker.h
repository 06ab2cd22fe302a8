#pragma once
// Reports level starts and ends to both analytics services; an endless run only reaches the app analytics.
#include "foundation/events/GameEvents.h"
#include "services/analytics/Tracker.h"

namespace lf {

class LevelTracker : public Tracker {
public:
    void Init() override;
    void Dispose() override;
    void Start() override {}

    void OnGameCreated(LevelCreatedEvent& event);
    void OnGameFinished(GameFinishEvent& event);

    ~LevelTracker() override { Dispose(); }
};

}  // namespace lf
