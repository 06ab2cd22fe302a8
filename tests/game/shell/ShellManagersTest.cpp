// The shell's managers live for the whole application, wherever they were first made.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scene.h"
#include "game/shell/ShellWorld.h"
#include "shell/audio/SoundManager.h"
#include "shell/connectivity/InternetVerifier.h"
#include "shell/haptics/Vibrator.h"
#include "shell/notifications/NotificationManager.h"

namespace lf {
namespace {

// Three managers are made through Instance() and one as a component added by hand; all must still
// exist after another scene has taken over.
TEST(ShellManagers, OutliveTheSceneTheyWereMadeIn) {
    test::AudioDriver silent("none");
    ShellWorld world;
    Engine::RegisterScene("ShellManagers.Next", [](Scene&) {});
    // The task is kept so that the test can confirm Init has finished before it reads the output.
    Task<> sound = SoundManager::Instance().Init();
    Vibrator::Instance();
    NotificationManager::Instance();
    SceneObject::Create("InternetVerifier").Add<InternetVerifier>();
    world.Run(0.1);
    ASSERT_TRUE(sound.IsDone());
    // Kept only for comparison: the same address after the switch means the device was not made
    // anew.
    const AudioDevice* output = SoundManager::Instance().Output();

    world.engine->ActivateScene(world.engine->LoadScene("ShellManagers.Next"));
    world.Run(0.1);
    EXPECT_TRUE(SoundManager::HasInstance());
    EXPECT_EQ(SoundManager::Instance().Output(), output) << "the player object goes with its manager";
    EXPECT_TRUE(Vibrator::HasInstance());
    EXPECT_TRUE(NotificationManager::HasInstance());
    EXPECT_TRUE(InternetVerifier::HasInstance());
}

}  // namespace
}  // namespace lf
