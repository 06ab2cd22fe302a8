#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <set>
#include <string>
#include <vector>

namespace lf {
namespace {

constexpr double kStep = 0.02;

// Writes down the trigger hooks its object hears, as "enter Name" and "stay Name" of the other collider's object.
class ContactLog : public Component {
public:
    std::vector<std::string>* log = nullptr;
    bool switchOffOnEnter = false;
    std::vector<SceneObject*> alsoSwitchOff;

    void OnTriggerEnter(Collider& other) override {
        log->push_back(Owner().Name() + " enter " + other.Owner().Name());
        if (!switchOffOnEnter) return;
        Owner().SetActive(false);
        for (SceneObject* object : alsoSwitchOff) object->SetActive(false);
    }
    void OnTriggerStay(Collider& other) override { log->push_back(Owner().Name() + " stay " + other.Owner().Name()); }
};

// Carries its object toward -z in every update, as the track's movers carry lane content.
class Mover : public Component {
public:
    float speed = 10.0f;
    void Update() override { Tf().Translate({0, 0, -speed * Time::DeltaTime()}); }
};

class PhysicsComponents : public ::testing::Test {
protected:
    Engine engine{7};

    SceneObject& Squad() {
        SceneObject& squad = SceneObject::Create("Squad");
        squad.Add<Body>();
        SceneObject& front = SceneObject::Create("Front", &squad.Tf());
        front.SetTag("MainPlayer");
        front.Add<SphereCollider>().SetRadius(0.5f);
        return squad;
    }
    SceneObject& Gate(const std::string& name, Vec3 position, Vec3 size) {
        SceneObject& gate = SceneObject::Create(name);
        gate.Tf().SetPosition(position);
        auto& box = gate.Add<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        return gate;
    }
};

TEST_F(PhysicsComponents, BothObjectsHearATriggerEnterThenStayUntilTheyPart) {
    std::vector<std::string> log;
    SceneObject& squad = Squad();
    SceneObject& front = squad.Tf().Child(0).Owner();
    front.Add<ContactLog>().log = &log;
    SceneObject& gate = Gate("Gate", {0, 0, 1.1f}, {12, 2, 0.2f});
    gate.Add<ContactLog>().log = &log;
    gate.Add<Mover>();
    // At 10 m/s the gate covers 0.2 m per step: it touches the sphere at z 0.5, 0.3 ... -0.5, six steps.
    for (int i = 0; i < 12; ++i) engine.Frame(kStep);
    ASSERT_EQ(log.size(), 12u);
    for (size_t i = 0; i < log.size(); i += 2) {
        // Each step tells both sides of the pair, in no promised order.
        const std::string kind = i == 0 ? "enter" : "stay";
        const std::set<std::string> step = {log[i], log[i + 1]};
        EXPECT_EQ(step, (std::set<std::string>{"Gate " + kind + " Front", "Front " + kind + " Gate"})) << i / 2;
    }
}

TEST_F(PhysicsComponents, ASideSwitchedOffByAContactHearsNoMoreInThatStep) {
    // Two sides of one gate, both touched in the same step: the first to hear the squad takes the gate away.
    std::vector<std::string> log;
    Squad();
    SceneObject& left = Gate("Left", {-0.3f, 0, 0}, {0.5f, 2, 0.2f});
    SceneObject& right = Gate("Right", {0.3f, 0, 0}, {0.5f, 2, 0.2f});
    for (auto [side, other] : {std::pair{&left, &right}, std::pair{&right, &left}}) {
        auto& hook = side->Add<ContactLog>();
        hook.log = &log;
        hook.switchOffOnEnter = true;
        hook.alsoSwitchOff = {other};
    }
    engine.Frame(kStep);
    engine.Frame(kStep);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0] == "Left enter Front" || log[0] == "Right enter Front") << log[0];
}

// Moves its body one metre along x in every physics step.
class Stepper : public Component {
public:
    void FixedUpdate() override { Get<Body>()->MovePosition(Get<Body>()->Position() + Vec3(1, 0, 0)); }
};

// What the updates see of the body: its transform and its own position.
class PoseLog : public Component {
public:
    std::vector<float> shown, physics;
    void Update() override {
        shown.push_back(Tf().Position().x);
        physics.push_back(Get<Body>()->Position().x);
    }
};

