#pragma once
// What the event client reads from outside: one JSON line of event values or user properties, and the files of
// its queue folder as a crash or another program may have left them. Each is fed one input as a fuzz target, and
// the event client's tests feed it the kept inputs: the client may refuse an input with its own error, and must
// do nothing else (no crash, no other exception, no folder it cannot open again).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/Bytes.h"
#include "engine/data/Json.h"
#include "eventclient/DiskQueue.h"
#include "eventclient/EventErrors.h"
#include "eventclient/JsonFields.h"
#include "fuzz/ScratchFolder.h"

namespace lf::fuzz {

// A line of values: read as the client reads its stored user properties, then updated, trimmed and written into
// an event line, which must itself read back as one object.
inline void ReadEventJson(ByteView input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    JsonFieldsPtr fields;
    try {
        fields = JsonFields::Load(text);
    } catch (const EventError&) {
        return;
    }
    for (const JsonFields::Member& member : fields->Items()) {
        fields->GetString(member.name);
        try {
            fields->GetInteger(member.name);
            fields->GetStringArray(member.name);
        } catch (const EventError&) {
        }
    }
    const JsonFieldsPtr updated = JsonFields::Empty()->Update(*fields)->Remove("event_name");
    std::string line = JsonFields::Empty()->EventLine(*updated, 1767225600000, 10, 1767225600000);
    if (line.empty() || line.back() != '\n') __builtin_trap();
    line.pop_back();
    try {
        JsonFields::Load(line);
    } catch (const EventError&) {
        __builtin_trap();
    }
}

// The queue folder's files, written from the input as records of a name byte, a two-byte length and the bytes.
// A folder the queue opens must open again after it is closed, holding the same first batch.
class QueueFolderInput {
public:
    void Read(ByteView input) {
        const std::filesystem::path folder = _root.Path() / "queue";
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
        Write(folder, input);

        std::optional<std::string> first;
        try {
            DiskQueue queue(folder.string(), 1 << 16, 8, 4096);
            first = Use(queue);
        } catch (const EventError&) {
            return;
        }
        try {
            DiskQueue again(folder.string(), 1 << 16, 8, 4096);
            if (again.Peek(std::nullopt) != first) __builtin_trap();
        } catch (const EventError&) {
            __builtin_trap();
        }
    }

private:
    static constexpr const char* kNames[] = {
        "pending-00000000000000000001.ndjson",
        "pending-00000000000000000002.ndjson",
        "sending-00000000000000000002.ndjson",
        "writing-00000000000000000003.ndjson",
        "pending-00000000000000000000.ndjson",
        "first-open-pending.json",
        "first-open-sending.json",
        "first-open.json",
        "user-properties.json",
        "session.json",
        "country-code.txt",
        "user-properties.json.tmp",
        "pending-7.ndjson",
        "notes.txt",
    };

    static void Write(const std::filesystem::path& folder, ByteView input) {
        size_t at = 0;
        while (at + 3 <= input.size()) {
            const char* name = kNames[input[at] % std::size(kNames)];
            const size_t length = std::min<size_t>(input[at + 1] | (input[at + 2] << 8), input.size() - at - 3);
            std::ofstream(folder / name, std::ios::binary | std::ios::app)
                .write(reinterpret_cast<const char*>(input.data() + at + 3), static_cast<std::streamsize>(length));
            at += 3 + length;
        }
    }

    // Every read the client makes of an opened queue, then one batch added; the first batch afterwards.
    static std::optional<std::string> Use(DiskQueue& queue) {
        if (const auto id = queue.Peek(std::nullopt)) {
            queue.Read(*id);
            queue.BeginAttempt(*id);
            queue.Retry(*id);
        }
        queue.ReadUserProperties();
        queue.ReadSession();
        queue.ReadCountryCode();
        queue.ReadFirstOpenTimestamp();
        queue.Append("{\"event_name\":\"level_start\"}\n");
        if (queue.UsedBytes() < 0) __builtin_trap();
        return queue.Peek(std::nullopt);
    }

    ScratchFolder _root{"lanefire-fuzz-queue"};
};

}  // namespace lf::fuzz
