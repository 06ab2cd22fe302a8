/*
 * Launches a projectile that has a trail and eight glows, and checks which colours and which glow
 * it shows. The weapon index given to Launch picks the glow, and together with the theme in Global
 * it picks the trail colour from the theme controller's data. One test runs with that controller
 * in the scene, the other without it.
 */
#include <gtest/gtest.h>

#include "ProjectileFixture.h"
#include "engine/scene/Trail.h"
#include "foundation/config/Global.h"
#include "level/map/GameThemeController.h"
#include "level/map/GameThemeData.h"

namespace lf::test {
namespace {

class Colors : public ProjectileWorld {
protected:
    Projectile& Dressed() {
        Projectile& shot = MakeProjectile({0, 1, 0});
        shot.trail = shot.Owner().Add<Trail>();
        shot.trail->SetEndColor({1, 1, 1, 0});
        for (int i = 0; i < 8; ++i) shot.glows.emplace_back(SceneObject::Create("Glow", &shot.Tf()));
        return shot;
    }
    // Gives the index of the single active glow, -1 when none is active and -2 when several are,
    // so a glow left on from an earlier weapon fails the comparison.
    static int ShownGlow(const Projectile& shot) {
        int shown = -1;
        for (size_t i = 0; i < shot.glows.size(); ++i) {
            if (!shot.glows[i]->ActiveSelf()) continue;
            if (shown >= 0) return -2;  // more than one
            shown = static_cast<int>(i);
        }
        return shown;
    }

    static GameThemeData Trails(std::vector<Color> colors) {
        GameThemeData theme;
        theme.colorTrailProjectiles = std::move(colors);
        return theme;
    }

    // Indexed by theme, then by weapon. The six colours all differ, so a wrong theme or weapon
    // cannot pass unnoticed.
    GameThemeDataInfo themes{{Trails({Color::Rgb(0x111111), Color::Rgb(0x222222), Color::Rgb(0x333333)}),
                              Trails({Color::Rgb(0xAA0000), Color::Rgb(0x00AA00), Color::Rgb(0x0000AA)})}};
};

TEST_F(Colors, TheTrailTakesTheConfiguredThemesColourOfTheWeaponAndItsGlowAlone) {
    SceneObject& object = SceneObject::Create("GameThemeController");
    // Kept inactive until the theme data is assigned, so the controller does not become active
    // without it.
    object.SetActive(false);
    object.Add<GameThemeController>().gameThemeDataInfo = &themes;
    object.SetActive(true);
    Run(1);

    Projectile& shot = Dressed();
    shot.Launch(1, {0, 0, 1}, kSpeed, 2);
    EXPECT_EQ(shot.trail->StartColor(), Color::Rgb(0x222222)) << "no theme configured: theme 0";
    EXPECT_EQ(shot.trail->EndColor(), Color::Rgb(0x222222, 0)) << "the tail keeps its own alpha";
    EXPECT_EQ(ShownGlow(shot), 1);

    Global::SetGameTheme(1);
    shot.Launch(1, {0, 0, 1}, kSpeed, 2);
    EXPECT_EQ(shot.trail->StartColor(), Color::Rgb(0x222222)) << "the weapon's colours are shown already";
    // A change of weapon makes the shot look its colour up again, and now theme 1 applies: its
    // third entry.
    shot.Launch(2, {0, 0, 1}, kSpeed, 2);
    EXPECT_EQ(shot.trail->StartColor(), Color::Rgb(0x0000AA));
    EXPECT_EQ(ShownGlow(shot), 2);
    EXPECT_TRUE(shot.trail->Emitting());
}

TEST_F(Colors, WithoutAThemeControllerTheTrailKeepsItsColoursButTheGlowFollowsTheWeapon) {
    Projectile& shot = Dressed();
    shot.trail->SetStartColor(Color::Rgb(0x123456));
    // Weapon 6 has a glow among the eight, though the themes above list just three colours.
    shot.Launch(6, {0, 0, 1}, kSpeed, 2);
    EXPECT_EQ(shot.trail->StartColor(), Color::Rgb(0x123456));
    EXPECT_EQ(ShownGlow(shot), 6);
}

}  // namespace
}  // namespace lf::test
