#include "engine/data/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace lf {

namespace fs = std::filesystem;

namespace {

// How long opening waits for another connection's brief lock; a flush never waits.
constexpr int OpenBusyTimeoutMs = 1000;

constexpr const char* UpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";

// Thrown while opening when the file itself is at fault.
class FileDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fault of the file itself, as opposed to one of opening it (permissions, a missing folder, locks).
bool IsDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int code) {
    return fmt::format("{} ({})", db ? sqlite3_errmsg(db) : sqlite3_errstr(code), code);
}

// Runs statements that return no rows, or whose rows do not matter.
int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A prepared statement that is finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Code() const { return _code; }
    // SQLITE_ROW while rows come, then SQLITE_DONE or an error.
    int Step() {
        if (_code != SQLITE_OK && _code != SQLITE_ROW) return _code;
        _code = sqlite3_step(_statement);
        return _code;
    }
    sqlite3_stmt* Get() const { return _statement; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(_statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* _statement = nullptr;
    int _code = SQLITE_OK;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void Bind(sqlite3_stmt* statement, int index, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, int64_t>)
        sqlite3_bind_int64(statement, index, value);
    else if constexpr (std::is_same_v<T, double>)
        sqlite3_bind_double(statement, index, value);
    else
        sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// Runs a cached statement once with its parameters already bound.
int RunOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& folder) : _path((fs::path(folder) / FileName).string()) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::string damage;
    if (TryOpen(damage)) return;
    SetAsideDamagedFile(damage);
    if (!TryOpen(damage))
        throw KeyValueStoreError(fmt::format("{} stays damaged after a fresh start: {}", _path, damage));
}

KeyValueStore::~KeyValueStore() {
    if (Dirty()) Flush();
    Close();
}

