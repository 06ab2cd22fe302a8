#pragma once
// The pool of one world's tweens and their step in the tasks phase. Records are kept in fixed chunks and
// reused by handle (index and generation), and their callbacks are stored inline, so that tweens cost no
// allocation once the pool has grown to the game's need. Game code uses Tween and TweenSequence; this type
// is what they reach through Engine::Current().Static<TweenSystem>().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"

namespace lf {

class TweenSystem : public EngineSystem {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct SequenceItem {
        double start = 0;
        uint32_t child = kNone;  // a tween, or kNone for a callback
        TweenCallback callback;
    };

    struct Record {
        enum class State : uint8_t { Free, Playing, Ended };

        uint32_t generation = 1;
        State state = State::Free;
        TweenValueKind kind = TweenValueKind::Float;
        Ease ease = Ease::Linear;
        LoopType loopType = LoopType::Restart;
        Clock clock = Clock::Scaled;
        bool paused = false;
        bool started = false;    // reached its start: the start value is known
        bool completed = false;  // ended by completing
        bool linked = false;
        bool endNotified = false;  // a placed tween's completion callback ran for this pass
        float overshoot = kDefaultOvershoot;
        float duration = 0, delay = 0;
        int loops = 1;
        double elapsed = 0;        // time since creation, as far as the tween has run
        double lastPosition = -1;  // a sequence's last evaluated place on its timeline
        int lastLoop = 0;
        Vec4 from{0}, to{0};
        Ref<Object> link;
        TweenSetter setter;
        TweenGetter getter;
        TweenCallback onComplete, onUpdate;
        TweenWaiter* waiters = nullptr;
        uint32_t parent = kNone;  // the sequence that owns this tween
        std::vector<SequenceItem> items;
        double sequenceLength = 0;
        double lastAppendStart = 0;  // where Join places a tween
    };

    TweenSystem();
    ~TweenSystem() override;

    static TweenSystem& Current();

    // A fresh record in the Playing state; the handle's generation identifies it.
    Tween Allocate();
    // The live record of a handle, or nullptr when the handle has ended or never was.
    Record* Find(Tween tween);
    Record& At(uint32_t index) { return _chunks[index / kChunkSize][index % kChunkSize]; }

    void Kill(uint32_t index, bool complete);
    void Adopt(uint32_t sequence, uint32_t child, double start);
    int KillLinked(const Object& target, bool complete);
    void Wait(uint32_t index, TweenWaiter& waiter);
    void Unlink(TweenWaiter& waiter);

    double SpanOf(const Record& record) const;
    size_t ActiveCount() const { return _active.size(); }
    size_t Capacity() const { return _chunks.size() * kChunkSize; }

    void OnTasksPhase() override;
    void OnShutdown() override;

private:
    static constexpr uint32_t kChunkSize = 64;

    void Grow();
    // Moves a tween to `position` (seconds since its creation, its delay included); `endOfLoop` takes a place
    // between two loops as the end of the first. False when a setter or callback failed.
    bool Goto(uint32_t index, double position, bool endOfLoop = false);
    void ApplyValue(Record& record, int loop, float progress);
    bool GotoSequence(uint32_t index, int loop, double within, double length);
    bool EvaluateItems(uint32_t index, double position, bool forward);
    // Ends a tween now: callbacks and waiting tasks; the record is freed at the end of the next pass.
    void Finish(uint32_t index, bool completed, bool notify);
    void Free(uint32_t index);

    std::vector<std::unique_ptr<Record[]>> _chunks;
    std::vector<uint32_t> _free;
    std::vector<Tween> _active;  // root tweens in creation order
    std::vector<uint32_t> _ended;
    bool _shuttingDown = false;
};

}  // namespace lf
