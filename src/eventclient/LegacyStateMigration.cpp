/*
 * Gathers the user's identity, session number and first-open time from three places: the
 * platform's preferences, two state files in the data folder, and preferences handed in by the
 * caller. CreateReader takes the last of these at once and returns a function that reads the other
 * two when run. Merging goes field by field in that order, so a later source only fills what the
 * earlier ones lack. A damaged state file counts as empty, but one that exists and cannot be read
 * raises IoError.
 */
#include "eventclient/LegacyStateMigration.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/data/Bytes.h"
#include "engine/data/Digest.h"
#include "eventclient/EventErrors.h"
#include "eventclient/FirstOpen.h"
#include "eventclient/PlatformThread.h"
#include "eventclient/Utf8.h"

namespace lf {
namespace {

constexpr size_t kMaxParseDepth = 16;

// Keeps the number as text so that LegacyState applies the same limits as for the other sources. A
// quoted number or 5.0 is no Integer token and gives nothing.
std::optional<std::string> IntegerText(const JsonFields& fields, std::string_view key) {
    auto raw = fields.GetValue(key, JsonToken::Integer);
    return raw ? std::optional<std::string>(std::string(*raw)) : std::nullopt;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

LegacyStateMigration::Reader LegacyStateMigration::CreateReader(const LegacyPreferences* preferences,
                                                                std::shared_ptr<PlatformRuntime> runtime,
                                                                std::string dataFolder) {
    // Read now and copied into the returned function, which therefore does not need the
    // preferences pointer later.
    LegacyState prefs = preferences ? ReadPlayerPrefs(*preferences) : LegacyState{};
    return [prefs, runtime = std::move(runtime), folder = std::move(dataFolder)] {
        LegacyState native = runtime ? LegacyNativeState::Read(*runtime) : LegacyState{};
        return Read(folder, prefs, native);
    };
}

LegacyState LegacyStateMigration::ReadPlayerPrefs(const LegacyPreferences& preferences) {
    auto text = [&](std::string_view key) { return preferences.text ? preferences.text(key) : std::nullopt; };
    LegacyState state;
    state.userId = LegacyState::UserId(text("user_pseudo_id"));
    state.sessionNumber = LegacyState::Number(text("session_number").value_or(""));
    state.firstOpen = LegacyState::Timestamp(text("first_open_timestamp").value_or(""));
    // The sources are tried in turn until one passes the Timestamp rules; the install time counts
    // only when the sent flag is 1.
    if (!state.firstOpen) state.firstOpen = LegacyState::Timestamp(text("first_open_candidate_open_ts").value_or(""));
    if (!state.firstOpen && preferences.integer && preferences.integer("is_sent_first_open") == 1)
        state.firstOpen = LegacyState::Timestamp(text("install_timestamp").value_or(""));
    return state;
}

LegacyState LegacyStateMigration::Read(const std::string& directory, const LegacyState& prefs,
                                       const LegacyState& native) {
    // With nothing left to fill in, the files are not touched, so they cannot raise an IoError
    // either.
    if (native.IsComplete()) return native;
    if (directory.empty()) return native.Fallback(prefs);  // no data folder, so no slot files
    int64_t generationA = 0, generationB = 0;
    std::filesystem::path folder(directory);
    LegacyState a = ReadSlot((folder / "vedovizuz_sdk_state_a.json").string(), generationA);
    LegacyState b = ReadSlot((folder / "vedovizuz_sdk_state_b.json").string(), generationB);
    // A slot that ReadSlot refused has generation 0 and an empty state. With generation 7 in A and
    // 8 in B, B goes first and A fills its gaps; on a tie A goes first.
    LegacyState slots = generationB > generationA ? b.Fallback(a) : a.Fallback(b);
    return native.Fallback(slots).Fallback(prefs);
}

LegacyState LegacyStateMigration::ReadSlot(const std::string& path, int64_t& generation) {
    generation = 0;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw IoError("Could not read " + path + ": " + std::strerror(errno));
    }
    if (info.st_size > kMaxSlotBytes) return {};
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IoError("Could not open " + path + ": " + std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size is checked again on what was really read, since the file may have grown after the
    // stat call.
    if (!utf8::IsValid(text) || static_cast<int64_t>(text.size()) > kMaxSlotBytes) return {};
    try {
        JsonFieldsPtr slot = Parse(text);
        // An absent version compares unequal to 1 and is refused as well.
        if (slot->GetInteger("format_version") != 1) return {};
        auto slotGeneration = slot->GetInteger("generation");
        if (!slotGeneration || *slotGeneration < 1) return {};
        auto payload = slot->GetString("payload_json");
        if (!payload) return {};
        auto digest = slot->GetString("content_sha256");
        if (!digest) return {};
        if (static_cast<int64_t>(payload->size()) > kMaxPayloadBytes) return {};
        // The digest covers the version, the generation and the decoded payload, so a slot whose
        // generation alone was altered fails too and cannot outrank the other.
        std::string checked = "1\n" + std::to_string(*slotGeneration) + "\n" + *payload;
        if (!EqualsIgnoringCase(ToHex(Sha256(checked)), *digest)) return {};
        JsonFieldsPtr fields = Parse(*payload);
        LegacyState state;
        state.firstOpen = LegacyState::Timestamp(IntegerText(*fields, "first_open_ts_ms").value_or(""));
        state.sessionNumber = LegacyState::Number(IntegerText(*fields, "session_number").value_or(""));
        if (auto properties = fields->GetValue("sdk_persistent_properties", JsonToken::StartObject))
            state.userId = LegacyState::UserId(Parse(*properties)->GetString("user_pseudo_id"));
        // Set last, so that a failure in any step above leaves 0 and Read does not prefer this
        // slot.
        generation = *slotGeneration;
        return state;
    } catch (const EventError&) {
        return {};  // malformed, too deep, repeated member, trailing content, wrong kind of value
    }
}

JsonFieldsPtr LegacyStateMigration::Parse(std::string_view json) {
    // Line breaks are white space here; outside strings they mean nothing and inside them JSON forbids them.
    std::string line(json);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    try {
        return JsonFields::Load(line, kMaxParseDepth);
    } catch (const SerializationError& e) {
        // Matched by its exact wording, so a change to that message would silently end this
        // translation.
        if (std::string_view(e.what()) == "Incomplete or trailing content in user properties.")
            throw SerializationError("Unexpected trailing legacy state content.");
        throw;
    }
}

// The install time is passed as a function, so it is looked up only if ReadAndroid asks for it,
// and still inside the same Run call.
LegacyState LegacyNativeState::Read(PlatformRuntime& runtime) {
    return PlatformThread::Run(runtime, [&] {
        return ReadAndroid(runtime.SharedPreferences("vedovizuz_static_fields"),
                           [&] { return FirstOpen::ReadInstallTime(runtime); });
    });
}

LegacyState LegacyNativeState::ReadAndroid(const std::vector<PlatformRuntime::Preference>& preferences,
                                           const std::function<std::optional<int64_t>()>& installTime) {
    // The first entry with the key decides: if its class is not the expected one, the value counts
    // as absent.
    auto value = [&](std::string_view key, std::string_view className) -> std::optional<std::string> {
        for (const auto& preference : preferences)
            if (preference.key == key) {
                if (preference.className == className) return preference.text;
                return std::nullopt;
            }
        return std::nullopt;
    };
    LegacyState state;
    state.userId = LegacyState::UserId(value("user_pseudo_id", "java.lang.String"));
    state.sessionNumber = LegacyState::Number(value("session_number", "java.lang.Long").value_or(""));
    auto anchor = LegacyState::Timestamp(value("rt2_anchor_ms", "java.lang.Long").value_or(""));
    // One trace of earlier use is enough. Without any, the first open stays unset, because the
    // install time exists for a new user too and proves nothing.
    bool known = state.HasUserId() || state.HasSessionNumber() || anchor ||
                 value("first_open_fired_v2", "java.lang.Boolean") == "true" ||
                 value("first_open_fired", "java.lang.Boolean") == "true";
    if (!known) return state;
    auto installed = installTime();
    state.firstOpen = installed ? LegacyState::Timestamp(std::to_string(*installed)) : std::nullopt;
    // The anchor serves only when the install time is absent or outside the Timestamp range.
    if (!state.firstOpen) state.firstOpen = anchor;
    return state;
}

}  // namespace lf
