/*
 * Turns Track calls into events for the client and keeps the set of common properties. Track fills
 * a TallyhubEventBuilder, whose Push checks that a manager exists and is ready and then calls one
 * of the two Record methods. An event with values is merged with the common properties before it
 * goes to VedovizuzTracker and SentLog; one without values goes out by name alone. Init must have
 * got past its endpoint check before Push lets an event through. Changes to the common properties
 * are written back to Prefs as one JSON object.
 */
#include "services/analytics/TallyhubManager.h"

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "eventclient/VedovizuzTracker.h"
#include "sdk/SentLog.h"

namespace lf {
namespace {

// Room for the usual number of values of one event.
constexpr size_t kUsualValues = 10;

// Text for the log line only; the client receives the Json values themselves. Strings come out
// without quotes and booleans capitalised, while arrays and objects fall to the default case and
// are dumped as JSON.
std::string TextForm(const Json& value) {
    switch (value.Type()) {
        case JsonType::Null:
            return "null";
        case JsonType::Bool:
            return value.AsBool() ? "True" : "False";
        case JsonType::Number:
            return value.NumberText();
        case JsonType::String:
            return value.AsString();
        default:
            return value.Dump();
    }
}

Json AsObject(const TallyhubManager::Properties& properties) {
    Json object = Json::MakeObject();
    for (const auto& [key, value] : properties) object.Set(key, value);
    return object;
}

}  // namespace

// The try covers building the event as well as sending it. When a key appears twice in the
// parameters the first value is kept, because AddObject skips a name it already holds.
void TallyhubManager::Track(const std::string& eventName, const std::vector<TallyhubParam>& parameters) {
    try {
        TallyhubEventBuilder builder = TallyhubEventBuilder::Create(eventName);
        for (const TallyhubParam& parameter : parameters) builder.AddObject(parameter.Key, parameter.Value);
        builder.Push();
    } catch (const std::exception& error) {
        Log::Error("Tallyhub: Track failed. Event: {}\n{}", eventName, error.what());
    }
}

// The strings are taken by value because the coroutine resumes a frame later, when references to
// the caller's arguments could already dangle.
Task<> TallyhubManager::Init(std::string apiKey, std::string endpoint) {
    co_await NextFrame();
    if (!_commonProperties) _commonProperties.emplace();
    if (endpoint.empty()) {
        Log::Info("Tallyhub: no event endpoint is set; events stay on this device");
        co_return;
    }
    VedovizuzTracker::Init(endpoint, apiKey);
    // Set last, after the client has been initialised, because Push takes this flag as leave to
    // call Record.
    isReady = true;
}

// Replaces the value of a known key in place and appends a new one, so a key stored twice keeps
// its first position and its last value. This is the reverse of TallyhubEventBuilder::AddObject,
// where the first value wins.
void TallyhubManager::Store(Properties& set, const std::string& key, Json value) {
    if (value.IsNull()) value = "null";
    for (auto& [name, held] : set) {
        if (name == key) {
            held = std::move(value);
            return;
        }
    }
    set.emplace_back(key, std::move(value));
}

void TallyhubManager::SetProperty(const std::string& key, Json value) {
    if (key.empty()) return;
    EnsureCommonPropertiesLoaded();
    Store(*_commonProperties, key, std::move(value));
    SaveCommonProperties();
}

// Saves once after the whole batch, so four properties cost one write instead of the four that
// separate SetProperty calls would make. Entries with an empty key are skipped and the others are
// still stored.
void TallyhubManager::SetProperties(const Properties& properties) {
    EnsureCommonPropertiesLoaded();
    for (const auto& [key, value] : properties)
        if (!key.empty()) Store(*_commonProperties, key, value);
    SaveCommonProperties();
}

const TallyhubManager::Properties& TallyhubManager::CommonProperties() {
    EnsureCommonPropertiesLoaded();
    return *_commonProperties;
}

// An empty optional means "not loaded yet", which differs from a loaded set without entries; once
// the optional holds a set, the store is not read again.
void TallyhubManager::EnsureCommonPropertiesLoaded() {
    if (!_commonProperties) _commonProperties = LoadCommonProperties();
}

// No store, no key, empty text, text that does not parse and JSON that is not an object all give
// an empty set, so callers need no error path. A later save then replaces the text under the key.
TallyhubManager::Properties TallyhubManager::LoadCommonProperties() {
    if (!Prefs::HasStore() || !Prefs::Store().HasKey(CommonPropertiesPrefsKey)) return {};
    const std::string text = Prefs::Store().GetString(CommonPropertiesPrefsKey);
    if (text.empty()) return {};
    try {
        const Json parsed = Json::Parse(text);
        Properties properties;
        if (parsed.IsObject())
            for (const auto& [key, value] : parsed.AsObject()) properties.emplace_back(key, value);
        return properties;
    } catch (const std::exception& error) {
        Log::Warning("Tallyhub: Load common properties failed\n{}", error.what());
        return {};
    }
}

void TallyhubManager::SaveCommonProperties() {
    if (!_commonProperties) return;
    // An exception while saving costs only the stored copy; the set in memory stays as it is and
    // continues to be added to events.
    try {
        KeyValueStore& store = Prefs::Store();
        store.SetString(CommonPropertiesPrefsKey, AsObject(*_commonProperties).Dump());
        store.Flush();
    } catch (const std::exception& error) {
        Log::Warning("Tallyhub: Save common properties failed\n{}", error.what());
    }
}

// Does not look at isReady, and neither does the other overload; that check sits in
// TallyhubEventBuilder::Push, so a direct caller has to make it first.
void TallyhubManager::Record(const std::string& eventName) {
    VedovizuzTracker::Record(eventName, std::optional<Json>());
    SentLog::Record("events", eventName);
}

void TallyhubManager::Record(const std::string& eventName, const Properties& parameters) {
    const Properties& common = CommonProperties();
    // A copy, so that the event's own values can override common ones without changing the stored
    // set. With common level=3 and an event value level=4, the event carries 4 and the common
    // property stays 3.
    EventValues merged(common.begin(), common.end());
    for (const auto& [key, value] : parameters) {
        bool replaced = false;
        for (auto& [name, held] : merged)
            if (name == key) {
                held = value;
                replaced = true;
            }
        if (!replaced) merged.emplace_back(key, value);
    }
    // Checked first so that the text is not built when logging is off. The line lists the event's
    // values and then the common ones from before the merge, so an overridden key shows up twice.
    if (Log::Enabled()) {
        std::string line = "EVENT TLHB: " + eventName + "--";
        for (const auto& [key, value] : parameters) line += key + ":" + FormatParamValue(value) + ";";
        for (const auto& [key, value] : common) line += key + ":" + FormatParamValue(value) + ";";
        Log::Info("{}", line);
    }
    VedovizuzTracker::Record(eventName, merged);
    SentLog::Record("events", eventName, AsObject(Properties(merged.begin(), merged.end())));
}

// Only the outermost array is joined here: an array of "a" and true gives [a, True], while an
// array nested inside it is printed as JSON by TextForm.
std::string TallyhubManager::FormatParamValue(const Json& value) {
    if (value.IsNull()) return "null";
    if (value.IsArray()) {
        std::string text = "[";
        for (size_t i = 0; i < value.Size(); ++i) text += (i ? ", " : "") + TextForm(value.At(i));
        return text + "]";
    }
    return TextForm(value);
}

TallyhubEventBuilder TallyhubEventBuilder::Create(std::string eventName) {
    TallyhubEventBuilder builder;
    builder.eventName = std::move(eventName);
    builder._parameters.reserve(kUsualValues);
    return builder;
}

TallyhubEventBuilder& TallyhubEventBuilder::Add(const std::string& key, Json value) {
    AddObject(key, std::move(value));
    return *this;
}

// Keeps the keys of one event unique. The null conversion comes after the duplicate test, so a
// null that arrives first also holds its key against later values.
void TallyhubEventBuilder::AddObject(const std::string& key, Json value) {
    if (key.empty()) return;
    for (const auto& [name, held] : _parameters)
        if (name == key) return;
    if (value.IsNull()) value = "null";
    _parameters.emplace_back(key, std::move(value));
}

bool TallyhubEventBuilder::IsReady() {
    TallyhubManager* manager = TallyhubManager::Current();
    return manager && manager->IsReady();
}

// An event pushed before the manager is ready is not queued, though the builder keeps its values.
void TallyhubEventBuilder::Push() {
    if (!IsReady()) return;
    try {
        if (IsParameterValid()) {
            TallyhubManager::Current()->Record(eventName, _parameters);
            if (Log::Enabled())
                Log::Info("Tallyhub: Push event with params: {}, count: {}", eventName, _parameters.size());
            // Reached only when Record did not throw. Pushing the same builder again without
            // adding values sends the event by name alone.
            _parameters.clear();
        } else {
            TallyhubManager::Current()->Record(eventName);
            if (Log::Enabled()) Log::Info("Tallyhub: Push event only: {}", eventName);
        }
    } catch (const std::exception& error) {
        Log::Error("Tallyhub: Push failed. Event: {}\n{}", eventName, error.what());
    }
}

}  // namespace lf
