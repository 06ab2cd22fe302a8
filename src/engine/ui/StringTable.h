#pragma once
// Texts of one locale by key. The keys are the English texts themselves ("Loading", "Level"), so a key that a
// table lacks reads as itself.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class StringTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StringTable {
public:
    StringTable() = default;
    explicit StringTable(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    size_t Size() const { return _entries.size(); }

    void Set(std::string key, std::string value) { _entries[std::move(key)] = std::move(value); }
    // Null when the table lacks the key.
    const std::string* Find(std::string_view key) const;
    // The text of `key`, or the key itself.
    std::string Lookup(std::string_view key) const;

    // A JSON object of keys to texts. Throws StringTableError when it is not one.
    static StringTable FromJson(std::string name, std::string_view json);

private:
    std::string _name;
    std::map<std::string, std::string, std::less<>> _entries;
};

// Reads a JSON object of objects of texts: table name to key to text (the tables of one locale file), and the
// top level's other members that are texts as `fields` (name, font) and lists of texts as `lists`. Throws
// StringTableError on malformed input.
struct LocaleFileContents {
    std::map<std::string, std::string> fields;
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, StringTable, std::less<>> tables;
};
LocaleFileContents ParseLocaleFile(std::string_view json);

}  // namespace lf
