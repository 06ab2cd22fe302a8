/*
 * Folds the digits of the dotted version into one integer, once, on first call.
 */
#include "eventclient/SdkInfo.h"

namespace lf {

int32_t SdkInfo::VersionNumber() {
    static const int32_t number = [] {
        int32_t value = 0;
        for (char c : kVersion)
            if (c != '.') value = value * 10 + (c - '0');
        return value;
    }();
    return number;
}

}  // namespace lf
