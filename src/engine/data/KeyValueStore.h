#pragma once
// The engine's key-value preferences: settings, flags, counters and the enciphered records, in the file
// prefs.db of the data folder. It is read whole on opening; getters and setters work in memory, and Flush
// writes what changed in one transaction, so that a kill at any moment leaves the store as of a completed
// flush.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lf {

// The store could not be opened or created at all (as opposed to a damaged file, which is set aside).
class KeyValueStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyValueStore {
public:
    static constexpr std::string_view FileName = "prefs.db";

    // Opens or creates prefs.db in `folder` (creating the folder too) and reads it. A file that is not a
    // database, or not this store's, is renamed to prefs.db.damaged-N (the first N not yet taken), the fault
    // is logged, and the store starts empty. Throws KeyValueStoreError when no database can be opened.
    explicit KeyValueStore(const std::string& folder);
    // Flushes what is pending.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A value of another type, or none, reads as the default. Whole numbers are stored in 64 bits; the 32-bit
    // getter gives the nearest 32-bit value.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key to the value it holds changes nothing and leaves the store clean.
    void SetInt(std::string_view key, int32_t value) { SetLong(key, value); }
    void SetLong(std::string_view key, int64_t value) { Set(key, Value(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, Value(static_cast<double>(value))); }
    void SetString(std::string_view key, std::string_view value) { Set(key, Value(std::string(value))); }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    size_t Count() const { return _values.size(); }

    // Whether something changed since the last successful flush.
    bool Dirty() const { return _clearAll || !_pending.empty(); }
    // Writes the changes in one transaction, without waiting for the disk (a kill of the process loses
    // nothing; a power cut may lose the last flushes, never consistency). On failure the error is logged,
    // the changes stay pending for the next flush, and the result is false.
    bool Flush();

    const std::string& Path() const { return _path; }
    // Where a damaged file was set aside on opening; empty when none was.
    const std::string& SetAsidePath() const { return _setAsidePath; }

private:
    using Value = std::variant<int64_t, double, std::string>;

    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    // Opens the database and reads it into memory; false (with the reason) when the file is damaged.
    bool TryOpen(std::string& damage);
    // The steps of opening. A fault of the file throws an error of its own, any other KeyValueStoreError.
    void Require(int code) const;
    void CheckIntegrity() const;
    // Whether the table exists with this store's layout; none is fine, another layout is damage.
    bool CheckLayout() const;
    void ReadAll();
    void Close();
    void SetAsideDamagedFile(const std::string& damage);
    bool WriteChanges(std::string& error);

    std::string _path;
    std::string _setAsidePath;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::map<std::string, Value, std::less<>> _values;
    // Changes not yet on disk: a value to write, or none to delete.
    std::map<std::string, std::optional<Value>, std::less<>> _pending;
    bool _clearAll = false;
};

}  // namespace lf
