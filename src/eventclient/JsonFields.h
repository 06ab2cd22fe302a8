#pragma once
// One captured JSON object kept as the texts of its members, in order: an event's values or the user
// properties. It is immutable, so the storage thread and the main thread may read one at once, and members are
// copied as text into event lines without being parsed again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "eventclient/JsonLineReader.h"

namespace lf {

class JsonFields;
using JsonFieldsPtr = std::shared_ptr<const JsonFields>;
// The values of one event or property update as name-value pairs, in the order they are to be sent.
using EventValues = std::vector<std::pair<std::string, Json>>;

class JsonFields : public std::enable_shared_from_this<JsonFields> {
public:
    static constexpr size_t kMaxFields = 1024;
    static constexpr size_t kMaxDepth = 32;

    struct Member {
        std::string name;
        std::string text;  // "name":value, as it stands in the object
        size_t valueAt;    // where the value starts in `text`
        std::string_view Value() const { return std::string_view(text).substr(valueAt); }
    };
    struct LocalDateTime {
        int dayOfWeek;  // 0 Sunday to 6 Saturday
        int hour, minute;
    };

    // Serializes the values within `maxBytes`; with `eventName`, "event_name" is set to it.
    static JsonFieldsPtr Capture(const EventValues& values, size_t maxBytes,
                                 std::optional<std::string_view> eventName = std::nullopt);
    // The same from a JSON object.
    static JsonFieldsPtr Capture(const Json& values, size_t maxBytes,
                                 std::optional<std::string_view> eventName = std::nullopt);
    // Checks a list of pairs as a dictionary would take it: at most 1024, no name twice.
    static void Dictionary(const EventValues& values);
    // Reads one line holding one strict JSON object.
    static JsonFieldsPtr Load(std::string_view json, size_t maxDepth = 64);
    static JsonFieldsPtr Empty();

    const std::vector<Member>& Items() const { return _items; }
    const std::string& Members() const { return _members; }
    std::string JsonText() const { return "{" + _members + "}"; }

    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    const Member* Find(std::string_view key) const;
    // The member's value text when its first token is of the given kind.
    std::optional<std::string_view> GetValue(std::string_view key, JsonToken token) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<int64_t> GetInteger(std::string_view key) const;
    // An absent member or null gives an empty list.
    std::vector<std::string> GetStringArray(std::string_view key) const;

    // Return this same object when nothing changes, so identity tells whether anything did.
    JsonFieldsPtr Remove(std::string_view key) const;
    JsonFieldsPtr Update(const JsonFields& update) const;

    static void CheckSize(std::string_view json, size_t maxBytes);

    // The event line: this event's members, the user properties, the timing and retention members, a line
    // feed. Times are Unix milliseconds; the first open counts when present and not -1.
    std::string EventLine(const JsonFields& userProperties, int64_t timestamp, int64_t engagementTime,
                          std::optional<int64_t> firstOpenTimestamp) const;

    static bool IsTimingField(std::string_view key);
    static std::string Number(std::optional<int64_t> value);
    static std::optional<int32_t> UtcDate(int64_t timestamp);
    static int64_t UtcDayNumber(int64_t timestamp);
    std::optional<LocalDateTime> LocalTime(int64_t timestamp) const;

    explicit JsonFields(std::vector<Member> items);
    // The index points into the members, so a JsonFields stays where it was made.
    JsonFields(const JsonFields&) = delete;
    JsonFields& operator=(const JsonFields&) = delete;

private:
    std::vector<Member> _items;
    std::vector<uint32_t> _slots;  // open addressing over the names: member index + 1, 0 when free
    std::string _members;
    std::optional<int32_t> _timeZoneOffsetSeconds;
};

}  // namespace lf
