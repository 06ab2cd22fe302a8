#pragma once
// Cooperative cancellation: a source cancels, tokens observe. Waits that take a token end with
// OperationCanceled when it is cancelled.
#include <memory>
#include <vector>

#include "engine/core/InplaceFunction.h"

namespace lf {

struct Registration {
    InplaceFunction<void(), 32> callback;
};

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _state && _state->cancelled; }
    bool CanBeCancelled() const { return static_cast<bool>(_state); }
    void ThrowIfCancelled() const;

    // Calls `callback` when the token is cancelled (at once when it already is). The returned registration
    // must be given back with Unregister before the callback's captures die.
    Registration* Register(InplaceFunction<void(), 32> callback) const;
    void Unregister(Registration* registration) const;

private:
    friend class CancellationSource;
    struct State {
        bool cancelled = false;
        std::vector<Registration*> registrations;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<CancellationToken::State>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancelled() const { return _state->cancelled; }
    void Cancel();

private:
    std::shared_ptr<CancellationToken::State> _state;
};

}  // namespace lf
