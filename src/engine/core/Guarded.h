#pragma once
// Runs one hook of one component or system so that its exception is reported as a failure and the others
// still run.
#include "engine/core/Failures.h"

namespace lf {

template <typename Call>
void Guarded(const char* where, Call call) {
    try {
        call();
    } catch (...) {
        Failures::ReportCurrent(where);
    }
}

}  // namespace lf
