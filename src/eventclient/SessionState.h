#pragma once
// The record of the current session, kept in "session.json": its id and number, the last activity and, while
// a session event is being written, that event and the batch id reserved for it. Treated as immutable: every
// change works on a copy.
#include <cstdint>
#include <optional>
#include <string>

#include "eventclient/JsonFields.h"

namespace lf {

struct SessionState {
    static constexpr int64_t kTimeoutMs = 1800000;
    static constexpr size_t kMaxJsonBytes = 6 * 1048576 + 4096;

    std::string id;
    int64_t number = 0;  // 1 for the first session, 0 before any
    int64_t lastActivity = 0;
    bool active = false;
    std::optional<std::string> pendingId, pendingEvent;

    // An absent text gives the empty state; a damaged one throws IoError.
    static SessionState Load(const std::optional<std::string>& json);
    std::string JsonText() const;
    // "session_id" and "session_number", as they stand among the user properties.
    JsonFieldsPtr Properties() const;
};

}  // namespace lf
