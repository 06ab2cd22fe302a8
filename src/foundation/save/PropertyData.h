/*
 * Holds named integers, floats and texts in three separate maps, so one name can exist in each.
 * The maps are plain public members: changing one does not save the record.
 */
#pragma once
// A general store of named values, kept with the records.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/save/SaveData.h"

namespace lf {

class PropertyData : public SaveRecord<PropertyData> {
public:
    std::map<std::string, int32_t> intValues;
    std::map<std::string, float> floatValues;
    std::map<std::string, std::string> stringValues;

    std::string Key() const override { return "PropertyData"; }
    void Init() override {}

    // Self is a template parameter so that one field list can serve both const and mutable
    // records.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("intValues", self.intValues);
        field("floatValues", self.floatValues);
        field("stringValues", self.stringValues);
    }
};

}  // namespace lf
