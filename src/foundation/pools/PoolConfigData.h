#pragma once
// The pool configuration asset: which keys have pools, the template each clones, and how many objects each
// makes when the pools are built.
#include <string>
#include <vector>

#include "foundation/pools/ObjectKey.h"

namespace lf {

struct PoolData {
    ObjectKey key = ObjectKey::Soldier;
    std::string templateKey;  // the object template to clone; empty: no pool
    int32_t initAmount = 10;
    bool instantiateIfOver = true;
};

struct PoolConfigData {
    std::vector<PoolData> poolDatas;

    // The first row with that key, or null.
    const PoolData* GetPoolData(ObjectKey key) const {
        for (const PoolData& row : poolDatas)
            if (row.key == key) return &row;
        return nullptr;
    }
};

}  // namespace lf
