/*
 * Keeps a count per resource type, where a type without an entry reads as the caller's default.
 */
#include "foundation/save/ResourceUnclaimData.h"

#include <algorithm>

namespace lf {

int32_t ResourceUnclaimData::Get(ResourceType type, int32_t defaultValue) const {
    const auto found = resouces.find(type);
    return found == resouces.end() ? defaultValue : found->second;
}

void ResourceUnclaimData::Set(ResourceType type, int32_t total, int32_t defaultValue, std::string_view source) {
    resouces[type] = std::max(total, 0);
    Save();
}

void ResourceUnclaimData::Add(ResourceType type, int32_t delta, int32_t defaultValue, std::string_view source) {
    // The default counts as the starting amount: with no entry, a default of 5 and a delta of 2
    // store 7. A sum below 0 is stored as 0.
    Set(type, Get(type, defaultValue) + delta, defaultValue, source);
}

}  // namespace lf