TEST_F(PhysicsComponents, ABodyMovesInTheStepAndIsShownBetweenSteps) {
    for (bool interpolates : {true, false}) {
        SceneObject& object = SceneObject::Create("Body");
        object.Add<Body>().SetInterpolates(interpolates);
        object.Add<Stepper>();
        auto& poses = object.Add<PoseLog>();
        // Frames of half a step: a step falls in every second frame.
        for (int i = 0; i < 6; ++i) engine.Frame(kStep / 2);
        const std::vector<float> physics = {0, 1, 1, 2, 2, 3};
        const std::vector<float> shown = interpolates ? std::vector<float>{0, 0, 0.5f, 1, 1.5f, 2} : physics;
        for (size_t i = 0; i < physics.size(); ++i) {
            EXPECT_NEAR(poses.physics[i], physics[i], 1e-4f) << "frame " << i << (interpolates ? " interpolated" : "");
            EXPECT_NEAR(poses.shown[i], shown[i], 1e-4f) << "frame " << i << (interpolates ? " interpolated" : "");
        }
        SceneObject::Destroy(&object);
        engine.Frame(0);
    }
}

TEST_F(PhysicsComponents, InterpolationGoesOnAfterAFrameThatDroppedSteps) {
    SceneObject& object = SceneObject::Create("Body");
    object.Add<Body>().SetInterpolates(true);
    object.Add<Stepper>();
    auto& poses = object.Add<PoseLog>();
    // A second of game time in one frame: 20 steps run, the other 30 are dropped.
    Time::SetTimeScale(3);
    engine.Frame(1.0 / 3);
    Time::SetTimeScale(1);
    for (int i = 0; i < 4; ++i) engine.Frame(kStep / 2);
    const std::vector<float> physics = {20, 20, 21, 21, 22};
    const std::vector<float> shown = {19, 19.5f, 20, 20.5f, 21};
    ASSERT_EQ(poses.shown.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(poses.physics[i], physics[i], 1e-4f) << "frame " << i;
        EXPECT_NEAR(poses.shown[i], shown[i], 1e-4f) << "frame " << i;
    }
}

TEST_F(PhysicsComponents, PuttingTheTransformSomewhereIsAJumpNotAMotion) {
    SceneObject& object = SceneObject::Create("Body");
    Body& body = object.Add<Body>();
    body.SetInterpolates(true);
    body.MovePosition({4, 0, 0});
    engine.Frame(kStep);
    engine.Frame(kStep);
    EXPECT_NEAR(object.Tf().Position().x, 4.0f, 1e-5f);
    object.Tf().SetPosition({0, 0, 0});
    EXPECT_EQ(body.Position(), Vec3(0.0f));
    engine.Frame(kStep);
    EXPECT_EQ(object.Tf().Position(), Vec3(0.0f));
}

TEST_F(PhysicsComponents, CollidersFindTheirBodyAndFollowTheirObjectsLayer) {
    SceneObject& squad = Squad();
    SceneObject& loose = SceneObject::Create("Soldier");
    auto& capsule = loose.Add<CapsuleCollider>();
    EXPECT_EQ(squad.Tf().Child(0).Owner().Get<SphereCollider>()->AttachedBody(), squad.Get<Body>());
    EXPECT_EQ(capsule.AttachedBody(), nullptr);
    // A pooled soldier put under the squad comes under its body by the next step.
    loose.Tf().SetParent(&squad.Tf());
    engine.Frame(kStep);
    EXPECT_EQ(capsule.AttachedBody(), squad.Get<Body>());
    squad.Get<Body>()->SetEnabled(false);
    EXPECT_EQ(capsule.AttachedBody(), nullptr);

    loose.SetLayer(6);
    engine.Frame(kStep);
    Collider* found[4];
    EXPECT_EQ(Physics::OverlapSphere({0, 0.3f, 0}, 0.1f, 1u << 6, TriggerInteraction::Collide, found), 1);
    EXPECT_EQ(found[0], &capsule);
    EXPECT_EQ(Physics::OverlapSphere({0, 0.3f, 0}, 0.1f, 1u << 0, TriggerInteraction::Collide, found), 1);
    EXPECT_EQ(found[0], squad.Tf().Child(0).Owner().Get<SphereCollider>());
}

