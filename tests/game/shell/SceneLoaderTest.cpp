/*
 * Steps an engine by hand, frame by frame, to check when a scene loader calls back, when the new
 * scene becomes active and what a failed load leaves behind. The fixture puts two roots into the
 * starting scene, one of them marked to survive loads, so the tests can see whether the old scene
 * is gone. Each test asks for the activation itself, from the loaded callback or through
 * AwaitActivation, which turns the task's outcome into a flag and a message.
 */
#include "shell/scenes/SceneLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace lf::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// One builder makes a single root, which the root count in the first test relies on; the other
// throws, so that the load fails while building.
void RegisterScenes() {
    Engine::RegisterScene("LoaderTarget", [](Scene&) { SceneObject::Create("TargetRoot"); });
    Engine::RegisterScene("LoaderBroken", [](Scene&) { throw std::runtime_error("the builder broke"); });
}

// The loader is taken by value because the coroutine frame then holds its own shared_ptr while
// suspended. The two out pointers are plain, so their targets must live until the coroutine ends.
Task<> AwaitActivation(std::shared_ptr<SceneLoader> loader, bool* done, std::string* error) {
    try {
        co_await loader->ActiveScene();
        *done = true;
    } catch (const std::exception& failure) {
        *error = failure.what();
    }
}

class Loading : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so both roots are made in its
    // starting scene.
    Loading() {
        RegisterScenes();
        old = Ref<SceneObject>(SceneObject::Create("OldRoot"));
        SceneObject& keptObject = SceneObject::Create("KeptRoot");
        keptObject.KeepAcrossLoads();
        kept = Ref<SceneObject>(keptObject);
    }

    void Frame() { engine.Frame(kFrame); }
    // Frames until `seconds` of unscaled time have passed since the first of them began.
    void Run(double seconds) {
        // The added 0.5 rounds to the nearest frame, so a quotient a hair below 3 still gives 3.
        // Run(0.19) is 11.4 frames and runs 11.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) Frame();
    }

    // Declared before the references, so it is destroyed after them.
    Engine engine;
    Ref<SceneObject> old, kept;
};

TEST_F(Loading, ReportsInOrderActivatesOnRequestAndKeepsItselfAliveUntilPresented) {
    std::vector<std::string> calls;
    double hiddenAt = -1, loadedAt = -1, presentedAt = -1;
    {
        // The test's own pointer ends with this block, yet the callbacks are expected much later:
        // the loader has to keep itself alive until then.
        std::shared_ptr<SceneLoader> loader = SceneLoader::Start("LoaderTarget");
        loader->onLastSceneHidden = [&](SceneLoader& self) {
            calls.push_back("hidden");
            hiddenAt = Time::UnscaledTime();
            EXPECT_FALSE(self.IsSceneLoaded());
        };
        loader->onSceneLoading = [&](SceneLoader&, float progress) {
            EXPECT_GE(progress, 0.0f);
            EXPECT_LE(progress, 1.0f);
        };
        loader->onSceneLoaded = [&](SceneLoader& self) {
            calls.push_back("loaded");
            loadedAt = Time::UnscaledTime();
            EXPECT_FALSE(self.IsSceneLoaded());  // set only after this callback
            EXPECT_EQ(engine.ActiveScene().Key(), "Untitled");
            // Asks for the activation without waiting for it; the scene switches only after this
            // callback has returned.
            self.ActiveScene().Forget();
        };
        loader->onScenePresented = [&](SceneLoader& self) {
            calls.push_back("presented");
            presentedAt = Time::UnscaledTime();
            EXPECT_EQ(self.SceneId(), "LoaderTarget");
        };
    }
    // 11 frames end just short of the 0.2 s hide wait; the next 3 carry the load past it.
    Run(0.19);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(old);
    Run(0.05);
    ASSERT_EQ(calls, (std::vector<std::string>{"hidden", "loaded"}));
    EXPECT_NEAR(hiddenAt, 0.2, kFrame);
    EXPECT_EQ(loadedAt, hiddenAt);  // the build was done long before

    Run(0.1);
    EXPECT_EQ(engine.ActiveScene().Key(), "LoaderTarget");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // The kept object survived, but it does not count among the new scene's roots.
    ASSERT_EQ(engine.ActiveScene().Roots().size(), 1u);
    EXPECT_TRUE(engine.ActiveScene().Roots()[0]->ActiveInHierarchy());
    Run(0.3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(presentedAt - loadedAt, 0.2, 1.5 * kFrame);  // activated at the next turn, then 0.2 s
}

// At half speed 0.2 s of game time takes 0.4 s of unscaled time, while the wait before presenting
// stays at 0.2 s.
TEST_F(Loading, TheHideWaitIsGameTimeAndThePresentWaitIsNot) {
    Time::SetTimeScale(0.5f);
    auto loader = SceneLoader::Start("LoaderTarget");
    double hiddenAt = -1, presentedAt = -1;
    loader->onLastSceneHidden = [&](SceneLoader&) { hiddenAt = Time::UnscaledTime(); };
    loader->onScenePresented = [&](SceneLoader&) { presentedAt = Time::UnscaledTime(); };
    bool done = false;
    std::string error;
    AwaitActivation(loader, &done, &error).Forget();
    Run(1.0);
    EXPECT_NEAR(hiddenAt, 0.4, kFrame);
    EXPECT_NEAR(presentedAt - hiddenAt, 0.2, 1.5 * kFrame);
    EXPECT_TRUE(done);
}

TEST_F(Loading, WithoutCallbacksTheSceneStillLoadsAndActivates) {
    auto loader = SceneLoader::Start("LoaderTarget");
    bool done = false;
    std::string error;
    AwaitActivation(loader, &done, &error).Forget();
    // Six frames, about half of the hide wait.
    Run(0.1);
    EXPECT_TRUE(old);  // nothing is activated before the load has been held for its wait
    Run(0.5);
    EXPECT_TRUE(done) << error;
    EXPECT_EQ(engine.ActiveScene().Key(), "LoaderTarget");
    EXPECT_FALSE(loader->IsSceneLoaded());  // spent
}

TEST_F(Loading, AFailedLoadNeverReportsLoadedAndFailsTheActivation) {
    // Covers a builder that throws and a key nobody registered. Both passes share one engine,
    // which works because a failed load leaves the starting scene active.
    for (const char* key : {"LoaderBroken", "NoSuchScene"}) {
        auto loader = SceneLoader::Start(key);
        bool loaded = false, hidden = false, done = false;
        loader->onLastSceneHidden = [&](SceneLoader&) { hidden = true; };
        loader->onSceneLoaded = [&](SceneLoader&) { loaded = true; };
        std::string error;
        AwaitActivation(loader, &done, &error).Forget();
        Run(0.5);
        // The hide wait runs its course even when the load fails, so this callback alone says
        // nothing about success.
        EXPECT_TRUE(hidden) << key;
        EXPECT_FALSE(loaded) << key;
        EXPECT_FALSE(done) << key;
        EXPECT_FALSE(error.empty()) << key;
        EXPECT_TRUE(old) << key;
        EXPECT_EQ(engine.ActiveScene().Key(), "Untitled") << key;
    }
}

}  // namespace
}  // namespace lf::test
