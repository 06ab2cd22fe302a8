/*
 * Keeps callbacks in a state shared by a source and its tokens, and runs them in order of
 * registration on the first Cancel.
 */
#include "engine/core/Cancellation.h"

#include <algorithm>

#include "engine/core/Failures.h"

namespace lf {

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCanceled();
}

Registration* CancellationToken::Register(InplaceFunction<void(), 32> callback) const {
    if (!_state) return nullptr;
    // Nothing is stored here, so the caller gets null, which Unregister accepts.
    if (_state->cancelled) {
        callback();
        return nullptr;
    }
    auto* registration = new Registration{std::move(callback)};
    _state->registrations.push_back(registration);
    return registration;
}

void CancellationToken::Unregister(Registration* registration) const {
    if (!registration || !_state) return;
    auto& list = _state->registrations;
    // Cancel has already removed and freed the registrations it ran; those are not found, and the
    // stale pointer is only compared.
    auto it = std::find(list.begin(), list.end(), registration);
    if (it != list.end()) {
        list.erase(it);
        delete registration;
    }
}

void CancellationSource::Cancel() {
    if (_state->cancelled) return;
    // Set before the loop, so a callback registered from within another runs at once instead of
    // joining the list.
    _state->cancelled = true;
    // Callbacks may unregister others; take them one at a time.
    while (!_state->registrations.empty()) {
        Registration* registration = _state->registrations.front();
        _state->registrations.erase(_state->registrations.begin());
        auto callback = std::move(registration->callback);
        delete registration;
        try {
            callback();
        } catch (...) {
            Failures::ReportCurrent("cancellation callback");
        }
    }
}

}  // namespace lf
