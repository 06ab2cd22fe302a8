/*
 * Checks the order in which one engine frame runs component hooks, engine systems, waiting tasks,
 * delayed calls and destruction. Recording components and systems append a line to the shared
 * g_calls log, and the tests compare that log with the expected sequence. The fixture empties the
 * log before each test and owns the engine, which outlives the test body's locals. Objects are
 * made through static calls that take no engine, so one has to exist first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DelayedCall.h"
#include "engine/core/Failures.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string id;
    bool deactivateInAwake = false;

    void Awake() override {
        g_calls.push_back(id + ".Awake");
        // Runs in the middle of activation, so the object is already inactive again when OnEnable
        // would be due.
        if (deactivateInAwake) Owner().SetActive(false);
    }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Fails on each visit, to show that one component's exception stops neither its neighbours nor the
// frame.
class Thrower : public Component {
    void Update() override { throw std::runtime_error("boom"); }
};

class Plain : public Component {};

// Writes down every hook of the frame, and destroys its object in its late update.
class FullRecorder : public Component {
public:
    void Start() override { g_calls.push_back("Start"); }
    void FixedUpdate() override { g_calls.push_back("FixedUpdate"); }
    void Update() override { g_calls.push_back("Update"); }
    void LateUpdate() override {
        g_calls.push_back("LateUpdate");
        // Destroying here lets the log show how late destruction happens: OnDestroy is expected
        // only after drawing.
        SceneObject::Destroy(&Owner());
    }
    void OnDestroy() override { g_calls.push_back("OnDestroy"); }
};

class StepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class SystemRecorder : public EngineSystem {
    void OnFrameStart() override { g_calls.push_back("system.FrameStart"); }
    void OnPhysicsStep() override { g_calls.push_back("system.PhysicsStep"); }
    void OnPhysicsDone() override { g_calls.push_back("system.PhysicsDone"); }
    void OnTasksPhase() override { g_calls.push_back("system.TasksPhase"); }
    void OnLayout() override { g_calls.push_back("system.Layout"); }
    void OnDraw() override { g_calls.push_back("system.Draw"); }
    void OnFrameEnd() override { g_calls.push_back("system.FrameEnd"); }
};

// The first stretch runs when the task is called; the log line is written when a later frame
// resumes it.
Task<> RecordNextFrame() {
    co_await NextFrame();
    g_calls.push_back("task");
}

class EngineFrame : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Engine engine{7};
};

TEST_F(EngineFrame, ActivationRunsCreationAndEnableHooksBeforeReturning) {
    SceneObject& object = SceneObject::Create("a");
    object.Add<Recorder>().id = "a";  // Awake ran before the id was set: it is added to an active object
    // Drops the lines that the first recorder logged under its empty id.
    g_calls.clear();
    SceneObject& inactive = SceneObject::Create("b");
    inactive.SetActive(false);
    // On an inactive object Awake waits, which leaves time to set the id that the hooks will log.
    inactive.Add<Recorder>().id = "b";
    EXPECT_TRUE(g_calls.empty());
    inactive.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
}

TEST_F(EngineFrame, PhasesRunInOrderAndStartComesFirst) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    object.Add<Recorder>().id = "a";
    object.SetActive(true);
    // Activation has just logged Awake and OnEnable; only the frame's own calls should remain.
    g_calls.clear();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineFrame, RunsItsPhasesInOrder) {
    SystemRecorder system;
    engine.AddSystem(&system);
    SceneObject::Create("a").Add<FullRecorder>();
    Task<> task = RecordNextFrame();
    DelayedCall call;
    call.Schedule(0s, Clock::Scaled, [] { g_calls.push_back("delayed call"); });
    // A frame of 0.02 s holds exactly one fixed step, so FixedUpdate and PhysicsStep appear once
    // each.
    engine.Frame(0.02);
    const std::vector<std::string> expected = {
        "system.FrameStart",  "Start",           "FixedUpdate",   "system.PhysicsStep",
        "system.PhysicsDone", "Update",          "task",          "delayed call",
        "system.TasksPhase",  "LateUpdate",      "system.Layout", "system.Draw",
        "OnDestroy",          "system.FrameEnd",
    };
    EXPECT_EQ(g_calls, expected);
    // The system is a local while the engine belongs to the fixture, so it must be taken out
    // before the test body ends.
    engine.RemoveSystem(&system);
}

// A system that brings others in while the frame visits it, as the world's first tween does from a contact.
class JoiningSystem : public EngineSystem {
public:
    // Held by pointer so that the addresses given to the engine stay valid while this vector
    // grows.
    std::vector<std::unique_ptr<SystemRecorder>> joined;

private:
    void OnPhysicsStep() override {
        for (int i = 0; i < 8; ++i) Engine::Current().AddSystem(joined.emplace_back(new SystemRecorder()).get());
    }
};

TEST_F(EngineFrame, ASystemThatJoinsDuringAPhaseIsVisitedFromThatPhaseOn) {
    JoiningSystem system;
    engine.AddSystem(&system);
    engine.Frame(0.02);
    // The joining system logs nothing itself, so the log opens with the eight newcomers' physics
    // step. They get no FrameStart, as that phase had passed, but they do get the rest of the same
    // frame, down to FrameEnd.
    const std::vector<std::string> expected(8, "system.PhysicsStep");
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 8), expected);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "system.FrameEnd"), 8);
    for (auto& joined : system.joined) engine.RemoveSystem(joined.get());
    engine.RemoveSystem(&system);
}

TEST_F(EngineFrame, ALongFrameCountsAsAThirdOfASecondOfGameTime) {
    auto& counter = SceneObject::Create("a").Add<StepCounter>();
    // The 2 s frame is cut to 1/3 s of scaled time while the unscaled clock takes all of it.
    // 0.3333 / 0.02 = 16.67, so 16 whole steps run.
    engine.Frame(2.0);
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3, 1e-6f);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-9);
    EXPECT_EQ(counter.steps, 16);  // steps of 0.02 s in a third of a second
}

TEST_F(EngineFrame, AHookMayDeactivateItsOwnObject) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    auto& recorder = object.Add<Recorder>();
    recorder.id = "a";
    recorder.deactivateInAwake = true;
    object.SetActive(true);
    EXPECT_FALSE(object.ActiveInHierarchy());
    // No OnEnable, and no OnDisable either, since the component was not enabled when its object
    // went inactive.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake"}));
}

TEST_F(EngineFrame, DestructionTakesEffectAtTheEndOfTheFrame) {
    SceneObject& object = SceneObject::Create("a");
    SceneObject& child = SceneObject::Create("child", &object.Tf());
    Ref<SceneObject> ref(child);
    SceneObject::Destroy(&object);
    // Destroy only marks the object; references hold until the frame runs.
    EXPECT_TRUE(ref);
    const size_t before = engine.LiveObjectCount();
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), NullRefError);
    // Two fewer: the child goes with its parent, though only the parent was destroyed.
    EXPECT_EQ(engine.LiveObjectCount(), before - 2);
}

TEST_F(EngineFrame, AFailingUpdateIsCountedAndTheFrameGoesOn) {
    SceneObject& object = SceneObject::Create("a");
    object.Add<Thrower>();
    // Switched off only so that the recorder can get its id before its hooks run. The thrower
    // comes first on the object, so the recorder's Update has to run after the failure.
    object.SetActive(false);
    object.Add<Recorder>().id = "r";
    object.SetActive(true);
    g_calls.clear();
    const uint64_t failures = Failures::Count();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(Failures::Count(), failures + 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(EngineFrame, OnlyComponentsWithAHookAreVisited) {
    EXPECT_EQ(HookMaskOf<Plain>(), 0u);
    EXPECT_EQ(HookMaskOf<Thrower>(), hook::Update);
    // The mask is narrowed to the three frame hooks, because the recorder overrides others as
    // well.
    EXPECT_EQ(HookMaskOf<Recorder>() & (hook::Start | hook::Update | hook::LateUpdate),
              hook::Start | hook::Update | hook::LateUpdate);
}

TEST_F(EngineFrame, SceneActivationReplacesThePreviousSceneButKeepsMarkedRoots) {
    Engine::RegisterScene("Test.Two", [](Scene&) { SceneObject::Create("two").Add<Recorder>().id = "two"; });
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossLoads();
    Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> goneRef(SceneObject::Create("gone"));
    Scene& scene = engine.LoadScene("Test.Two");
    EXPECT_TRUE(g_calls.empty());  // loaded, not activated
    engine.ActivateScene(scene);
    // No frame has run: activating the scene runs the new objects' hooks and removes the old
    // scene's unmarked roots before it returns.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"two.Awake", "two.OnEnable"}));
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
}

TEST_F(EngineFrame, TransformsComposeWithTheirParents) {
    SceneObject& parent = SceneObject::Create("p");
    SceneObject& child = SceneObject::Create("c", &parent.Tf());
    parent.Tf().SetLocalPosition({1, 0, 0});
    parent.Tf().SetLocalEulerAngles({0, 90, 0});
    child.Tf().SetLocalPosition({0, 0, 2});
    // The parent's quarter turn about y carries the child's local (0, 0, 2) onto +x, so the world
    // position is 1 + 2 = 3 in x and 0 in z.
    const Vec3 world = child.Tf().Position();
    EXPECT_NEAR(world.x, 3.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    // Passing true keeps the world position, so with no parent the local x becomes 3.
    child.Tf().SetParent(nullptr, true);
    EXPECT_NEAR(child.Tf().LocalPosition().x, 3.0f, 1e-5f);
    EXPECT_EQ(parent.Tf().Find("c"), nullptr);
}

}  // namespace
}  // namespace lf
