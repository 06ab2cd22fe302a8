#pragma once
// Base of everything a Ref can point at: scene objects, components and assets. An object is destroyed at the
// end of the frame in which Destroy was asked; from then on every Ref to it reads as empty. Its memory may
// outlive that while a task of its own still runs (see Retain).
#include <cstdint>
#include <string>

namespace lf {

class Object;

// Shared between an object and the Refs to it; outlives the object while Refs remain.
struct Lifeline {
    Object* target = nullptr;
    uint32_t refs = 0;

    void AddRef() { ++refs; }
    void DropRef() {
        if (--refs == 0) delete this;
    }
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // False once the object has been destroyed (end of the frame of its Destroy).
    bool IsAlive() const { return !_dead; }

    Lifeline* AcquireLifeline();

    // Keeps the memory (not the life) of the object while a running task of its own needs it.
    void Retain() { ++_retained; }
    void Release();

    // Frees an object whose life has ended, now or when the last Retain is released.
    static void Free(Object* object);

protected:
    // Ends the object's life: every Ref reads as empty from now on.
    void MarkDead();

private:
    std::string _name;
    Lifeline* _lifeline = nullptr;
    uint32_t _retained = 0;
    bool _dead = false;
    bool _freeOnRelease = false;
};

}  // namespace lf
