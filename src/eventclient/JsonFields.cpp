#include "eventclient/JsonFields.h"

#include <fmt/format.h>

#include <chrono>
#include <unordered_set>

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
constexpr int32_t kMaxOffsetSeconds = 86399;
constexpr int64_t kDayMs = 86400000;

constexpr std::string_view kTimingFields[] = {
    "_ts",        "engagement_time_msec", "event_local_day_of_week", "event_local_hour", "event_local_hour_minute",
    "event_date", "install_day",          "retention_day",           "retention_hour",   "retention_minute",
};
constexpr std::string_view kArrayPropertyKeys[] = {"realtime_variants", "realtime_segments",
                                                   "realtime_personalizations"};
constexpr std::string_view kDayOfWeekJson[] = {
    "\"0 - Sunday\"",   "\"1 - Monday\"", "\"2 - Tuesday\"",  "\"3 - Wednesday\"",
    "\"4 - Thursday\"", "\"5 - Friday\"", "\"6 - Saturday\"",
};

[[noreturn]] void ThrowDuplicate(std::string_view name) {
    throw ArgumentError(fmt::format("An item with the same key has already been added. Key: {}", name), "values");
}

struct Entry {
    std::string_view name;
    const Json* value;
};

JsonFieldsPtr CaptureEntries(const std::vector<Entry>& source, size_t maxBytes,
                             std::optional<std::string_view> eventName) {
    size_t maxEntries = std::min(JsonFields::kMaxFields, maxBytes);
    std::vector<Entry> entries;
    entries.reserve(source.size() + 1);
    std::unordered_set<std::string_view> seen;
    seen.reserve(source.size() * 2);
    for (const Entry& entry : source) {
        if (entries.size() >= maxEntries || utf8::Utf16Length(entry.name) > maxBytes)
            throw ArgumentError(kTooLarge, "values");
        if (!seen.insert(entry.name).second) ThrowDuplicate(entry.name);
        entries.push_back(entry);
    }
    Json name;
    if (eventName) {
        bool hasEventName = seen.contains(kEventName);
        if (entries.size() == JsonFields::kMaxFields && !hasEventName) throw ArgumentError(kTooManyFields, "values");
        name = Json(*eventName);
        if (hasEventName) {
            for (Entry& entry : entries)
                if (entry.name == kEventName) entry.value = &name;
        } else {
            entries.push_back({kEventName, &name});
        }
    }

    LimitedJsonWriter writer(maxBytes, 64 + source.size() * 24);
    std::vector<JsonFields::FieldEnd> ends;
    ends.reserve(entries.size());
    writer.StartObject();
    for (const Entry& entry : entries) {
        writer.PropertyName(entry.name);
        writer.Value(*entry.value);
        ends.push_back({entry.name, writer.Out().Length()});
    }
    writer.EndObject();
    JsonFields::CheckSize(writer.Out().Text(), maxBytes);
    return JsonFields::Load(writer.Out().Text(), &ends);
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

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

JsonFields::JsonFields(std::vector<Member> items) : _items(std::move(items)) {
    _index.reserve(_items.size() * 2);
    size_t length = 0;
    for (const Member& member : _items) length += member.text.size() + 1;
    _members.reserve(length);
    for (size_t i = 0; i < _items.size(); ++i) {
        _index.emplace(_items[i].name, i);
        if (i > 0) _members += ',';
        _members += _items[i].text;
    }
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

void JsonFields::Dictionary(const EventValues& values) {
    if (values.size() > kMaxFields) throw ArgumentError(kTooManyFields, "values");
    std::unordered_set<std::string_view> seen;
    for (const auto& entry : values)
        if (!seen.insert(entry.first).second) ThrowDuplicate(entry.first);
}

JsonFieldsPtr JsonFields::Load(std::string_view json, const std::vector<FieldEnd>* fieldEnds, size_t maxDepth) {
    if (json.find_first_of("\r\n") != std::string_view::npos)
        throw ArgumentError("Properties must serialize to a single JSON line.", "json");
    JsonLineReader reader(json, maxDepth ? maxDepth : fieldEnds ? kMaxDepth : 64);
    if (reader.Read() != JsonToken::StartObject)
        throw SerializationError("Saved user properties must be a JSON object.");
    std::vector<Member> items;
    if (fieldEnds) items.reserve(fieldEnds->size());
    std::unordered_set<std::string> seen;
    size_t start = reader.Position();
    for (;;) {
        JsonToken token = reader.Read();
        if (token != JsonToken::PropertyName) {
            if (token != JsonToken::EndObject || reader.Read() != JsonToken::End)
                throw SerializationError("Incomplete or trailing content in user properties.");
            break;
        }
        size_t nameLength = reader.Raw().size();
        std::string name = JsonLineReader::DecodeString(reader.Raw());
        if (seen.contains(name)) ThrowDuplicate(name);
        JsonToken first = reader.Read();
        if (first == JsonToken::EndObject || first == JsonToken::End)
            throw SerializationError("A property must contain a JSON value.");
        reader.Skip();
        size_t end = reader.Position();
        if (fieldEnds) {
            const FieldEnd* recorded = items.size() < fieldEnds->size() ? &(*fieldEnds)[items.size()] : nullptr;
            bool fits = recorded && recorded->name == name && recorded->end >= end;
            for (size_t i = end; fits && i < recorded->end; ++i) fits = IsBlankOrTab(json[i]);
            if (!fits) throw ArgumentError("A property must serialize to exactly one JSON value.", "values");
        }
        size_t from = start;
        while (from < end && (json[from] == ',' || IsBlankOrTab(json[from]))) ++from;
        std::string text(json.substr(from, end - from));
        // The value starts after the name, its blanks and the colon.
        size_t valueAt = text.find(':', nameLength) + 1;
        while (valueAt < text.size() && IsBlankOrTab(text[valueAt])) ++valueAt;
        seen.insert(name);
        items.push_back({std::move(name), std::move(text), valueAt});
        start = end;
    }
    return std::make_shared<const JsonFields>(std::move(items));
}

const JsonFields::Member* JsonFields::Find(std::string_view key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_items[it->second];
}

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

JsonFieldsPtr JsonFields::Remove(std::string_view key) const {
    if (!ContainsKey(key)) return shared_from_this();
    std::vector<Member> items;
    items.reserve(_items.size());
    for (const Member& member : _items)
        if (member.name != key) items.push_back(member);
    return std::make_shared<const JsonFields>(std::move(items));
}

JsonFieldsPtr JsonFields::Update(const JsonFields& update) const {
    std::optional<std::vector<Member>> copy;
    std::unordered_map<std::string_view, size_t> added;
    for (const Member& member : update._items) {
        const Member* existing = Find(member.name);
        if (!copy && existing && existing->text == member.text) continue;
        if (!copy) copy.emplace(_items);
        // Positions in the copy follow this object's index, then the members appended here.
        auto it = _index.find(member.name);
        if (it != _index.end()) {
            (*copy)[it->second] = member;
        } else if (auto a = added.find(member.name); a != added.end()) {
            (*copy)[a->second] = member;
        } else {
            copy->push_back(member);
            added.emplace(update.Find(member.name)->name, copy->size() - 1);
        }
    }
    if (!copy) return shared_from_this();
    return std::make_shared<const JsonFields>(std::move(*copy));
}

void JsonFields::CheckSize(std::string_view json, size_t maxBytes) {
    if (json.size() > maxBytes || utf8::Utf16Length(json) > maxBytes) throw ArgumentError(kTooLarge, "json");
}

bool JsonFields::IsTimingField(std::string_view key) {
    for (std::string_view field : kTimingFields)
        if (field == key) return true;
    return false;
}

std::string JsonFields::Number(std::optional<int64_t> value) { return value ? std::to_string(*value) : "null"; }

std::optional<int32_t> JsonFields::UtcDate(int64_t timestamp) {
    if (timestamp < kMinTimestamp || timestamp > kMaxTimestamp) return std::nullopt;
    Civil date = CivilFromDays(UtcDayNumber(timestamp));
    return date.year * 10000 + static_cast<int32_t>(date.month * 100 + date.day);
}

int64_t JsonFields::UtcDayNumber(int64_t timestamp) { return FloorDiv(timestamp, kDayMs); }

std::optional<JsonFields::LocalDateTime> JsonFields::LocalTime(int64_t timestamp) const {
    if (!_timeZoneOffsetSeconds) return std::nullopt;
    if (timestamp < kMinTimestamp || timestamp > kMaxTimestamp) return std::nullopt;
    int64_t local = timestamp + int64_t{*_timeZoneOffsetSeconds} * 1000;
    if (local < kMinTimestamp || local > kMaxTimestamp) return std::nullopt;
    int64_t days = UtcDayNumber(local);
    int64_t msOfDay = local - days * kDayMs;
    int dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return LocalDateTime{dayOfWeek, static_cast<int>(msOfDay / 3600000), static_cast<int>(msOfDay / 60000 % 60)};
}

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
    auto addValue = [&](std::string_view name, std::string_view value) {
        if (!first) line += ',';
        first = false;
        line += '"';
        line += name;
        line += "\":";
        line += value;
    };
    for (const Member& member : _items)
        if (!IsTimingField(member.name) && !userProperties.ContainsKey(member.name)) add(member.text);
    for (const Member& member : userProperties._items)
        if (!IsTimingField(member.name)) add(member.text);
    for (std::string_view key : kArrayPropertyKeys)
        if (!ContainsKey(key) && !userProperties.ContainsKey(key)) addValue(key, "null");

    addValue("_ts", Number(timestamp));
    addValue("engagement_time_msec", Number(engagementTime));
    const JsonFields& zoneSource = userProperties.ContainsKey(kTimeZoneKey) ? userProperties : *this;
    auto local = zoneSource.LocalTime(timestamp);
    addValue("event_local_day_of_week", local ? kDayOfWeekJson[local->dayOfWeek] : "\"-1 - Unknown\"");
    addValue("event_local_hour", local ? std::to_string(local->hour) : "-1");
    addValue("event_local_hour_minute", local ? std::to_string(local->hour * 100 + local->minute) : "-1");
    auto eventDate = UtcDate(timestamp);
    addValue("event_date", Number(eventDate));
    bool counts = firstOpenTimestamp && *firstOpenTimestamp != -1;
    auto installDate = counts ? UtcDate(*firstOpenTimestamp) : std::nullopt;
    addValue("install_day", Number(installDate));
    std::optional<int64_t> days, hours, minutes;
    if (counts && eventDate && installDate) {
        int64_t elapsed = std::max<int64_t>(0, timestamp - *firstOpenTimestamp);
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
