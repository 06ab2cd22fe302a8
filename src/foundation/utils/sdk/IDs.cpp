/*
 * Looks up identifiers by kind and platform, answering misses with shared empty objects so that
 * the returned references stay valid.
 */
#include "foundation/utils/sdk/IDs.h"

namespace lf::sdk {
namespace {

const std::string kNoValue;
const IDs::ID kNoEntry;

}  // namespace

const std::string& IDs::ID::GetValue(EPlatform platform) const {
    const auto index = static_cast<size_t>(platform);
    return index < values.size() ? values[index] : kNoValue;
}

const IDs::ID& IDs::GetID(EIDType key) const {
    if (!_lookup) {
        _lookup.emplace();
        // Later entries overwrite earlier ones. The map is built once, so `ids` must be complete
        // before the first lookup.
        for (size_t i = 0; i < ids.size(); ++i) (*_lookup)[ids[i].key] = i;
    }
    auto it = _lookup->find(key);
    return it == _lookup->end() ? kNoEntry : ids[it->second];
}

}  // namespace lf::sdk
