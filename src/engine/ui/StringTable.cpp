#include "engine/ui/StringTable.h"

#include <boost/json.hpp>

namespace lf {
namespace {

// The one place that reads JSON here; it moves to the engine's own JSON value when that exists.
boost::json::value ParseJson(std::string_view json) {
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(boost::json::string_view(json.data(), json.size()), error);
    if (error) throw StringTableError("string table: " + error.message());
    return value;
}

StringTable TableFrom(std::string name, const boost::json::value& value) {
    if (!value.is_object()) throw StringTableError("string table " + name + ": not an object of texts");
    StringTable table(name);
    for (const auto& [key, text] : value.get_object()) {
        if (!text.is_string()) throw StringTableError("string table " + name + ": " + std::string(key) + " is no text");
        table.Set(std::string(key), std::string(text.get_string()));
    }
    return table;
}

}  // namespace

const std::string* StringTable::Find(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

std::string StringTable::Lookup(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(key);
}

StringTable StringTable::FromJson(std::string name, std::string_view json) {
    return TableFrom(std::move(name), ParseJson(json));
}

LocaleFileContents ParseLocaleFile(std::string_view json) {
    const boost::json::value value = ParseJson(json);
    if (!value.is_object()) throw StringTableError("locale file: not an object");
    LocaleFileContents contents;
    for (const auto& [key, member] : value.get_object()) {
        if (member.is_string()) {
            contents.fields[std::string(key)] = std::string(member.get_string());
        } else if (member.is_array()) {
            auto& list = contents.lists[std::string(key)];
            for (const auto& item : member.get_array()) {
                if (!item.is_string()) throw StringTableError("locale file: " + std::string(key) + " holds no texts");
                list.emplace_back(item.get_string());
            }
        } else if (key == "tables" && member.is_object()) {
            for (const auto& [tableName, table] : member.get_object())
                contents.tables.emplace(std::string(tableName), TableFrom(std::string(tableName), table));
        }
    }
    return contents;
}

}  // namespace lf
