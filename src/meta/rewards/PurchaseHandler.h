#pragma once
// The one path by which in-game currency is spent: the balance check and the payment with its sound and
// spend event.
#include <cstdint>
#include <string_view>

#include "engine/data/BigInt.h"
#include "foundation/save/ResourceType.h"

namespace lf {

class PurchaseHandler {
public:
    // Lives are counted by the life manager; every other type by the wallet. A negative price is never valid.
    static bool IsValid(ResourceType resourceType, int32_t value);
    static bool IsValid(ResourceType resourceType, const BigInt& value);

    // Pays `value` when the balance allows; true when paid. A negative price is refused: it would pay the player.
    // Empty texts fall back as the spend event's fields document: placement and reason to `spentOnItem`, else
    // "unknown".
    static bool Purchase(ResourceType resourceType, const BigInt& value, bool playSound, std::string_view spentOnItem,
                         std::string_view placementDetail = {}, std::string_view reason = {});
};

}  // namespace lf
