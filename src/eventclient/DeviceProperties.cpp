/*
 * Builds the device property map in two layers. Snapshot lays down the full set of keys from the
 * values it is given, and Read then replaces entries with what the platform reports, one guarded
 * read at a time. The reader from CreateReader binds the host's facts to that work and runs it
 * through PlatformThread. Brand and Language normalise values for both layers, so the two give the
 * same form.
 */
#include "eventclient/DeviceProperties.h"

#include <chrono>

#include "eventclient/PlatformThread.h"

namespace lf {
namespace {

Json OrNull(const std::optional<std::string>& value) { return value ? Json(*value) : Json(); }

// Plain ASCII arithmetic does not depend on the locale and leaves the bytes of multi-byte UTF-8
// characters alone.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int64_t UtcNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DeviceProperties::Reader DeviceProperties::CreateReader(const Host& host) {
    const DeviceFacts& facts = host.Device();
    std::shared_ptr<PlatformRuntime> runtime = host.Runtime();
    // The strings are copied and the runtime is shared, so the reader holds no reference to the
    // host's facts when it runs later on another thread.
    return [runtime, appId = facts.appId, version = facts.appVersion, model = facts.model] {
        return PlatformThread::Run(*runtime, [&] { return Read(*runtime, appId, version, model); });
    };
}

EventValues DeviceProperties::Snapshot(std::optional<std::string> appId, std::optional<std::string> appVersion,
                                       std::optional<std::string> brand, std::optional<std::string> model,
                                       std::optional<std::string> os, std::optional<std::string> osVersion,
                                       std::optional<std::string> category, std::optional<std::string> language,
                                       std::optional<int32_t> timeZoneOffsetSeconds) {
    std::optional<std::string> version;
    // "Android" and "14" give "Android 14"; without an OS version the entry is null even when the
    // OS is known.
    if (osVersion) version = (os ? *os : std::string()) + " " + *osVersion;
    return {
        {"app_id", OrNull(appId)},
        {"app_version", OrNull(appVersion)},
        {"device.category", OrNull(category)},
        {"device.user_default_language", OrNull(Language(std::move(language)))},
        {"device.mobile_brand_name", OrNull(Brand(std::move(brand)))},
        {"device.mobile_marketing_name", OrNull(model)},
        {"device.mobile_model_name", OrNull(model)},
        {"device.mobile_os_hardware_model", OrNull(model)},
        {"device.operating_system", OrNull(os)},
        {"device.operating_system_version", OrNull(version)},
        {"device.time_zone_offset_seconds", timeZoneOffsetSeconds ? Json(*timeZoneOffsetSeconds) : Json()},
    };
}

EventValues DeviceProperties::Read(PlatformRuntime& runtime, const std::string& appId, const std::string& version,
                                   const std::string& modelFallback) {
    // The nullopt arguments reserve their keys as null, because the set helper below can only
    // replace entries.
    EventValues map = Snapshot(appId, version, std::nullopt, modelFallback, "Android", std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt);
    // A key that is not in the map already is ignored, so a new property has to be added to
    // Snapshot first.
    auto set = [&](std::string_view key, Json value) {
        for (auto& [name, existing] : map)
            if (name == key) existing = std::move(value);
    };
    // A read that throws comes back as nullopt and the remaining reads still run.
    auto field = [&](std::string_view className, std::string_view name) {
        return ReadSafely([&]() -> std::optional<std::string> { return runtime.StaticTextField(className, name); });
    };
    set("device.mobile_brand_name", OrNull(Brand(field("android.os.Build", "BRAND"))));
    // A missing or empty model keeps the fallback that Snapshot put in all three entries.
    if (auto model = field("android.os.Build", "MODEL"); model && !model->empty()) {
        set("device.mobile_model_name", *model);
        set("device.mobile_os_hardware_model", *model);
        set("device.mobile_marketing_name", *model);
    }
    // The dollar sign is how the Java runtime names a nested class, here VERSION inside Build.
    auto release = field("android.os.Build$VERSION", "RELEASE");
    set("device.operating_system_version", release ? Json("Android " + *release) : Json());
    set("device.user_default_language",
        OrNull(ReadSafely([&]() -> std::optional<std::string> { return Language(runtime.DefaultLanguageTag()); })));
    set("device.category",
        OrNull(ReadSafely([&]() -> std::optional<std::string> { return Category(runtime.SmallestScreenWidthDp()); })));
    // A zone's offset can change during the year, so it is asked for the current instant. 19800000
    // milliseconds become 19800 seconds.
    auto offset = ReadSafely([&]() -> std::optional<int32_t> {
        return static_cast<int32_t>(runtime.TimeZoneOffsetMilliseconds(UtcNowMs()) / 1000);
    });
    set("device.time_zone_offset_seconds", offset ? Json(*offset) : Json());
    return map;
}

std::optional<std::string> DeviceProperties::Brand(std::optional<std::string> brand) {
    // Only the first byte changes, "acme" to "Acme"; the check for empty text guards the index.
    if (brand && !brand->empty()) (*brand)[0] = AsciiUpper((*brand)[0]);
    return brand;
}

std::optional<std::string> DeviceProperties::Language(std::optional<std::string> language) {
    if (!language) return language;
    // "en_US" becomes "en-us".
    for (char& c : *language) c = c == '_' ? '-' : AsciiLower(c);
    return language;
}

std::optional<std::string> DeviceProperties::Category(int smallestWidthDp) {
    if (smallestWidthDp < 1) return std::nullopt;
    return smallestWidthDp < 600 ? "mobile" : "tablet";
}

}  // namespace lf
