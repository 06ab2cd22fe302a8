/*
 * Maps a platform value to a fixed lower-case name and picks the current platform from the
 * compiler's predefined macros.
 */
#include "eventclient/PlatformProperties.h"

namespace lf {

std::string_view PlatformProperties::Name(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::MacOS:
            return "macos";
        case RuntimePlatform::Windows:
            return "windows";
        case RuntimePlatform::IPhone:
            return "ios";
        case RuntimePlatform::Android:
            return "android";
        case RuntimePlatform::WebGL:
            return "web";
        // Linux and Other both end here.
        default:
            return "unknown";
    }
}

// Android has to be tested before Linux, because Android compilers define __linux__ as well.
RuntimePlatform PlatformProperties::Current() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__linux__)
    return RuntimePlatform::Linux;
#else
    return RuntimePlatform::Other;
#endif
}

}  // namespace lf