TEST_F(PhysicsComponents, CastsAnswerWithCollidersThatStillExist) {
    SceneObject& enemy = SceneObject::Create("Enemy");
    enemy.Tf().SetPosition({0, 0, 5});
    auto& capsule = enemy.Add<CapsuleCollider>();
    capsule.SetRadius(0.25f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    engine.Frame(kStep);
    const SphereCastCommand shot{{0, 1, 0}, 0.15f, {0, 0, 1}, 10.0f};
    SphereCastHit hits[2];
    Physics::SphereCasts(std::span(&shot, 1), hits, 2);
    ASSERT_TRUE(hits[0].collider);
    EXPECT_EQ(Physics::ColliderOf(hits[0].collider), &capsule);
    EXPECT_NEAR(hits[0].distance, 4.6f, 1e-5f);
    enemy.SetActive(false);
    EXPECT_EQ(Physics::ColliderOf(hits[0].collider), nullptr);
}

TEST_F(PhysicsComponents, ShapesTakeTheObjectsPlaceTurnAndScale) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.Tf().SetLocalScale({2, 3, 1});
    parent.Tf().SetPosition({10, 0, 0});
    SceneObject& child = SceneObject::Create("Child", &parent.Tf());
    child.Tf().SetLocalPosition({1, 0, 0});
    auto& sphere = child.Add<SphereCollider>();
    sphere.SetRadius(0.5f);
    auto& capsule = child.Add<CapsuleCollider>();
    capsule.SetDirection(Axis::X);
    capsule.SetHeight(2.0f);
    capsule.SetRadius(0.25f);
    SceneObject& turned = SceneObject::Create("Turned");
    turned.Tf().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    auto& box = turned.Add<BoxCollider>();
    box.SetSize({2, 1, 4});
    box.SetCenter({0, 0, 1});

    const struct {
        const char* what;
        const Collider& collider;
        Aabb expected;
    } cases[] = {
        // The child sits at x 12; the sphere takes the largest scale, 3.
        {"sphere", sphere, {{10.5f, -1.5f, -1.5f}, {13.5f, 1.5f, 1.5f}}},
        // Along x the height stretches to 4; across, the radius takes the larger scale, 3.
        {"capsule", capsule, {{10.0f, -0.75f, -0.75f}, {14.0f, 0.75f, 0.75f}}},
        // Turned a quarter about y, the box's depth lies along x and its centre moves to x 1.
        {"box", box, {{-1.0f, -0.5f, -1.0f}, {3.0f, 0.5f, 1.0f}}},
    };
    for (const auto& c : cases) {
        const Aabb bounds = c.collider.Bounds();
        EXPECT_NEAR(glm::length(bounds.min - c.expected.min), 0.0f, 1e-5f) << c.what;
        EXPECT_NEAR(glm::length(bounds.max - c.expected.max), 0.0f, 1e-5f) << c.what;
        EXPECT_EQ(c.collider.Id() ? Physics::World().Shape(c.collider.Id()).Bounds().max : Vec3(-1), bounds.max)
            << c.what << ": the proxy has the same shape";
    }
    EXPECT_NEAR(glm::length(box.ClosestPoint({5, 0, 0}) - Vec3(3, 0, 0)), 0.0f, 1e-5f);
}

class ContactCount : public Component {
public:
    int enters = 0, stays = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
};

// Goes to and fro by `step` in every update, twenty updates each way: the same contacts come again and again.
class Swing : public Component {
public:
    Vec3 step{0.0f};
    void Update() override {
        Tf().Translate(_count++ % 40 < 20 ? step : -step);
        if (auto* body = Get<Body>()) body->MovePosition(Tf().Position());
    }

private:
    int _count = 0;
};

TEST_F(PhysicsComponents, FramesWithMovingCollidersAndContactsAllocateNothingOnceWarm) {
    if (!test::AllocationCounter::Available()) GTEST_SKIP() << "needs a sanitizer build to count allocations";
    SceneObject& squad = Squad();
    auto& contacts = squad.Tf().Child(0).Owner().Add<ContactCount>();
    squad.Get<Body>()->SetInterpolates(true);
    squad.Add<Swing>().step = {0.2f, 0, 0};
    SceneObject& crowd = SceneObject::Create("Crowd");
    crowd.Add<Swing>().step = {0, 0, -0.1f};
    for (int i = 0; i < 200; ++i) {
        SceneObject& enemy = SceneObject::Create("Enemy", &crowd.Tf());
        enemy.Tf().SetLocalPosition({float(i % 20 - 10) * 0.55f, 0, float(i / 20) * 0.55f});
        enemy.Add<CapsuleCollider>().SetTrigger(true);
    }
    for (int i = 0; i < 40; ++i) engine.Frame(kStep * 0.7);
    ASSERT_GT(contacts.enters, 0);
    ASSERT_GT(contacts.stays, 0);
    test::AllocationCounter counter;
    for (int i = 0; i < 40; ++i) engine.Frame(kStep * 0.7);
    EXPECT_EQ(counter.Allocations(), 0);
}

}  // namespace
}  // namespace lf
