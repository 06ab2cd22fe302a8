// Typed lines keep to their length: n units take n times the wait per unit of game time, whatever the frame
// rate, and every unit is on screen by the end.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenWorld.h"
#include "meta/tutorials/TalkTyping.h"

namespace lf::test {
namespace {

TEST(TalkTyping, ALineTakesItsLengthTimesTheWaitPerUnitAtEveryFrameRate) {
    struct Case {
        int units, perUnitMs;
        double frameSeconds;
    };
    const Case cases[] = {{40, 25, 1.0 / 60}, {27, 35, 1.0 / 60}, {33, 40, 1.0 / 60}, {40, 25, 1.0 / 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " units of " << c.perUnitMs << " ms at " << c.frameSeconds);
        ScreenWorld world({540, 960}, false);
        Text& line = SceneObject::CreateWith<RectTransform>("Line").Add<Text>();
        const std::string text(static_cast<size_t>(c.units), 'a');
        Task<> typing = talk::TypeOut(Ref<Text>(line), text, std::chrono::milliseconds(c.perUnitMs));
        const double length = c.units * c.perUnitMs / 1000.0;
        double elapsed = 0;
        while (!typing.IsDone() && elapsed < 2 * length) {
            world.engine->Frame(c.frameSeconds);
            elapsed += c.frameSeconds;
        }
        EXPECT_TRUE(typing.IsDone());
        EXPECT_GE(elapsed, length - 1e-9);
        EXPECT_LT(elapsed, length + c.frameSeconds + 1e-9) << "the line ends on the first frame after its length";
        EXPECT_EQ(line.GetText(), text);
    }
}

}  // namespace
}  // namespace lf::test