bool KeyValueStore::TryOpen(std::string& damage) {
    try {
        Require(sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, OpenBusyTimeoutMs);
        // The checks come before anything that writes, so that a damaged file is set aside as it was found.
        CheckIntegrity();
        const bool tableExists = CheckLayout();
        // Without a disk sync on commit: a killed process loses nothing that was committed.
        Require(Execute(_db, "PRAGMA journal_mode = WAL"));
        Require(Execute(_db, "PRAGMA synchronous = NORMAL"));
        if (!tableExists) Require(Execute(_db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"));
        ReadAll();
        Require(sqlite3_prepare_v2(_db, UpsertSql, -1, &_upsert, nullptr));
        Require(sqlite3_prepare_v2(_db, DeleteSql, -1, &_delete, nullptr));
        sqlite3_busy_timeout(_db, 0);
        return true;
    } catch (const FileDamaged& fault) {
        damage = fault.what();
    } catch (...) {
        Close();
        throw;
    }
    Close();
    _values.clear();
    return false;
}

void KeyValueStore::Require(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return;
    const std::string text = ErrorText(_db, code);
    if (IsDamage(code)) throw FileDamaged(text);
    throw KeyValueStoreError(fmt::format("{} cannot be opened: {}", _path, text));
}

void KeyValueStore::CheckIntegrity() const {
    Statement check(_db, "PRAGMA quick_check");
    Require(check.Step());
    if (check.Text(0) != "ok") throw FileDamaged("the integrity check found: " + check.Text(0));
}

bool KeyValueStore::CheckLayout() const {
    Statement columns(_db, "PRAGMA table_info(prefs)");
    int count = 0;
    bool keyFound = false, valueFound = false;
    while (columns.Step() == SQLITE_ROW) {
        ++count;
        const std::string name = columns.Text(1);
        const bool primary = sqlite3_column_int(columns.Get(), 5) == 1;
        keyFound = keyFound || (name == "key" && EqualsIgnoringCase(columns.Text(2), "TEXT") && primary);
        valueFound = valueFound || (name == "value" && !primary);
    }
    Require(columns.Code());
    if (count != 0 && !(count == 2 && keyFound && valueFound)) throw FileDamaged("its table prefs has another layout");
    if (count != 0) return true;
    Statement other(_db, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'");
    Require(other.Step());
    if (sqlite3_column_int(other.Get(), 0) != 0) throw FileDamaged("prefs is something other than a table");
    return false;
}

void KeyValueStore::ReadAll() {
    Statement rows(_db, "SELECT key, value FROM prefs");
    while (rows.Step() == SQLITE_ROW) {
        if (sqlite3_column_type(rows.Get(), 0) == SQLITE_NULL) continue;
        std::string key = rows.Text(0);
        switch (sqlite3_column_type(rows.Get(), 1)) {
            case SQLITE_INTEGER:
                _values[key] = Value(int64_t{sqlite3_column_int64(rows.Get(), 1)});
                break;
            case SQLITE_FLOAT:
                _values[key] = Value(sqlite3_column_double(rows.Get(), 1));
                break;
            case SQLITE_TEXT:
                _values[key] = Value(rows.Text(1));
                break;
            default:
                Log::Warning("{}: the value of \"{}\" is neither a number nor text; skipped", _path, key);
        }
    }
    Require(rows.Code());
}

void KeyValueStore::Close() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

void KeyValueStore::SetAsideDamagedFile(const std::string& damage) {
    std::error_code error;
    std::string target;
    for (int n = 1;; ++n) {
        target = fmt::format("{}.damaged-{}", _path, n);
        if (!fs::exists(target, error) && !fs::exists(target + "-wal", error)) break;
    }
    fs::rename(_path, target, error);
    if (error)
        throw KeyValueStoreError(fmt::format("{} is damaged and cannot be set aside: {}", _path, error.message()));
    // The log of the old file would otherwise be replayed into the new one.
    if (fs::exists(_path + "-wal", error)) fs::rename(_path + "-wal", target + "-wal", error);
    fs::remove(_path + "-shm", error);
    _values.clear();
    _setAsidePath = target;
    Log::Error("{} is damaged ({}); kept as {}, starting afresh", _path, damage, target);
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* value = Find(key);
    if (!value || !std::holds_alternative<int64_t>(*value)) return defaultValue;
    return static_cast<int32_t>(std::clamp<int64_t>(std::get<int64_t>(*value), std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t KeyValueStore::GetLong(std::string_view key, int64_t defaultValue) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<int64_t>(*value) ? std::get<int64_t>(*value) : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<double>(*value) ? static_cast<float>(std::get<double>(*value))
                                                           : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::Set(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return;
    if (it == _values.end())
        _values.emplace(std::string(key), value);
    else
        it->second = value;
    _pending.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    if (_clearAll)
        _pending.erase(std::string(key));
    else
        _pending.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _clearAll = true;
}

bool KeyValueStore::WriteChanges(std::string& error) {
    if (!_db) {
        error = "the database is not open";
        return false;
    }
    int code = Execute(_db, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK && _clearAll) code = Execute(_db, "DELETE FROM prefs");
    for (auto it = _pending.begin(); code == SQLITE_OK && it != _pending.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? _upsert : _delete;
        Bind(statement, 1, key);
        if (value) std::visit([&](const auto& v) { Bind(statement, 2, v); }, *value);
        code = RunOnce(statement);
    }
    if (code == SQLITE_OK) code = Execute(_db, "COMMIT");
    if (code == SQLITE_OK) return true;
    error = ErrorText(_db, code);
    if (!sqlite3_get_autocommit(_db)) Execute(_db, "ROLLBACK");
    return false;
}

bool KeyValueStore::Flush() {
    if (!Dirty()) return true;
    std::string error;
    if (!WriteChanges(error)) {
        Log::Error("{}: the flush of {} changes failed, they stay pending: {}", _path, _pending.size(), error);
        return false;
    }
    _pending.clear();
    _clearAll = false;
    return true;
}

}  // namespace lf
