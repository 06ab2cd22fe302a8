/*
 * Converts the session record to and from JSON text, and on loading refuses a record that
 * contradicts itself. Load checks the plain fields first; if an event is pending, it also parses
 * that event's line and compares it with the record, so an event of another session or of the
 * wrong kind is not taken over.
 */
#include "eventclient/SessionState.h"

#include "eventclient/DiskQueue.h"
#include "eventclient/EventErrors.h"
#include "eventclient/Utf8.h"

namespace lf {
namespace {

constexpr int64_t kMaxEventBytes = 1048576;

Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

SessionState SessionState::Load(const std::optional<std::string>& json) {
    if (!json) return {};
    auto invalid = [] { return IoError("Invalid cached session."); };
    JsonFieldsPtr fields;
    try {
        fields = JsonFields::Load(*json);
    } catch (const EventError&) {
        throw invalid();
    }
    SessionState state;
    auto id = fields->GetString("session_id");
    auto number = fields->GetInteger("session_number");
    auto lastActivity = fields->GetInteger("last_activity");
    auto active = fields->GetValue("active", JsonToken::Boolean);
    // Number 0 stands for no session yet, so a stored record must have at least 1.
    if (!id || id->empty() || !number || *number <= 0 || !lastActivity || !active) throw invalid();
    // An explicit null leaves the field unset, while empty text is refused. Later code may
    // therefore call back() on a pending event without testing for emptiness.
    auto nullOrText = [&](std::string_view key, std::optional<std::string>& out) {
        if (fields->GetValue(key, JsonToken::Null)) return true;
        out = fields->GetString(key);
        return out && !out->empty();
    };
    if (!nullOrText("pending_id", state.pendingId) || !nullOrText("pending_event", state.pendingEvent) ||
        state.pendingId.has_value() != state.pendingEvent.has_value())
        throw invalid();
    state.id = *id;
    state.number = *number;
    state.lastActivity = *lastActivity;
    state.active = *active == "true";
    if (!state.pendingEvent) return state;

    const std::string& event = *state.pendingEvent;
    if (static_cast<int64_t>(event.size()) > kMaxEventBytes)
        throw IoError("Cached session event exceeds the supported size limit.");
    DiskQueue::ParseBatchId(*state.pendingId);
    // The closing newline shows that the whole line was kept; it is cut off before parsing.
    if (event.back() != '\n') throw IoError("Incomplete cached session event.");
    auto invalidEvent = [] { return IoError("Invalid cached session event."); };
    JsonFieldsPtr line;
    try {
        line = JsonFields::Load(std::string_view(event).substr(0, event.size() - 1));
    } catch (const EventError&) {
        throw invalidEvent();
    }
    // A start event bears the time of the last activity, an end event the moment the session timed
    // out: with lastActivity 1000000, an inactive record expects 2800000.
    int64_t expectedTs = state.lastActivity + (state.active ? 0 : kTimeoutMs);
    auto engagement = line->GetInteger("engagement_time_msec");
    // The engagement time may be missing. If present, it must be 0 for a start and between 0 and
    // kTimeoutMs for an end.
    bool engagementOk =
        !line->ContainsKey("engagement_time_msec") ||
        (engagement && (state.active ? *engagement == 0 : *engagement >= 0 && *engagement <= kTimeoutMs));
    if (line->GetString("event_name") != (state.active ? "session_start" : "session_end") ||
        line->GetString("session_id") != state.id || line->GetInteger("session_number") != state.number ||
        line->GetInteger("_ts") != expectedTs || !engagementOk)
        throw invalidEvent();
    return state;
}

std::string SessionState::JsonText() const {
    EventValues values{
        {"session_id", id}, {"session_number", number},        {"last_activity", lastActivity},
        {"active", active}, {"pending_id", OrNull(pendingId)}, {"pending_event", OrNull(pendingEvent)},
    };
    // The cap leaves room for an event of kMaxEventBytes even if each of its bytes is escaped as
    // six characters.
    return JsonFields::Capture(values, kMaxJsonBytes)->JsonText();
}

JsonFieldsPtr SessionState::Properties() const {
    return JsonFields::Capture(EventValues{{"session_id", id}, {"session_number", number}}, 1048576);
}

}  // namespace lf
