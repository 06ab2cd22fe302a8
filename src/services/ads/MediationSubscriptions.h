#pragma once
// The subscriptions of one placement to the mediation service's notifications, removed together when the
// placement goes (the service outlives every placement).
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace lf {

class MediationSubscriptions {
public:
    MediationSubscriptions() = default;
    MediationSubscriptions(const MediationSubscriptions&) = delete;
    MediationSubscriptions& operator=(const MediationSubscriptions&) = delete;
    ~MediationSubscriptions() { Clear(); }

    template <typename... Args, typename Function>
    void Add(Signal<Args...>& signal, Function function) {
        const SignalToken token = signal.Connect(typename Signal<Args...>::Function(std::move(function)));
        _undo.push_back([&signal, token] { signal.Disconnect(token); });
    }

    void Clear() {
        for (auto& undo : _undo) undo();
        _undo.clear();
    }

private:
    std::vector<std::function<void()>> _undo;
};

}  // namespace lf
