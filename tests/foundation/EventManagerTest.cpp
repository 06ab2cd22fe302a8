/*
 * Checks the order in which EventManager calls its listeners, what happens when a listener raises,
 * subscribes or throws, and how ActionEvent looks up optional parameters. Probe listeners share
 * one log, so the order of its entries is the order of the calls. An event raised by value is
 * worked on as a copy, while one raised through a shared pointer carries the listeners' changes
 * back to the raiser.
 */
#include "foundation/events/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/GameEvents.h"

namespace lf {
namespace {

// log must be set before an event reaches OnFinish, OnWeapon or OnStart, which use it unchecked.
// The two flags make OnFinish raise or subscribe in the middle of a dispatch.
struct Probe : Object {
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool raiseInside = false;
    bool subscribeLate = false;
    Probe* late = nullptr;

    void OnFinish(GameFinishEvent& event) {
        // Logged before the increment, so the first listener shows the raiser's own value.
        log->push_back(name + ":finish:" + std::to_string(event.progress));
        event.progress += 1;  // seen by later listeners of this dispatch only
        if (raiseInside) EventManager::Raise(OnWeaponChange{3});
        if (subscribeLate && late) EventManager::SubscribeTo<GameFinishEvent>(late, &Probe::OnFinish);
    }
    void OnWeapon(OnWeaponChange& event) { log->push_back(name + ":weapon:" + std::to_string(event.weaponIndex)); }
    void OnThrow(GameFinishEvent&) { throw std::runtime_error("listener failed"); }
    void OnStart(StartLevelEvent& event) { event.levelSpawner = nullptr, log->push_back(name + ":start"); }
};

TEST(EventManager, DispatchesByPriorityThenOrderAndQueuesNestedRaises) {
    Engine engine;
    std::vector<std::string> log;
    Probe a, b, c;
    for (auto [probe, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
        probe->log = &log;
        probe->name = name;
    }
    a.raiseInside = true;
    EventManager::SubscribeTo<GameFinishEvent>(&a, &Probe::OnFinish);
    EventManager::SubscribeTo<GameFinishEvent>(&b, &Probe::OnFinish);
    // c subscribes last but has the highest priority, so it runs first. a and b share the default
    // and keep their order of subscription.
    EventManager::SubscribeTo<GameFinishEvent>(&c, &Probe::OnFinish, 5.0f);
    EventManager::SubscribeTo<OnWeaponChange>(&b, &Probe::OnWeapon);
    GameFinishEvent event;
    event.progress = 10;
    EventManager::Raise(event);
    EXPECT_EQ(event.progress, 10);  // the raiser's value is not changed
    // progress goes 10, 11, 12 through c, a and b. a raises the weapon event during its turn, yet
    // b's finish entry comes first, because a nested raise waits until the running dispatch is
    // over.
    EXPECT_EQ(log, (std::vector<std::string>{"c:finish:10", "a:finish:11", "b:finish:12", "b:weapon:3"}));
}

TEST(EventManager, AFailingListenerIsReportedAndTheOthersRun) {
    Engine engine;
    std::vector<std::string> log;
    Probe a, b;
    a.log = b.log = &log;
    b.name = "b";
    // a comes first at equal priority, so it throws before b has had its turn.
    EventManager::SubscribeTo<GameFinishEvent>(&a, &Probe::OnThrow);
    EventManager::SubscribeTo<GameFinishEvent>(&b, &Probe::OnFinish);
    // The test compares with this starting value, since the counter may not be at zero.
    const uint64_t failures = Failures::Count();
    EventManager::Raise(GameFinishEvent{});
    EXPECT_EQ(Failures::Count(), failures + 1);
    EXPECT_EQ(log.size(), 1u);
}

TEST(EventManager, UnsubscribeRemovesEveryRegistrationAndLateListenersFollowTheirPlace) {
    Engine engine;
    std::vector<std::string> log;
    Probe a, late;
    a.log = late.log = &log;
    a.name = "a";
    late.name = "late";
    EventManager::SubscribeTo<GameFinishEvent>(&a, &Probe::OnFinish);
    // The same object and method may be registered twice and would then be called twice; one
    // unsubscribe removes both.
    EventManager::SubscribeTo<GameFinishEvent>(&a, &Probe::OnFinish);
    EXPECT_EQ(EventManager::ListenerCount<GameFinishEvent>(), 2u);
    EventManager::UnsubscribeFrom<GameFinishEvent>(&a, &Probe::OnFinish);
    EXPECT_EQ(EventManager::ListenerCount<GameFinishEvent>(), 0u);
    // Only a has the flag set, so late adds no further listeners when it runs.
    a.subscribeLate = true;
    a.late = &late;
    EventManager::SubscribeTo<GameFinishEvent>(&a, &Probe::OnFinish);
    EventManager::Raise(GameFinishEvent{});
    // The late listener went after the running one, so it ran in the same dispatch.
    EXPECT_EQ(log, (std::vector<std::string>{"a:finish:0", "late:finish:1"}));
}

TEST(EventManager, SharedEventObjectsCarryWhatListenersWrite) {
    Engine engine;
    struct Writer : Object {
        int calls = 0;
        void OnPause(GamePauseEvent& event) {
            ++calls;
            // Flips the value instead of setting it, so a second call would undo the first and be
            // noticed.
            event.isPaused = !event.isPaused;
        }
    } writer;
    EventManager::SubscribeTo<GamePauseEvent>(&writer, &Writer::OnPause);
    auto event = std::make_shared<GamePauseEvent>();
    EventManager::Raise(event);
    EXPECT_TRUE(event->isPaused);
    EXPECT_EQ(writer.calls, 1);
}

TEST(ActionEvent, ParametersFallBackToTheirDefaults) {
    // No parameter map has been assigned, and each lookup returns the default it was given.
    ActionEvent none;
    EXPECT_TRUE(none.GetParam<bool>(ActionEvent::ParameterKey::SHOW_AD, true));
    EXPECT_EQ(none.GetParam<std::string>(ActionEvent::ParameterKey::SOURCE, ""), "");
    ActionEvent some;
    // The explicit std::string matters: a bare literal would be stored as a char pointer, and the
    // lookup as std::string would throw.
    some.parameters = std::make_shared<ActionEvent::Parameters>(
        ActionEvent::Parameters{{ActionEvent::ParameterKey::SOURCE, std::string("pause")}});
    EXPECT_EQ(some.GetParam<std::string>(ActionEvent::ParameterKey::SOURCE, ""), "pause");
    // The default covers a missing key only; a value of another type throws.
    EXPECT_THROW(some.GetParam<bool>(ActionEvent::ParameterKey::SOURCE, false), std::bad_any_cast);
}

}  // namespace
}  // namespace lf
