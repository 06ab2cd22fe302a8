/*
 * Copies the JSON pairs in list order, keeping duplicate keys as separate items; an empty array
 * gives an empty table.
 */
#include "foundation/config/ConfigTable.h"

#include "engine/data/Json.h"

namespace lf {

ConfigTable ConfigTable::FromJson(const Json& json) {
    ConfigTable table;
    for (const Json& item : json.At("dictionaries").AsArray())
        table.dictionaries.push_back({item.At("key").AsString(), item.At("value").AsString()});
    return table;
}

}  // namespace lf
