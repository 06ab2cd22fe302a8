/*
 * Checks how Guid marks random bytes as version 4 and how it writes and reads its text forms, D
 * with hyphens and N without. Generated values are matched against patterns and parsed back, while
 * fixed bytes and texts give exact results.
 */
#include "engine/data/Guid.h"

#include <gtest/gtest.h>

#include <regex>

namespace lf {
namespace {

TEST(Guid, RandomOnesAreVersionFourInBothForms) {
    const std::regex d("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    // The marks sit at the same digits as above: the version digit 4 after twelve others, and the
    // variant digit, 8 to b, after three more.
    const std::regex n("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}");
    const Guid a = Guid::NewRandom(), b = Guid::NewRandom();
    EXPECT_NE(a, b);
    for (const Guid& guid : {a, b}) {
        EXPECT_EQ(guid.Version(), 4);
        EXPECT_TRUE(std::regex_match(guid.ToStringD(), d)) << guid.ToStringD();
        EXPECT_TRUE(std::regex_match(guid.ToStringN(), n)) << guid.ToStringN();
    }
}

TEST(Guid, MarksGivenBytes) {
    Guid::Octets ones;
    ones.fill(0xFF);
    // Marking overwrites six bits: the version digit becomes 4, and the top two variant bits
    // become 10, which turns ff into bf. All-zero bytes give 40 and 80 instead.
    EXPECT_EQ(Guid::FromRandomBytes(ones).ToStringD(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(Guid::FromRandomBytes({}).ToStringD(), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(Guid().ToStringN(), std::string(32, '0'));
}

TEST(Guid, ParsesBothForms) {
    const Guid guid = Guid::NewRandom();
    EXPECT_EQ(Guid::Parse(guid.ToStringD()), guid);
    EXPECT_EQ(Guid::Parse(guid.ToStringN()), guid);
    const std::optional<Guid> upper = Guid::Parse("{0123ABCD-4567-89EF-0123-456789ABCDEF}");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->ToStringD(), "0123abcd-4567-89ef-0123-456789abcdef");
    EXPECT_EQ(upper->ToStringN(), "0123abcd456789ef0123456789abcdef");
    // The fourth text has the right length of 36 but misplaced hyphens. Braces are accepted around
    // the hyphenated form, not around the plain one.
    const char* refused[] = {
        "",
        "0123abcd-4567-89ef-0123-456789abcde",
        "0123abcd-4567-89ef-0123-456789abcdef0",
        "0123abcd4567-89ef-0123-456789abcdef-",
        "0123abcd-4567-89ef-0123-456789abcdeg",
        "0123abcd456789ef0123456789abcdeg",
        "{0123abcd456789ef0123456789abcdef}",
        "0123abcd-4567-89ef-0123+456789abcdef",
    };
    for (const char* text : refused) EXPECT_FALSE(Guid::Parse(text)) << text;
}

}  // namespace
}  // namespace lf
