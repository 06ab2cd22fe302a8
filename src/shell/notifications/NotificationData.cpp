/*
 * Turns the JSON of the reminder schedule into rows and answers lookups by row type. FromJsonText
 * parses and hands over to FromJson, which builds the rows through the two helpers above it. A
 * broken row throws, so a caller gets the whole schedule or none of it.
 */
#include "shell/notifications/NotificationData.h"

#include <array>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "foundation/utils/ScriptExtension.h"

namespace lf {
namespace {

// Index equals enum value: entry 1 is "Morning" because Morning is 1. Reordering either list alone
// would relabel the rows.
constexpr std::array<std::string_view, 6> kTypeNames = {"LifeRestore", "Morning",  "Noon",
                                                        "Evenning",    "Midnight", "AfterTime"};

// Accepts a name or a number: "Noon" and 2 both give Noon, and a missing or null type gives
// LifeRestore. An unknown name, or a number outside 0 to 5, falls through to the throw.
NotificationContextType ContextType(const Json* value) {
    if (!value || value->IsNull()) return NotificationContextType::LifeRestore;
    if (value->IsString()) {
        for (size_t i = 0; i < kTypeNames.size(); ++i)
            if (kTypeNames[i] == value->AsString()) return static_cast<NotificationContextType>(i);
    } else if (std::optional<int64_t> number = value->TryInt64();
               number && *number >= 0 && *number < static_cast<int64_t>(kTypeNames.size())) {
        return static_cast<NotificationContextType>(*number);
    }
    throw JsonError("Notification Data: no row type " + value->Dump());
}

std::string Text(const Json& row, std::string_view name) {
    const Json* value = row.Find(name);
    return value && !value->IsNull() ? value->AsString() : std::string();
}

}  // namespace

NotificationData NotificationData::FromJson(const Json& json) {
    NotificationData data;
    if (!json.IsObject()) throw JsonError("Notification Data: not an object");
    const Json* rows = json.Find("contexts");
    if (!rows || rows->IsNull()) return data;
    for (const Json& row : rows->AsArray()) {
        if (!row.IsObject()) throw JsonError("Notification Data: a row that is not an object");
        const Json* hour = row.Find("hour");
        data.contexts.push_back({.type = ContextType(row.Find("type")),
                                 .title = Text(row, "title"),
                                 .message = Text(row, "message"),
                                 .hour = hour && !hour->IsNull() ? hour->AsFloat() : 0.0f});
    }
    return data;
}

// The pointers lead into `contexts`, so they hold until that vector is changed or destroyed.
std::vector<const NotificationContext*> NotificationData::GetContexts(NotificationContextType type) const {
    std::vector<const NotificationContext*> rows;
    for (const NotificationContext& row : contexts)
        if (row.type == type) rows.push_back(&row);
    return rows;
}

const NotificationContext* NotificationData::GetContext(NotificationContextType type) const {
    return ScriptExtension::Random(GetContexts(type));
}

NotificationData NotificationData::FromJsonText(std::string_view text) { return FromJson(Json::Parse(text)); }

}  // namespace lf
