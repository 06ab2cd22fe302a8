/*
 * Splits the end of an object into two steps: its Lifeline is emptied first, and the memory goes
 * when no Retain is left.
 */
#include "engine/core/Object.h"

namespace lf {

Object::~Object() {
    if (_lifeline) {
        _lifeline->target = nullptr;
        _lifeline->DropRef();
    }
}

Lifeline* Object::AcquireLifeline() {
    if (!_lifeline) {
        // Starts empty if the object is already dead. The count of 1 is the object's own
        // reference, dropped in its destructor.
        _lifeline = new Lifeline{_dead ? nullptr : this, 1};
    }
    return _lifeline;
}

void Object::MarkDead() {
    _dead = true;
    if (_lifeline) _lifeline->target = nullptr;
}

void Object::Release() {
    if (--_retained == 0 && _freeOnRelease) delete this;
}

void Object::Free(Object* object) {
    if (!object) return;
    object->MarkDead();
    if (object->_retained > 0) {
        object->_freeOnRelease = true;
        return;
    }
    delete object;
}

}  // namespace lf
