/*
 * Lays items out on a timeline held in one pooled record, which TweenSystem plays. The record's
 * sequenceLength doubles as the start of the next appended item, and lastAppendStart is the start
 * for joined ones, so the order of calls decides the layout.
 */
#include "engine/scene/TweenSequence.h"

#include <algorithm>

#include "engine/scene/TweenSystem.h"

namespace lf {
namespace {

TweenSystem::Record* Live(Tween tween) {
    if (tween.Generation() == 0) return nullptr;
    return TweenSystem::Current().Find(tween);
}

double ToSeconds(Seconds value) { return std::max(0.0, value.count()); }

}  // namespace

TweenSequence TweenSequence::Create() {
    TweenSystem& system = TweenSystem::Current();
    const Tween tween = system.Allocate();
    system.At(tween.Index()).kind = TweenValueKind::None;
    return TweenSequence(tween);
}

TweenSequence& TweenSequence::Append(Tween tween) {
    if (auto* record = Live(*this); record && Live(tween)) {
        // Read before Adopt, which lengthens the sequence: appending 2 s and then 3 s gives starts
        // 0 and 2 and length 5; joining 4 s then starts at 2 and makes it 6.
        const double start = record->sequenceLength;
        TweenSystem::Current().Adopt(_index, tween.Index(), start);
        record->lastAppendStart = start;
    }
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (auto* record = Live(*this); record && Live(tween))
        TweenSystem::Current().Adopt(_index, tween.Index(), record->lastAppendStart);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(Seconds interval) {
    // lastAppendStart stays, so a Join after a pause still starts with the last appended tween.
    if (auto* record = Live(*this)) record->sequenceLength += ToSeconds(interval);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(TweenCallback callback) {
    if (auto* record = Live(*this)) InsertCallback(Seconds(record->sequenceLength), std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(Seconds at, TweenCallback callback) {
    if (auto* record = Live(*this)) {
        const double start = ToSeconds(at);
        record->items.push_back({start, TweenSystem::kNone, std::move(callback)});
        // A callback beyond the end stretches the timeline so that it is reached: length 2 with
        // one at 5 becomes 5.
        record->sequenceLength = std::max(record->sequenceLength, start);
    }
    return *this;
}

}  // namespace lf
