#pragma once
// The platform name that the client writes as "platform" and "app_platform".
#include <string_view>

namespace lf {

enum class RuntimePlatform { MacOS, Windows, IPhone, Android, WebGL, Linux, Other };

class PlatformProperties {
public:
    static std::string_view Name(RuntimePlatform platform);
    // The platform this build runs on.
    static RuntimePlatform Current();
};

}  // namespace lf
