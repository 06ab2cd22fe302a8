#pragma once
// The identifier table of the outside services: per kind, one value for each platform.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/utils/sdk/EIDType.h"

namespace lf::sdk {

enum class EPlatform : int32_t { Android = 0, IOS = 1, Test = 2 };

class IDs {
public:
    struct ID {
        EIDType key = EIDType::ADMOB_APP_KEY;
        std::vector<std::string> values;  // indexed by EPlatform

        // The Android value; empty text when there is none.
        const std::string& GetValue() const { return GetValue(EPlatform::Android); }
        const std::string& GetValue(EPlatform platform) const;
    };

    // As authored; a kind may appear more than once.
    std::vector<ID> ids;

    // The entry of a kind (the last one authored), or an empty entry when the table has none.
    const ID& GetID(EIDType key) const;

private:
    mutable std::optional<std::map<EIDType, size_t>> _lookup;  // index into ids, built on first use
};

}  // namespace lf::sdk
