/*
 * Reads JSON into tables of texts and looks keys up in them. Both readers turn a parse failure
 * into StringTableError through ParseJson and have TableFrom check that each entry is a text.
 * Results are built as locals and returned once complete, so a throw leaves no half-filled table
 * behind.
 */
#include "engine/ui/StringTable.h"

#include <optional>

#include "engine/data/Json.h"

namespace lf {
namespace {

Json ParseJson(std::string_view json) {
    std::string error;
    std::optional<Json> value = Json::TryParse(json, &error);
    if (!value) throw StringTableError("string table: " + error);
    return std::move(*value);
}

StringTable TableFrom(std::string name, const Json& value) {
    if (!value.IsObject()) throw StringTableError("string table " + name + ": not an object of texts");
    // Copies the name, since the messages below still need it.
    StringTable table(name);
    for (const auto& [key, text] : value.AsObject()) {
        if (!text.IsString()) throw StringTableError("string table " + name + ": " + key + " is no text");
        table.Set(key, text.AsString());
    }
    return table;
}

}  // namespace

const std::string* StringTable::Find(std::string_view key) const {
    // The map's transparent comparator searches by string_view without building a string.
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
    const Json value = ParseJson(json);
    if (!value.IsObject()) throw StringTableError("locale file: not an object");
    LocaleFileContents contents;
    // Members of other kinds, such as numbers or objects not called "tables", are skipped without
    // an error. An empty array still leaves an empty list under its key.
    for (const auto& [key, member] : value.AsObject()) {
        if (member.IsString()) {
            contents.fields[key] = member.AsString();
        } else if (member.IsArray()) {
            auto& list = contents.lists[key];
            for (const Json& item : member.AsArray()) {
                if (!item.IsString()) throw StringTableError("locale file: " + key + " holds no texts");
                list.push_back(item.AsString());
            }
        } else if (key == "tables" && member.IsObject()) {
            for (const auto& [tableName, table] : member.AsObject())
                contents.tables.emplace(tableName, TableFrom(tableName, table));
        }
    }
    return contents;
}

}  // namespace lf
