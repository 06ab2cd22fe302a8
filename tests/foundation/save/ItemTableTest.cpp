/*
 * Looks up entries of a small item table by id and by type, with an id and a type that each occur
 * twice to show which entry wins.
 */
#include "foundation/save/ItemTable.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(ItemTable, FindsTheFirstEntryByExactIdOrByType) {
    ItemTable table;
    table.itemEntities = {{"CoinToken", ResourceType::CoinToken, "coin", "", ""},
                          {"Chest", ResourceType::CoinToken, "chest", "", ""},
                          {"CoinToken", ResourceType::DiamondToken, "second", "", ""}};
    ASSERT_NE(table.GetItem("CoinToken"), nullptr);
    EXPECT_EQ(table.GetItem("CoinToken")->itemIcon, "coin");
    // Ids are compared with regard to case, and an id that is not found gives null.
    EXPECT_EQ(table.GetItem("cointoken"), nullptr);
    EXPECT_EQ(table.GetItemEntity(ResourceType::CoinToken)->itemIcon, "coin");
    // The third entry is hidden from a search by id, as the first one shares its id, but can still
    // be found by its type.
    EXPECT_EQ(table.GetItemEntity(ResourceType::DiamondToken)->itemIcon, "second");
    EXPECT_EQ(table.GetItemEntity(ResourceType::LifeToken), nullptr);
}

}  // namespace
}  // namespace lf
