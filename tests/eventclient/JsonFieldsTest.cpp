#include "eventclient/JsonFields.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(JsonFields, Placeholder) { EXPECT_TRUE(JsonFields::Empty()->Items().empty()); }

}  // namespace
}  // namespace lf
