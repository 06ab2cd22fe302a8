/*
 * Gives a new player a random identifier and display name, and announces name changes before
 * saving.
 */
#include "foundation/save/UserData.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/data/Guid.h"

namespace lf {

void UserData::Init() {
    Random& random = Random::World();
    Guid::Octets bytes;
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t word = random.NextU64();
        // Each word fills eight octets, lowest byte first.
        for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    id = Guid::FromRandomBytes(bytes).ToStringD();
    // Comes after id is set, because SetUserName saves the record.
    SetUserName(fmt::format("Player{:04}", random.Range(1, 9999)));
}

void UserData::SetUserName(std::string name) {
    userName = std::move(name);
    onUpdate(*this);
    Save();
}

}  // namespace lf
