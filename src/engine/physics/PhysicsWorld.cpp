/*
 * Keeps collider proxies in parallel arrays and finds, through a grid over their bounds, which of
 * them touch each other or a still or moving sphere. An id names a slot, the slot holds the
 * proxy's dense index, and ProxyInfo leads back to the slot; Dense and IdOf translate between the
 * two. Setters write the arrays at once, but bounds and grid follow only in UpdateBroadPhase, so
 * call it, or Step, between moving shapes and querying them. Dense indices hold only until that
 * update, which closes the gaps left by destroyed proxies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace lf {
namespace {

// A phone has eight cores, and the game's main thread and the drawing keep two of them busy.
constexpr int kDefaultWorkers = 4;

// Compares a first, then b. Step needs the same strict order in two successive steps to merge
// their lists; the generation fills a key's high half, so slot 5 of generation 1 precedes slot 0
// of generation 2.
bool PairLess(const TriggerContact& x, const TriggerContact& y) {
    const uint64_t xa = x.a.Key(), ya = y.a.Key();
    return xa != ya ? xa < ya : x.b.Key() < y.b.Key();
}

// A layer serves as an index into the 32 rows of _layerMatrix and as a shift of a 32-bit mask, so
// 32 would overrun both.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::invalid_argument("a layer lies in 0..31");
}

}  // namespace

struct PhysicsWorld::CastBatch {
    const PhysicsWorld* world;
    std::span<const SphereCastCommand> commands;
    std::span<SphereCastHit> results;
    int maxHits;
    int commandsPerJob;
};

// hardware_concurrency may return 0 when unknown; the clamp turns the resulting -1 into no
// workers. Eight threads give 7, cut to 4. No thread starts until a batch needs the pool.
PhysicsWorld::PhysicsWorld()
    : _workerCount(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, kDefaultWorkers)) {
    std::fill(std::begin(_layerMatrix), std::end(_layerMatrix), kAllLayers);
}

// Defined here because the unique_ptr must see the whole WorkerPool to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

uint32_t PhysicsWorld::Dense(ColliderId id) const {
    if (!IsValid(id)) throw std::invalid_argument("the collider was destroyed or never made");
    return _slots[id.slot].dense;
}

bool PhysicsWorld::IsValid(ColliderId id) const {
    return id.generation != 0 && id.slot < _slots.size() && _slots[id.slot].generation == id.generation;
}

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    CheckLayer(desc.layer);
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = uint32_t(_slots.size());
        _slots.push_back({0, 1});
    }
    const auto dense = uint32_t(_shapes.size());
    _slots[slot].dense = dense;
    _shapes.push_back(desc.shape);
    _info.push_back({slot, desc.body, uint8_t(desc.layer), desc.isTrigger, false});
    _owners.push_back(desc.owner);
    _bounds.push_back(desc.shape.Bounds());
    ++_live;
    return {slot, _slots[slot].generation};
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    if (!IsValid(id)) return;
    Slot& slot = _slots[id.slot];
    _info[slot.dense].destroyed = true;
    // The raised generation makes every held id stale at once. Wrapping skips 0, which marks the
    // default id. The slot is not free yet: the dead proxy still refers to it until
    // RemoveDestroyed.
    if (++slot.generation == 0) slot.generation = 1;
    --_live;
    _hasDestroyed = true;
}

// Ids are checked one by one, so an invalid one throws after the shapes before it have been
// written.
void PhysicsWorld::SetShapes(std::span<const ColliderId> ids, std::span<const ColliderShape> shapes) {
    if (ids.size() != shapes.size()) throw std::invalid_argument("one shape for each collider");
    for (size_t i = 0; i < ids.size(); ++i) _shapes[Dense(ids[i])] = shapes[i];
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    CheckLayer(layer);
    _info[Dense(id)].layer = uint8_t(layer);
}

void PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) { _info[Dense(id)].isTrigger = isTrigger; }
void PhysicsWorld::SetBody(ColliderId id, uint32_t body) { _info[Dense(id)].body = body; }
int PhysicsWorld::Layer(ColliderId id) const { return _info[Dense(id)].layer; }
bool PhysicsWorld::IsTrigger(ColliderId id) const { return _info[Dense(id)].isTrigger; }
uint32_t PhysicsWorld::Body(ColliderId id) const { return _info[Dense(id)].body; }
void* PhysicsWorld::Owner(ColliderId id) const { return _owners[Dense(id)]; }

// Both rows change to keep the matrix symmetric, since FindTriggerPairs reads only the row of the
// proxy it started from.
void PhysicsWorld::SetLayersInteract(int layerA, int layerB, bool interact) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    if (interact) {
        _layerMatrix[layerA] |= 1u << layerB;
        _layerMatrix[layerB] |= 1u << layerA;
    } else {
        _layerMatrix[layerA] &= ~(1u << layerB);
        _layerMatrix[layerB] &= ~(1u << layerA);
    }
}

bool PhysicsWorld::LayersInteract(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return (_layerMatrix[layerA] >> layerB & 1u) != 0;
}

// Fills each gap with the last proxy and looks at the same index again, as the newcomer may be
// destroyed too. With B and D destroyed in A B C D, D moves to index 1, then C replaces it,
// leaving A C.
void PhysicsWorld::RemoveDestroyed() {
    for (uint32_t i = 0; i < _info.size();) {
        if (!_info[i].destroyed) {
            ++i;
            continue;
        }
        _freeSlots.push_back(_info[i].slot);
        const auto last = uint32_t(_info.size() - 1);
        if (i != last) {
            _shapes[i] = _shapes[last];
            _info[i] = _info[last];
            _owners[i] = _owners[last];
            _slots[_info[i].slot].dense = i;
        }
        _shapes.pop_back();
        _info.pop_back();
        _owners.pop_back();
    }
    // The bounds were not moved along with the proxies; UpdateBroadPhase recomputes them all right
    // after.
    _bounds.resize(_info.size());
    _hasDestroyed = false;
}

void PhysicsWorld::UpdateBroadPhase() {
    if (_hasDestroyed) RemoveDestroyed();
    for (size_t i = 0; i < _shapes.size(); ++i) _bounds[i] = _shapes[i].Bounds();
    _grid.Build(_bounds);
}

std::span<const TriggerContact> PhysicsWorld::Step() {
    UpdateBroadPhase();
    FindTriggerPairs();
    std::sort(_newContacts.begin(), _newContacts.end(), PairLess);
    // A pair enters unless the last step had it too; pairs of the last step missing now have ended.
    auto previous = _contacts.begin();
    for (TriggerContact& contact : _newContacts) {
        while (previous != _contacts.end() && PairLess(*previous, contact)) ++previous;
        // The walk has passed all smaller old pairs, so the pair is old only if neither is less.
        // Old P, Q, S against new Q, R, S: only R enters.
        contact.entered = previous == _contacts.end() || PairLess(contact, *previous);
    }
    _contacts.swap(_newContacts);
    return _contacts;
}

void PhysicsWorld::FindTriggerPairs() {
    _newContacts.clear();
    for (uint32_t i = 0; i < _info.size(); ++i) {
        const ProxyInfo& self = _info[i];
        // A proxy without a body starts no search, so two bodiless colliders never pair.
        if (self.destroyed || self.body == 0) continue;
        _grid.Query(_bounds[i], [&](uint32_t j) {
            const ProxyInfo& other = _info[j];
            // This also drops the proxy's own find of itself.
            if (other.destroyed || other.body == self.body) return;
            // Two bodies' colliders find each other twice: keep the find of the lower index.
            if (other.body != 0 && j < i) return;
            if (!self.isTrigger && !other.isTrigger) return;
            if ((_layerMatrix[self.layer] >> other.layer & 1u) == 0) return;
            if (!Overlaps(_shapes[i], _shapes[j])) return;
            // Dense indices can change between steps but keys cannot, so ordering by key gives a
            // lasting pair the same a and b each time.
            ColliderId a = IdOf(i), b = IdOf(j);
            if (b.Key() < a.Key()) std::swap(a, b);
            _newContacts.push_back({a, b, false});
        });
    }
}

// The destroyed test also guards IdOf, which would give a dead proxy its slot's next generation.
bool PhysicsWorld::Accepts(uint32_t dense, uint32_t layerMask, TriggerInteraction triggers) const {
    const ProxyInfo& info = _info[dense];
    return !info.destroyed && (layerMask >> info.layer & 1u) != 0 &&
           (triggers == TriggerInteraction::Collide || !info.isTrigger);
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask, TriggerInteraction triggers,
                                std::span<ColliderId> out) const {
    int count = 0;
    const Aabb box{center - Vec3(radius), center + Vec3(radius)};
    _grid.Query(box, [&](uint32_t i) {
        // Once `out` is full the remaining finds are ignored, so the grid's order, not nearness,
        // decides which are kept.
        if (size_t(count) == out.size() || !Accepts(i, layerMask, triggers)) return;
        if (OverlapsSphere(_shapes[i], center, radius)) out[count++] = IdOf(i);
    });
    return count;
}

Vec3 PhysicsWorld::ClosestPoint(ColliderId id, Vec3 point) const { return lf::ClosestPoint(Shape(id), point); }

void PhysicsWorld::SphereCast(const SphereCastCommand& command, std::span<SphereCastHit> hits) const {
    std::fill(hits.begin(), hits.end(), SphereCastHit{});
    const float length = glm::length(command.direction);
    // A zero direction becomes a cast of length 0 along an arbitrary axis, which reports only what
    // the sphere touches at its origin.
    const Vec3 direction = length > 0.0f ? command.direction / length : Vec3(0.0f, 0.0f, 1.0f);
    const float distance = length > 0.0f ? std::max(command.distance, 0.0f) : 0.0f;
    const Vec3 end = command.origin + direction * distance;
    const Vec3 reach(command.radius);
    const Aabb swept{glm::min(command.origin, end) - reach, glm::max(command.origin, end) + reach};
    size_t count = 0;
    _grid.Query(swept, [&](uint32_t i) {
        if (!Accepts(i, command.layerMask, command.triggers)) return;
        SweepContact contact;
        if (!SweepSphere(_shapes[i], command.origin, command.radius, direction, distance, contact)) return;
        // Keep the nearest few in order; a tie goes behind the hits already held.
        size_t at = count;
        while (at > 0 && hits[at - 1].distance > contact.distance) --at;
        // Reached only when the list is full and this hit is no nearer than the last. With room
        // for two and hits at 2 and 5, one at 7 stops here, while one at 3 replaces the 5.
        if (at == hits.size()) return;
        if (count < hits.size()) ++count;
        for (size_t k = count - 1; k > at; --k) hits[k] = hits[k - 1];
        hits[at] = {IdOf(i), contact.point, contact.normal, contact.distance};
    });
}

// Each job writes only its own commands' records, so jobs need no lock. With 130 commands in jobs
// of 64, job 2 runs commands 128 and 129.
void PhysicsWorld::RunCastJob(void* context, int index) {
    const auto& batch = *static_cast<const CastBatch*>(context);
    const size_t begin = size_t(index) * size_t(batch.commandsPerJob);
    const size_t end = std::min(begin + size_t(batch.commandsPerJob), batch.commands.size());
    for (size_t i = begin; i < end; ++i) {
        batch.world->SphereCast(batch.commands[i], batch.results.subspan(i * size_t(batch.maxHits), batch.maxHits));
    }
}

void PhysicsWorld::SphereCasts(std::span<const SphereCastCommand> commands, std::span<SphereCastHit> results,
                               int maxHits, int minCommandsPerJob) {
    if (maxHits < 1) throw std::invalid_argument("a sphere cast needs room for one hit at least");
    if (results.size() < commands.size() * size_t(maxHits)) {
        throw std::invalid_argument("too few result records for the sphere casts");
    }
    CastBatch batch{this, commands, results, maxHits, std::max(minCommandsPerJob, 1)};
    // Rounds up so that a partial last job counts: 130 commands by 64 make 3 jobs, and an empty
    // batch makes none.
    const int jobs = int((commands.size() + size_t(batch.commandsPerJob) - 1) / size_t(batch.commandsPerJob));
    if (jobs < 2 || _workerCount == 0 || commands.size() < size_t(_minCommandsForWorkers)) {
        for (int i = 0; i < jobs; ++i) RunCastJob(&batch, i);
        return;
    }
    if (!_workers) _workers = std::make_unique<WorkerPool>(_workerCount);
    _workers->Run(jobs, &RunCastJob, &batch);
}

void PhysicsWorld::SetWorkerCount(int count) {
    count = std::max(count, 0);
    if (count == _workerCount) return;
    // SphereCasts builds a pool only when there is none, so the old one must go for the new count
    // to take effect.
    _workers.reset();
    _workerCount = count;
}

}  // namespace lf
