/*
 * Picks a name in two draws; countries weigh equally, so a name in a short list comes up more
 * often than one in a long list.
 */
#include "foundation/save/SOFakeUser.h"

#include "engine/core/Random.h"

namespace lf {

std::string SOFakeUser::GetRandomName() const {
    if (countries.empty()) return {};
    Random& random = Random::World();
    const Country& country = countries[static_cast<size_t>(random.Range(0, static_cast<int32_t>(countries.size())))];
    if (country.names.empty()) return {};
    return country.names[static_cast<size_t>(random.Range(0, static_cast<int32_t>(country.names.size())))];
}

}  // namespace lf
