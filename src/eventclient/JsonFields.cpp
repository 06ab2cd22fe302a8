/*
 * Captures values or saved JSON text as an immutable, ordered set of members, and joins two such
 * sets into a finished event line. Each member keeps its name, its ready-made JSON text and the
 * place where its value starts, so later reads and joins copy text instead of serializing again.
 * Capture and Load both end in the constructor, which rejects duplicate names, builds the lookup
 * table and works out the time zone offset. Remove and Update leave the object as it is and give
 * back either a new one or the same one when nothing changes. EventLine lays user properties over
 * event values and adds the computed time members last.
 */
#include "eventclient/JsonFields.h"

#include <fmt/format.h>

#include <chrono>

#include "eventclient/EventErrors.h"
#include "eventclient/LimitedJsonWriter.h"
#include "eventclient/Utf8.h"

namespace lf {
namespace {

constexpr const char* kTooLarge = "JSON exceeds the size limit.";
constexpr const char* kTooManyFields = "JSON has too many fields.";
constexpr std::string_view kEventName = "event_name";
constexpr std::string_view kTimeZoneKey = "device.time_zone_offset_seconds";
constexpr int64_t kMinTimestamp = -62135596800000;  // 0001-01-01T00:00:00Z
constexpr int64_t kMaxTimestamp = 253402300799999;  // the last millisecond of 9999
// One second less than a day, so a local time is always less than 24 hours away from UTC.
constexpr int32_t kMaxOffsetSeconds = 86399;
constexpr int64_t kDayMs = 86400000;

// EventLine computes these itself and drops members with the same names from both of its sources,
// so a caller cannot set them and no name appears twice.
constexpr std::string_view kTimingFields[] = {
    "_ts",        "engagement_time_msec", "event_local_day_of_week", "event_local_hour", "event_local_hour_minute",
    "event_date", "install_day",          "retention_day",           "retention_hour",   "retention_minute",
};
// EventLine writes these as null when neither source has them, so they are present in every line.
constexpr std::string_view kArrayPropertyKeys[] = {"realtime_variants", "realtime_segments",
                                                   "realtime_personalizations"};
// Ready JSON strings, quotes included, indexed by LocalDateTime::dayOfWeek with Sunday as 0.
constexpr std::string_view kDayOfWeekJson[] = {
    "\"0 - Sunday\"",   "\"1 - Monday\"", "\"2 - Tuesday\"",  "\"3 - Wednesday\"",
    "\"4 - Thursday\"", "\"5 - Friday\"", "\"6 - Saturday\"",
};

// An open-addressing table of names. Small objects are the rule, and a hashed table beats both a tree and
// the standard containers' linear scans over short tables.
class NameTable {
public:
    explicit NameTable(size_t count) {
        // The size is a power of two, so that a mask can replace the modulo, and at least twice
        // the count, so that a free slot always remains to end a probe. Five names give 16 slots;
        // no names give 8.
        size_t size = 8;
        while (size < count * 2) size *= 2;
        _slots.assign(size, 0);
    }
    // False when an equal name is already in the table.
    template <typename NameOf>
    bool Insert(std::string_view name, uint32_t index, NameOf&& nameOf) {
        size_t mask = _slots.size() - 1;
        // Linear probing: a taken slot leads to the next one, and the mask wraps the last slot
        // round to the first.
        for (size_t at = std::hash<std::string_view>{}(name)&mask;; at = (at + 1) & mask) {
            if (_slots[at] == 0) {
                // Slots hold the index plus one, because 0 marks a free slot; the item at index 0
                // is stored as 1.
                _slots[at] = index + 1;
                return true;
            }
            if (nameOf(_slots[at] - 1) == name) return false;
        }
    }
    // Hands the slots over for lookups. The table must not be used afterwards.
    std::vector<uint32_t> Take() { return std::move(_slots); }

private:
    std::vector<uint32_t> _slots;
};

[[noreturn]] void ThrowDuplicate(std::string_view name) {
    throw ArgumentError(fmt::format("An item with the same key has already been added. Key: {}", name), "values");
}

// Borrows both name and value, so the source must outlive the capture.
struct Entry {
    std::string_view name;
    const Json* value;
};

JsonFieldsPtr CaptureEntries(const std::vector<Entry>& source, size_t maxBytes,
                             std::optional<std::string_view> eventName) {
    // A member takes more than one byte of JSON, so more entries than `maxBytes` could not fit
    // anyway. The cap stops an oversized input before anything is serialized.
    size_t maxEntries = std::min(JsonFields::kMaxFields, maxBytes);
    std::vector<Entry> entries;
    entries.reserve(source.size() + 1);
    NameTable seen(source.size());
    bool hasEventName = false;
    for (const Entry& entry : source) {
        // The UTF-16 length is counted only when the byte length is already over the limit, which
        // keeps the usual short name cheap.
        if (entries.size() >= maxEntries || (entry.name.size() > maxBytes && utf8::Utf16Length(entry.name) > maxBytes))
            throw ArgumentError(kTooLarge, "values");
        auto index = static_cast<uint32_t>(entries.size());
        if (!seen.Insert(entry.name, index, [&](uint32_t i) { return entries[i].name; })) ThrowDuplicate(entry.name);
        entries.push_back(entry);
        hasEventName = hasEventName || entry.name == kEventName;
    }
    // Declared outside the branch because entries point to it until the writer loop has finished.
    Json name;
    if (eventName) {
        // An added event name needs a free place, whereas replacing an existing one does not
        // change the count.
        if (entries.size() == JsonFields::kMaxFields && !hasEventName) throw ArgumentError(kTooManyFields, "values");
        name = Json(*eventName);
        if (hasEventName) {
            // The given event name wins over the one in the values but keeps its position.
            for (Entry& entry : entries)
                if (entry.name == kEventName) entry.value = &name;
        } else {
            entries.push_back({kEventName, &name});
        }
    }

    LimitedJsonWriter writer(maxBytes, 64 + source.size() * 24);
    std::vector<JsonFields::Member> members;
    members.reserve(entries.size());
    writer.StartObject();
    for (const Entry& entry : entries) {
        // In {"a":1,"b":2} the length is 6 before the second member is written; its comma takes
        // position 6, so its text starts at 7. The name with quotes and colon takes four
        // characters, which makes `valueAt` 4.
        size_t start = writer.Out().Length() + (members.empty() ? 0 : 1);  // after the comma
        writer.PropertyName(entry.name);
        size_t valueAt = writer.Out().Length() - start;
        writer.Value(*entry.value);
        const std::string& text = writer.Out().Text();
        // The text so far ends with this member, so the substring must be taken before the next
        // one is written.
        members.push_back({std::string(entry.name), text.substr(start), valueAt});
    }
    writer.EndObject();
    JsonFields::CheckSize(writer.Out().Text(), maxBytes);
    // The writer puts out exactly one strict JSON value per member, so its pieces are the members as a reader
    // would find them; reading the text back would only repeat the work.
    return std::make_shared<const JsonFields>(std::move(members));
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

struct Civil {
    int year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t days) {
    std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

// C++ division rounds towards zero, which would put the last millisecond of 1969 on day 0. With a
// = -1 and b = 86400000 the quotient is 0 with a remainder, so it is lowered to -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// Members keep the given order, and `_members` holds them joined by commas without the braces. A
// duplicate name throws.
JsonFields::JsonFields(std::vector<Member> items) : _items(std::move(items)) {
    NameTable table(_items.size());
    size_t length = 0;
    for (const Member& member : _items) length += member.text.size() + 1;
    _members.reserve(length);
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!table.Insert(_items[i].name, static_cast<uint32_t>(i), [&](uint32_t at) { return _items[at].name; }))
            ThrowDuplicate(_items[i].name);
        if (i > 0) _members += ',';
        _members += _items[i].text;
    }
    // Must come before the time zone lookup below, because GetInteger finds its member through
    // `_slots`.
    _slots = table.Take();
    // An offset that is missing, not an integer or out of range stays unset, and LocalTime then
    // gives no result.
    if (auto offset = GetInteger(kTimeZoneKey); offset && *offset >= -kMaxOffsetSeconds && *offset <= kMaxOffsetSeconds)
        _timeZoneOffsetSeconds = static_cast<int32_t>(*offset);
}

JsonFieldsPtr JsonFields::Empty() {
    // Never destroyed: a storage thread may still use it while the process exits.
    static const auto* empty = new JsonFieldsPtr(std::make_shared<const JsonFields>(std::vector<Member>{}));
    return *empty;
}

JsonFieldsPtr JsonFields::Capture(const EventValues& values, size_t maxBytes,
                                  std::optional<std::string_view> eventName) {
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const auto& [name, value] : values) entries.push_back({name, &value});
    return CaptureEntries(entries, maxBytes, eventName);
}

JsonFieldsPtr JsonFields::Capture(const Json& values, size_t maxBytes, std::optional<std::string_view> eventName) {
    if (values.IsNull()) throw ArgumentNullError("values");
    if (!values.IsObject()) throw ArgumentError("Values must be a JSON object.", "values");
    std::vector<Entry> entries;
    entries.reserve(values.Size());
    for (const auto& [name, value] : values.AsObject()) entries.push_back({name, &value});
    return CaptureEntries(entries, maxBytes, eventName);
}

// Only checks the field count and duplicate names; nothing is serialized or kept.
void JsonFields::Dictionary(const EventValues& values) {
    if (values.size() > kMaxFields) throw ArgumentError(kTooManyFields, "values");
    NameTable seen(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        if (!seen.Insert(values[i].first, static_cast<uint32_t>(i), [&](uint32_t at) { return values[at].first; }))
            ThrowDuplicate(values[i].first);
}

// Keeps each member's text as written, spacing included. Anything but one complete object throws.
JsonFieldsPtr JsonFields::Load(std::string_view json, size_t maxDepth) {
    // Member texts are copied unchanged into event lines, where a line break between tokens would
    // split the event in two.
    if (json.find_first_of("\r\n") != std::string_view::npos)
        throw ArgumentError("Properties must serialize to a single JSON line.", "json");
    JsonLineReader reader(json, maxDepth);
    if (reader.Read() != JsonToken::StartObject)
        throw SerializationError("Saved user properties must be a JSON object.");
    std::vector<Member> items;
    size_t start = reader.Position();
    for (;;) {
        JsonToken token = reader.Read();
        if (token != JsonToken::PropertyName) {
            if (token != JsonToken::EndObject || reader.Read() != JsonToken::End)
                throw SerializationError("Incomplete or trailing content in user properties.");
            break;
        }
        // The raw name includes its quotes, so the search for the colon below starts behind the
        // name and ignores colons inside it. For "a:b" : 1 the length is 5, the colon is found at
        // 6, and the value starts at 8.
        size_t nameLength = reader.Raw().size();
        std::string name = JsonLineReader::DecodeString(reader.Raw());
        JsonToken first = reader.Read();
        if (first == JsonToken::EndObject || first == JsonToken::EndArray || first == JsonToken::End)
            throw SerializationError("A property must contain a JSON value.");
        reader.Skip();
        size_t end = reader.Position();
        // `start` is where the previous value ended, so the comma and blanks before the name are
        // skipped. In {"a": 1, "b":2} the first value ends at 7 and the second member starts at 9.
        size_t from = start;
        while (from < end && (json[from] == ',' || IsBlankOrTab(json[from]))) ++from;
        std::string text(json.substr(from, end - from));
        // The value starts after the name, its blanks and the colon.
        size_t valueAt = text.find(':', nameLength) + 1;
        while (valueAt < text.size() && IsBlankOrTab(text[valueAt])) ++valueAt;
        items.push_back({std::move(name), std::move(text), valueAt});
        start = end;
    }
    return std::make_shared<const JsonFields>(std::move(items));
}

// Follows the same probe order as NameTable::Insert and stops at the first free slot. The pointer
// is valid as long as this object lives.
const JsonFields::Member* JsonFields::Find(std::string_view key) const {
    size_t mask = _slots.size() - 1;
    for (size_t at = std::hash<std::string_view>{}(key)&mask; _slots[at] != 0; at = (at + 1) & mask)
        if (_items[_slots[at] - 1].name == key) return &_items[_slots[at] - 1];
    return nullptr;
}

// A value of another type counts as absent, just like a missing key. The view points into this
// object's text and must not outlive it.
std::optional<std::string_view> JsonFields::GetValue(std::string_view key, JsonToken token) const {
    const Member* member = Find(key);
    if (!member) return std::nullopt;
    JsonLineReader reader(member->Value(), 64);
    if (reader.Read() != token) return std::nullopt;
    return member->Value();
}

std::optional<std::string> JsonFields::GetString(std::string_view key) const {
    auto raw = GetValue(key, JsonToken::String);
    if (!raw) return std::nullopt;
    return JsonLineReader::DecodeString(*raw);
}

std::optional<int64_t> JsonFields::GetInteger(std::string_view key) const {
    auto raw = GetValue(key, JsonToken::Integer);
    if (!raw) return std::nullopt;
    return JsonLineReader::ParseInteger(*raw);
}

// Stricter than the other getters: a missing key or null gives an empty list, but any other type,
// or an element that is not a string, throws.
std::vector<std::string> JsonFields::GetStringArray(std::string_view key) const {
    std::vector<std::string> result;
    const Member* member = Find(key);
    if (!member) return result;
    JsonLineReader reader(member->Value(), 64);
    JsonToken token = reader.Read();
    if (token == JsonToken::Null) return result;
    if (token != JsonToken::StartArray)
        throw InvalidOperationError(std::string(key) + " must be a string array or null.");
    for (token = reader.Read(); token != JsonToken::EndArray; token = reader.Read()) {
        if (token != JsonToken::String) throw InvalidOperationError(std::string(key) + " must contain only strings.");
        result.push_back(JsonLineReader::DecodeString(reader.Raw()));
    }
    return result;
}

// Without the key, the same object is returned. This needs the object to be owned by a shared_ptr,
// as shared_from_this throws otherwise.
JsonFieldsPtr JsonFields::Remove(std::string_view key) const {
    if (!ContainsKey(key)) return shared_from_this();
    std::vector<Member> items;
    items.reserve(_items.size());
    for (const Member& member : _items)
        if (member.name != key) items.push_back(member);
    return std::make_shared<const JsonFields>(std::move(items));
}

// Existing names are replaced in place and new ones appended: {"a":1,"b":2} updated with
// {"b":3,"c":4} gives {"a":1,"b":3,"c":4}. A null value is stored like any other and does not
// remove the member.
JsonFieldsPtr JsonFields::Update(const JsonFields& update) const {
    // Made at the first real difference, so an update that changes nothing costs no copy and
    // returns this same object.
    std::optional<std::vector<Member>> copy;
    for (const Member& member : update._items) {
        const Member* existing = Find(member.name);
        // Compares the text, not the meaning, so a difference in spacing alone counts as a change.
        if (!copy && existing && existing->text == member.text) continue;
        if (!copy) copy.emplace(_items);
        // The update's names are distinct, so a name that is new here is appended once.
        if (existing) {
            (*copy)[static_cast<size_t>(existing - _items.data())] = member;
        } else {
            copy->push_back(member);
        }
    }
    if (!copy) return shared_from_this();
    return std::make_shared<const JsonFields>(std::move(*copy));
}

void JsonFields::CheckSize(std::string_view json, size_t maxBytes) {
    // A text never has more UTF-16 units than UTF-8 bytes, so the byte count decides both limits.
    if (json.size() > maxBytes) throw ArgumentError(kTooLarge, "json");
}

bool JsonFields::IsTimingField(std::string_view key) {
    for (std::string_view field : kTimingFields)
        if (field == key) return true;
    return false;
}

std::string JsonFields::Number(std::optional<int64_t> value) { return value ? std::to_string(*value) : "null"; }

// The date as one decimal number, year first: timestamp 0 gives 1970 * 10000 + 1 * 100 + 1 =
// 19700101. Outside the years 1 to 9999 it is absent.
std::optional<int32_t> JsonFields::UtcDate(int64_t timestamp) {
    if (timestamp < kMinTimestamp || timestamp > kMaxTimestamp) return std::nullopt;
    Civil date = CivilFromDays(UtcDayNumber(timestamp));
    return date.year * 10000 + static_cast<int32_t>(date.month * 100 + date.day);
}

// Days since 1970-01-01, negative for earlier dates.
int64_t JsonFields::UtcDayNumber(int64_t timestamp) { return FloorDiv(timestamp, kDayMs); }

std::optional<JsonFields::LocalDateTime> JsonFields::LocalTime(int64_t timestamp) const {
    if (!_timeZoneOffsetSeconds) return std::nullopt;
    // Checked before the shift so that the addition cannot overflow, and again after it because
    // the offset can push a time near either end out of range.
    if (timestamp < kMinTimestamp || timestamp > kMaxTimestamp) return std::nullopt;
    int64_t local = timestamp + int64_t{*_timeZoneOffsetSeconds} * 1000;
    if (local < kMinTimestamp || local > kMaxTimestamp) return std::nullopt;
    int64_t days = UtcDayNumber(local);
    // Between 0 and 86399999 even before 1970, because the day number is rounded down. Timestamp 0
    // with an offset of -3600 seconds gives day -1 and 82800000 ms, which is 23:00.
    int64_t msOfDay = local - days * kDayMs;
    // The remainder can be as low as -6, so 11 (4 for Thursday plus 7) keeps the sum positive. Day
    // 0 gives 4, and day -1 gives 10 % 7 = 3, a Wednesday.
    int dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return LocalDateTime{dayOfWeek, static_cast<int>(msOfDay / 3600000), static_cast<int>(msOfDay / 60000 % 60)};
}

// Returns one JSON object ended by a line feed, so lines can be joined into a batch directly. A
// timestamp out of range is still written as `_ts`, while the values derived from it become null
// or unknown.
std::string JsonFields::EventLine(const JsonFields& userProperties, int64_t timestamp, int64_t engagementTime,
                                  std::optional<int64_t> firstOpenTimestamp) const {
    std::string line;
    line.reserve(_members.size() + userProperties._members.size() + 512);
    line += '{';
    bool first = true;
    auto add = [&](std::string_view text) {
        if (!first) line += ',';
        first = false;
        line += text;
    };
    // Writes the name without escaping, so it suits only plain names like the constants used here.
    auto addValue = [&](std::string_view name, std::string_view value) {
        if (!first) line += ',';
        first = false;
        line += '"';
        line += name;
        line += "\":";
        line += value;
    };
    // Event values that also exist as user properties are left out, so the user property wins and
    // the name appears once.
    for (const Member& member : _items)
        if (!IsTimingField(member.name) && !userProperties.ContainsKey(member.name)) add(member.text);
    for (const Member& member : userProperties._items)
        if (!IsTimingField(member.name)) add(member.text);
    for (std::string_view key : kArrayPropertyKeys)
        if (!ContainsKey(key) && !userProperties.ContainsKey(key)) addValue(key, "null");

    addValue("_ts", Number(timestamp));
    addValue("engagement_time_msec", Number(engagementTime));
    // The user properties decide the zone whenever they have the key. If their offset is unusable,
    // the local fields are unknown, even if the event carries a usable one.
    const JsonFields& zoneSource = userProperties.ContainsKey(kTimeZoneKey) ? userProperties : *this;
    auto local = zoneSource.LocalTime(timestamp);
    addValue("event_local_day_of_week", local ? kDayOfWeekJson[local->dayOfWeek] : "\"-1 - Unknown\"");
    addValue("event_local_hour", local ? std::to_string(local->hour) : "-1");
    // Hour and minute as one number: 23:05 gives 2305 and 00:07 gives 7.
    addValue("event_local_hour_minute", local ? std::to_string(local->hour * 100 + local->minute) : "-1");
    auto eventDate = UtcDate(timestamp);
    addValue("event_date", Number(eventDate));
    // A first open of -1 is treated like an absent one, so the install day and all retention
    // values are null.
    bool counts = firstOpenTimestamp && *firstOpenTimestamp != -1;
    auto installDate = counts ? UtcDate(*firstOpenTimestamp) : std::nullopt;
    addValue("install_day", Number(installDate));
    std::optional<int64_t> days, hours, minutes;
    if (counts && eventDate && installDate) {
        // An event dated before the first open counts as zero, not as negative.
        int64_t elapsed = std::max<int64_t>(0, timestamp - *firstOpenTimestamp);
        // Days count UTC midnights passed, while hours and minutes count elapsed time. A first
        // open at 23:59 and an event at 00:01 the next day give 1 day, 0 hours and 2 minutes.
        days = std::max<int64_t>(0, UtcDayNumber(timestamp) - UtcDayNumber(*firstOpenTimestamp));
        hours = elapsed / 3600000;
        minutes = elapsed / 60000;
    }
    addValue("retention_day", Number(days));
    addValue("retention_hour", Number(hours));
    addValue("retention_minute", Number(minutes));
    line += "}\n";
    return line;
}

}  // namespace lf
