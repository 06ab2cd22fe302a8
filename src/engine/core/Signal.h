#pragma once
// A list of listeners called in the order they subscribed. A subscription is identified by its owner and
// member function, or by the token that Connect returns. Listeners may subscribe, unsubscribe or die during a
// dispatch: new ones are called from the next dispatch on, removed and dead ones are skipped. An exception
// that leaves a listener is reported to Failures and the others still run.
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/core/InplaceFunction.h"
#include "engine/core/Object.h"

namespace lf {

using SignalToken = uint64_t;

template <typename... Args>
class Signal {
public:
    using Function = InplaceFunction<void(Args...), 48>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (Entry& entry : _entries) entry.DropOwner();
    }

    template <typename Owner>
    void Connect(Owner* owner, void (Owner::*method)(Args...)) {
        Entry entry;
        entry.function = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        entry.owner = owner;
        static_assert(sizeof(method) <= sizeof(entry.method));
        std::memcpy(entry.method, &method, sizeof(method));
        if constexpr (std::derived_from<Owner, Object>) {
            entry.ownerLife = static_cast<Object*>(owner)->AcquireLifeline();
            entry.ownerLife->AddRef();
        }
        entry.token = ++_nextToken;
        _entries.push_back(std::move(entry));
    }

    // Removes the latest subscription of this owner and method; nothing when there is none.
    template <typename Owner>
    void Disconnect(Owner* owner, void (Owner::*method)(Args...)) {
        char bytes[sizeof(Entry::method)] = {};
        std::memcpy(bytes, &method, sizeof(method));
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (!it->removed && it->owner == owner && std::memcmp(it->method, bytes, sizeof(bytes)) == 0) {
                Remove(*it);
                return;
            }
        }
    }

    template <typename Owner>
    bool IsConnected(Owner* owner, void (Owner::*method)(Args...)) const {
        char bytes[sizeof(Entry::method)] = {};
        std::memcpy(bytes, &method, sizeof(method));
        for (const Entry& entry : _entries)
            if (!entry.removed && entry.owner == owner && std::memcmp(entry.method, bytes, sizeof(bytes)) == 0)
                return true;
        return false;
    }

    SignalToken Connect(Function function) {
        Entry entry;
        entry.function = std::move(function);
        entry.token = ++_nextToken;
        _entries.push_back(std::move(entry));
        return entry.token;
    }

    void Disconnect(SignalToken token) {
        for (Entry& entry : _entries)
            if (entry.token == token && !entry.removed) Remove(entry);
    }

    // Removes every subscription of `owner`.
    void DisconnectAll(const void* owner) {
        for (Entry& entry : _entries)
            if (entry.owner == owner && !entry.removed) Remove(entry);
    }

    void Clear() {
        for (Entry& entry : _entries)
            if (!entry.removed) Remove(entry);
    }

    bool Empty() const {
        for (const Entry& entry : _entries)
            if (!entry.removed) return false;
        return true;
    }

    void operator()(Args... args) { Invoke(args...); }

    void Invoke(Args... args) {
        const size_t count = _entries.size();
        ++_depth;
        for (size_t i = 0; i < count; ++i) {
            // Copy out: a listener may subscribe and so move the entries.
            if (_entries[i].removed) continue;
            if (!_entries[i].OwnerAlive()) {
                Remove(_entries[i]);  // its owner is gone: the entry goes at the end of the dispatch
                continue;
            }
            Function function = _entries[i].function;
            try {
                function(args...);
            } catch (...) {
                Failures::ReportCurrent("signal listener");
            }
        }
        if (--_depth == 0 && _hasRemoved) Compact();
    }

private:
    struct Entry {
        Function function;
        const void* owner = nullptr;
        char method[16] = {};
        Lifeline* ownerLife = nullptr;
        SignalToken token = 0;
        bool removed = false;

        bool OwnerAlive() const { return !ownerLife || ownerLife->target; }
        void DropOwner() {
            if (ownerLife) ownerLife->DropRef();
            ownerLife = nullptr;
        }
    };

    void Remove(Entry& entry) {
        entry.removed = true;
        entry.DropOwner();
        entry.function.Reset();
        _hasRemoved = true;
        if (_depth == 0) Compact();
    }

    void Compact() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
        _hasRemoved = false;
    }

    std::vector<Entry> _entries;
    SignalToken _nextToken = 0;
    int _depth = 0;
    bool _hasRemoved = false;
};

}  // namespace lf
