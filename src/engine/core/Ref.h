/*
 * Pairs a raw pointer with a counted reference to the target's Lifeline, and hands out the pointer
 * only after Get has checked that Lifeline. Copies add a reference, moves take it over and Unbind
 * gives it back. A Ref therefore keeps the small Lifeline record in memory, but not the object.
 */
#pragma once
// A checked handle to an Object. It reads as empty once its target is destroyed; using an empty Ref throws
// NullRefError instead of touching freed memory.
#include <concepts>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"

namespace lf {

class NullRefError : public std::logic_error {
public:
    explicit NullRefError(const char* type) : std::logic_error(std::string("empty Ref<") + type + "> used") {}
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    Ref(T& target) { Bind(&target); }
    Ref(const Ref& other) : _ptr(other._ptr), _life(other._life) {
        if (_life) _life->AddRef();
    }
    Ref(Ref&& other) noexcept : _ptr(other._ptr), _life(other._life) {
        other._ptr = nullptr;
        other._life = nullptr;
    }
    // Goes through Get, so converting from a Ref whose target is dead gives one with no Lifeline
    // at all.
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() { Unbind(); }

    Ref& operator=(const Ref& other) {
        // Without this check, self-assignment would unbind the very reference it is about to copy.
        if (this != &other) {
            Unbind();
            _ptr = other._ptr;
            _life = other._life;
            if (_life) _life->AddRef();
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Unbind();
            _ptr = other._ptr;
            _life = other._life;
            other._ptr = nullptr;
            other._life = nullptr;
        }
        return *this;
    }

    // The target, or nullptr once it is destroyed.
    T* Get() const { return (_life && _life->target) ? _ptr : nullptr; }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <typename U>
    Ref<U> As() const {
        // A failed cast gives nullptr and so an empty Ref, not an exception.
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() { Unbind(); }

    // Compares live targets: two Refs to different objects are equal once both objects are dead.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Bind(T* target) {
        if (!target) return;
        _ptr = target;
        // AcquireLifeline does not count its caller, so the AddRef has to follow.
        _life = static_cast<Object*>(target)->AcquireLifeline();
        _life->AddRef();
    }
    void Unbind() {
        if (_life) _life->DropRef();
        _ptr = nullptr;
        _life = nullptr;
    }
    T* Checked() const {
        T* target = Get();
        if (!target) throw NullRefError(typeid(T).name());
        return target;
    }

    T* _ptr = nullptr;
    Lifeline* _life = nullptr;
};

}  // namespace lf
