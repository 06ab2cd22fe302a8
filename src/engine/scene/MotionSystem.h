#pragma once
// Drives the moving parts of one world that are not tweens: animators and rig animations in the tasks phase
// (after the updates, so that parameters set there show in the same frame), particle systems and trails
// after the late updates (so that they follow where their objects ended up). Each component enrols itself
// while it is enabled on an active object.
#include <cstdint>
#include <vector>

#include "engine/scene/Engine.h"

namespace lf {

class Animator;
class RigAnimation;
class ParticleSystem;
class Trail;

class MotionSystem : public EngineSystem {
public:
    MotionSystem();
    ~MotionSystem() override;

    static MotionSystem& Current();

    template <typename T>
    class Roll {
    public:
        Roll() { _items.reserve(256); }
        void Add(T& item, int32_t& slot) {
            if (slot >= 0) return;
            slot = static_cast<int32_t>(_items.size());
            _items.push_back(&item);
        }
        void Remove(int32_t& slot) {
            if (slot < 0) return;
            _items[slot] = nullptr;
            _holes = true;
            slot = -1;
        }
        // Items enrolled during the walk are first visited by the next one.
        template <typename Visit, typename SlotOf>
        void Walk(Visit visit, SlotOf slotOf) {
            const size_t count = _items.size();
            for (size_t i = 0; i < count; ++i)
                if (T* item = _items[i]) visit(*item);
            if (!_holes) return;
            _holes = false;
            size_t kept = 0;
            for (T* item : _items) {
                if (!item) continue;
                slotOf(*item) = static_cast<int32_t>(kept);
                _items[kept++] = item;
            }
            _items.resize(kept);
        }
        size_t Size() const { return _items.size(); }

    private:
        std::vector<T*> _items;
        bool _holes = false;
    };

    Roll<Animator>& Animators() { return _animators; }
    Roll<RigAnimation>& Rigs() { return _rigs; }
    Roll<ParticleSystem>& Particles() { return _particles; }
    Roll<Trail>& Trails() { return _trails; }

    void OnTasksPhase() override;
    void OnLayout() override;

private:
    Roll<Animator> _animators;
    Roll<RigAnimation> _rigs;
    Roll<ParticleSystem> _particles;
    Roll<Trail> _trails;
};

}  // namespace lf
