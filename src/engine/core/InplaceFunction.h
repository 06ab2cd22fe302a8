/*
 * Stores any fitting callable in a byte buffer and reaches it through a table of functions made
 * for its type. The constructor places the callable and sets `_ops`; copying, moving, calling and
 * destroying then go through that table. A null `_ops` means empty, and the buffer must not be
 * read in that state.
 */
#pragma once
// A callable with its captures stored inline, so that keeping one never allocates. Captures larger than the
// buffer do not compile; raise the capacity or capture less.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace lf {

template <typename Signature, std::size_t Capacity = 48>
class InplaceFunction;

template <typename R, typename... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}

    // Without the first condition, copying a non-const InplaceFunction would pick this constructor
    // and try to store the wrapper in itself.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, InplaceFunction> && std::is_invocable_r_v<R, F&, Args...>)
    InplaceFunction(F&& f) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity, "captures too large for InplaceFunction");
        static_assert(alignof(Stored) <= alignof(std::max_align_t));
        new (&_storage) Stored(std::forward<F>(f));
        _ops = &OpsFor<Stored>;
    }

    InplaceFunction(const InplaceFunction& other) {
        if (other._ops) other._ops->copy(&_storage, &other._storage);
        _ops = other._ops;
    }
    InplaceFunction(InplaceFunction&& other) noexcept {
        if (other._ops) other._ops->move(&_storage, &other._storage);
        _ops = other._ops;
        // Destroys the moved-from callable, so the source is reliably empty afterwards.
        other.Reset();
    }
    InplaceFunction& operator=(const InplaceFunction& other) {
        // Assigning to itself would otherwise destroy the callable before copying it.
        if (this != &other) {
            // Leaves the object empty first, so a copy that throws does not leave `_ops` pointing
            // at a destroyed callable.
            Reset();
            if (other._ops) other._ops->copy(&_storage, &other._storage);
            _ops = other._ops;
        }
        return *this;
    }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other._ops) other._ops->move(&_storage, &other._storage);
            _ops = other._ops;
            other.Reset();
        }
        return *this;
    }
    ~InplaceFunction() { Reset(); }

    void Reset() {
        if (_ops) _ops->destroy(&_storage);
        _ops = nullptr;
    }

    explicit operator bool() const { return _ops != nullptr; }

    // Must not be called while empty, as `_ops` is then null. The cast lets a const wrapper run a
    // callable that changes its own captures.
    R operator()(Args... args) const {
        return _ops->call(const_cast<void*>(static_cast<const void*>(&_storage)), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*copy)(void*, const void*);
        void (*move)(void*, void*);
        void (*destroy)(void*);
    };

    // One table exists per stored type, so each object carries just a pointer to it.
    template <typename F>
    static constexpr Ops OpsFor = {
        [](void* f, Args&&... args) -> R { return (*static_cast<F*>(f))(std::forward<Args>(args)...); },
        [](void* to, const void* from) { new (to) F(*static_cast<const F*>(from)); },
        [](void* to, void* from) { new (to) F(std::move(*static_cast<F*>(from))); },
        [](void* f) { static_cast<F*>(f)->~F(); },
    };

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace lf
