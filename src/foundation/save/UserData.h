#pragma once
// Who the player is: a random identifier made at first run, and a display name kept in memory only.
#include <string>

#include "engine/core/Signal.h"
#include "foundation/save/SaveData.h"

namespace lf {

class UserData : public SaveRecord<UserData> {
public:
    std::string id;        // "D" form of a random GUID
    std::string userName;  // not stored
    Signal<UserData&> onUpdate;

    std::string Key() const override { return "UserData"; }
    // A new id and a name "Player" + 0001 to 9998, both from the world's random source; saves.
    void Init() override;
    // Stores the name in memory, tells onUpdate, saves.
    void SetUserName(std::string name);

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("id", self.id);
    }
};

}  // namespace lf
