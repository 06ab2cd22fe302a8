#pragma once
// The game's one typed event bus. A raiser hands an event to Raise; every listener of its type runs, by
// descending priority and then in the order of subscribing. An event raised while another is being
// dispatched waits in one queue shared by all types and runs when the outer dispatch is over. A failing
// listener is logged and the others still run. Events that listeners write into (the level start) are
// raised as shared objects so that the raiser sees what was written.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/core/InplaceFunction.h"
#include "engine/core/Object.h"
#include "engine/scene/Engine.h"
#include "foundation/events/IEvent.h"

namespace lf {

class EventManager {
public:
    // Dispatches a copy of `event`; false, as nothing consumes events.
    template <IEvent T>
    static bool Raise(const T& event) {
        Bus& bus = TheBus();
        if (bus.dispatching) {
            bus.Enqueue(event);
            return false;
        }
        bus.dispatching = true;
        T copy = event;
        bus.template List<T>().Dispatch(copy);
        bus.Drain();
        bus.dispatching = false;
        return false;
    }

    // Raises an event object shared with the raiser: listeners write into it, and the raiser reads what they
    // wrote once Raise returns (unless the event had to wait in the queue).
    template <IEvent T>
    static bool Raise(const std::shared_ptr<T>& event) {
        Bus& bus = TheBus();
        if (bus.dispatching) {
            bus.Enqueue(Shared<T>{event});
            return false;
        }
        bus.dispatching = true;
        bus.template List<T>().Dispatch(*event);
        bus.Drain();
        bus.dispatching = false;
        return false;
    }

    template <IEvent T, typename Owner>
    static void SubscribeTo(Owner* owner, void (Owner::*method)(T&), float priority = 0) {
        TheBus().template List<T>().Add(owner, method, priority);
    }

    // Removes every registration of this owner and method.
    template <IEvent T, typename Owner>
    static void UnsubscribeFrom(Owner* owner, void (Owner::*method)(T&)) {
        if (Engine::HasCurrent()) TheBus().template List<T>().Remove(owner, method);
    }

    template <typename T>
    static size_t ListenerCount() {
        return TheBus().template List<T>().Count();
    }

private:
    template <typename T>
    struct Shared {
        std::shared_ptr<T> object;
    };

    struct ListBase {
        virtual ~ListBase() = default;
    };

    template <typename T>
    struct ListenerList : ListBase {
        struct Listener {
            InplaceFunction<void(T&), 32> call;
            const void* owner = nullptr;
            char method[16] = {};
            float priority = 0;
            Lifeline* life = nullptr;
            bool removed = false;
        };

        std::vector<Listener> items;
        size_t cursor = 0;
        bool dispatching = false;
        bool hasRemoved = false;

        ~ListenerList() override {
            for (Listener& listener : items)
                if (listener.life) listener.life->DropRef();
        }

        template <typename Owner>
        void Add(Owner* owner, void (Owner::*method)(T&), float priority) {
            Listener listener;
            listener.call = [owner, method](T& event) { (owner->*method)(event); };
            listener.owner = owner;
            std::memcpy(listener.method, &method, sizeof(method));
            listener.priority = priority;
            if constexpr (std::is_base_of_v<Object, Owner>) {
                listener.life = static_cast<Object*>(owner)->AcquireLifeline();
                listener.life->AddRef();
            }
            auto place = std::find_if(items.begin(), items.end(),
                                      [priority](const Listener& other) { return other.priority < priority; });
            const size_t index = static_cast<size_t>(place - items.begin());
            if (dispatching && index <= cursor) ++cursor;  // not called in the running dispatch
            items.insert(place, std::move(listener));
        }

        template <typename Owner>
        void Remove(Owner* owner, void (Owner::*method)(T&)) {
            char bytes[16] = {};
            std::memcpy(bytes, &method, sizeof(method));
            for (Listener& listener : items) {
                if (listener.removed || listener.owner != owner || std::memcmp(listener.method, bytes, 16) != 0)
                    continue;
                listener.removed = true;
                listener.call.Reset();
                if (listener.life) listener.life->DropRef();
                listener.life = nullptr;
                hasRemoved = true;
            }
            if (!dispatching) Compact();
        }

        size_t Count() const {
            return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](auto& l) { return !l.removed; }));
        }

        void Dispatch(T& event) {
            dispatching = true;
            for (cursor = 0; cursor < items.size(); ++cursor) {
                Listener& listener = items[cursor];
                if (listener.removed || (listener.life && !listener.life->target)) continue;
                auto call = listener.call;  // the list may grow during the call
                try {
                    call(event);
                } catch (...) {
                    Failures::ReportCurrent("event listener");
                }
            }
            dispatching = false;
            Compact();
        }

        void Compact() {
            if (!hasRemoved) return;
            std::erase_if(items, [](const Listener& listener) { return listener.removed; });
            hasRemoved = false;
        }
    };

    // One queued copy; small events are kept inline. Slots are reused, so queueing allocates nothing once
    // the queue has been as long before.
    struct Queued {
        static constexpr size_t kInline = 112;
        void (*dispatch)(void* event) = nullptr;
        void (*destroy)(void* event) = nullptr;
        alignas(std::max_align_t) unsigned char storage[kInline];
        void* heap = nullptr;

        void* Event() { return heap ? heap : storage; }
        void Clear() {
            if (destroy) destroy(Event());
            if (heap) ::operator delete(heap);
            heap = nullptr;
            destroy = nullptr;
            dispatch = nullptr;
        }
    };

    struct Bus {
        std::unordered_map<std::type_index, std::unique_ptr<ListBase>> lists;
        std::vector<std::unique_ptr<Queued>> queue, spare;
        bool dispatching = false;

        Bus() {
            queue.reserve(32);
            spare.reserve(32);
        }
        ~Bus() {
            for (auto& item : queue) item->Clear();
        }

        template <typename T>
        ListenerList<T>& List() {
            auto& slot = lists[std::type_index(typeid(T))];
            if (!slot) slot = std::make_unique<ListenerList<T>>();
            return static_cast<ListenerList<T>&>(*slot);
        }

        template <typename E>
        void Enqueue(const E& event) {
            std::unique_ptr<Queued> item;
            if (!spare.empty()) {
                item = std::move(spare.back());
                spare.pop_back();
            } else {
                item = std::make_unique<Queued>();
            }
            void* place = item->storage;
            if constexpr (sizeof(E) > Queued::kInline || alignof(E) > alignof(std::max_align_t)) {
                item->heap = ::operator new(sizeof(E));
                place = item->heap;
            }
            new (place) E(event);
            item->destroy = [](void* p) { static_cast<E*>(p)->~E(); };
            item->dispatch = [](void* p) { DispatchQueued(*static_cast<E*>(p)); };
            queue.push_back(std::move(item));
        }

        void Drain() {
            for (size_t i = 0; i < queue.size(); ++i) {
                Queued* item = queue[i].get();  // stays put while later raises grow the queue
                item->dispatch(item->Event());
            }
            for (auto& item : queue) {
                item->Clear();
                spare.push_back(std::move(item));
            }
            queue.clear();
        }
    };

    template <typename T>
    static void DispatchQueued(T& event) {
        TheBus().template List<T>().Dispatch(event);
    }
    template <typename T>
    static void DispatchQueued(Shared<T>& event) {
        TheBus().template List<T>().Dispatch(*event.object);
    }

    static Bus& TheBus() { return Engine::Current().Static<Bus>(); }
};

}  // namespace lf
