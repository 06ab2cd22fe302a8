/*
 * Checks how a ConditionGroup joins the answers of its conditions: by default each one must equal
 * the wanted result, and with the any flag a single match is enough. The Fixed conditions count
 * their calls, which shows where evaluation stops.
 */
#include "foundation/utils/conditions/ConditionGroup.h"

#include <gtest/gtest.h>

namespace lf::conditions {
namespace {

// Answers as set, and counts how often it was asked.
struct Fixed : Condition {
    explicit Fixed(bool answer) : answer(answer) {}
    bool IsValid(const Component*) const override {
        ++asked;
        return answer;
    }
    bool answer;
    // Mutable because IsValid is const but still has to count.
    mutable int asked = 0;
};

TEST(ConditionGroup, AllOrAnyConditionsMustGiveTheResult) {
    // A plain Condition answers true, as the rows that use it show.
    const Condition base;
    Fixed yes(true), no(false);
    struct Case {
        std::vector<const Condition*> conditions;
        bool any, result, valid;
    };
    // With no conditions, "all" holds and "any" does not, whatever the result asked for.
    const Case cases[] = {
        {{}, false, true, true},
        {{}, true, true, false},
        {{&base, &base}, true, false, false},
        {{&base, &base}, true, true, true},
        {{&yes, &no}, false, true, false},
        {{&no, &no}, false, false, true},
        {{&no, &yes}, true, true, true},
        {{&yes, &yes}, true, false, false},
    };
    for (const Case& c : cases) {
        ConditionGroup group{c.conditions, c.any, c.result};
        EXPECT_EQ(group.IsValid(nullptr), c.valid) << c.conditions.size() << c.any << c.result;
    }
}

TEST(ConditionGroup, StopsAtTheFirstDecidingAnswerAndNests) {
    Fixed yes(true), no(false), later(true);
    // `no` settles this group and `yes` the next, so `later`, placed last in both, must never be
    // asked.
    ConditionGroup all{{&yes, &no, &later}};
    EXPECT_FALSE(all.IsValid(nullptr));
    ConditionGroup any{{&no, &yes, &later}, true};
    EXPECT_TRUE(any.IsValid(nullptr));
    EXPECT_EQ(later.asked, 0);

    Group inner;
    inner.conditions = {&no};
    inner.result = false;  // met when `no` answers false
    ConditionGroup outer{{&yes, &inner}};
    EXPECT_TRUE(outer.IsValid(nullptr));
}

}  // namespace
}  // namespace lf::conditions
