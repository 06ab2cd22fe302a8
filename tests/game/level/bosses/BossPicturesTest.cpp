// Pictures of the ten bosses as the game camera sees them: walking in, the wind-up of each attack with its mark on
// the ground, the blow, and the fall. Set LANEFIRE_SHOT_DIR to keep them as PNG files.
#include <gtest/gtest.h>

#include "engine/host/GlSurface.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animator.h"
#include "game/PictureStage.h"
#include "game/level/bosses/BossFixture.h"
#include "templates/bosses/BossModels.h"

namespace lf::test {
namespace {

int RedMarkPixels(const Image& image) {
    int count = 0;
    for (const Rgba8& p : image.pixels) count += (p.r > 200 && p.r - p.g > 45 && p.r - p.b > 45) ? 1 : 0;
    return count;
}

// One boss on the stage, 12 m ahead of a squad of 12, and the surface it is drawn on.
class BossPictures : public BossWorld, public ::testing::WithParamInterface<size_t> {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        surface = std::make_unique<GlSurface>(GlSurfaceOptions{.width = 540, .height = 960});
        renderer = std::make_unique<Renderer>();
        fonts = std::make_unique<FontLibrary>();
        renderer->SetDefaultFont(&fonts->Ui());
    }
    static void TearDownTestSuite() {
        renderer.reset();
        fonts.reset();
        surface.reset();
    }
    static Image Draw(const std::string& name) {
        SceneRenderer scene;
        const glm::ivec2 size = surface->DrawableSize();
        scene.Draw(*renderer, size, {0, 0, size.x, size.y});
        Image image = surface->ReadPixels();
        if (const char* dir = std::getenv("LANEFIRE_SHOT_DIR")) SavePng(image, std::string(dir) + "/" + name + ".png");
        return image;
    }

    static inline std::unique_ptr<GlSurface> surface;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::unique_ptr<FontLibrary> fonts;
};

TEST_P(BossPictures, WalksInWindsUpEveryAttackAndFalls) {
    const BossRecipe& recipe = BossRecipes()[GetParam()];
    const std::string name = "boss-" + recipe.templateKey;
    BuildPictureStage();
    BossController& boss = Place(At(recipe.poolKey, 12).Hp(5000));
    StartRun(12);
    Run(0.5);
    const Image walking = Draw(name + "-walk");
    EXPECT_LT(boss.Tf().Position().z, 11.0f);
    const int barRed = RedMarkPixels(walking);  // the hit-point bar

    RunUntil(5, [&] { return boss.ReachedStopPoint(); });
    // Each attack: its mark shows through the wind-up, then the blow lands and the mark goes.
    for (size_t shown = 0; shown < recipe.skills.size();) {
        RunUntil(4, [&] { return boss.IsAttacking(); });
        const int skill = boss.LastSkillIndex();
        ASSERT_GE(skill, 0);
        const BossSkillRecipe& attack = recipe.skills[size_t(skill)];
        Run(attack.hitboxDelay * 0.75);
        const Image windUp = Draw(name + "-" + std::to_string(skill + 1) + "-windup");
        EXPECT_GT(RedMarkPixels(windUp), barRed + 2000) << attack.name;
        Run(attack.hitboxDelay * 0.25 + 0.1);
        Draw(name + "-" + std::to_string(skill + 1) + "-blow");
        RunUntil(4, [&] { return !boss.IsAttacking(); });
        ++shown;
    }

    boss.TakeDamage(5000);
    Run(0.7);
    const Image fallen = Draw(name + "-fall");
    EXPECT_TRUE(boss.IsDead());
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossPictures, ::testing::Range<size_t>(0, 10));

}  // namespace
}  // namespace lf::test
