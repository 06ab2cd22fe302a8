#pragma once
// The physics of a narrow track with no dynamics: collider proxies in contiguous arrays, a broad phase brought up
// to date once per step, trigger contacts per step, overlap and closest-point queries, and batches of sphere casts
// shared out over worker threads. It knows no scene: each proxy carries an opaque owner for the layer above.
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lf {

class WorkerPool;

// Names one collider proxy. A destroyed proxy's id stays invalid for good: its slot comes back with a new
// generation. The default id names none.
struct ColliderId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    uint64_t Key() const { return uint64_t(generation) << 32 | slot; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

enum class TriggerInteraction : uint8_t { Ignore, Collide };

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;

struct ColliderDesc {
    ColliderShape shape;
    int layer = 0;  // 0..31
    bool isTrigger = false;
    // The body the collider moves with; colliders of one body share this non-zero key and never meet each other.
    // 0 for a collider that belongs to no body.
    uint32_t body = 0;
    void* owner = nullptr;
};

// One pair of colliders that touch in this step, `entered` on the first step of their touch. A pair counts when
// at least one side is a trigger, at least one side belongs to a body, the two do not belong to the same body and
// their layers interact. A pair that stops touching (or loses a side) ends, and may enter again later.
struct TriggerContact {
    ColliderId a;
    ColliderId b;
    bool entered = false;
};

struct SphereCastCommand {
    Vec3 origin{0.0f};
    float radius = 0.0f;
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    float distance = 0.0f;
    uint32_t layerMask = kAllLayers;
    TriggerInteraction triggers = TriggerInteraction::Collide;
};

// A cast's hit; an empty record (no collider) ends the command's list of hits.
struct SphereCastHit {
    ColliderId collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A new proxy takes part in queries and contacts from the next UpdateBroadPhase or Step on.
    ColliderId CreateCollider(const ColliderDesc& desc);
    // Takes effect at once for queries and the next step; the contacts of the last step may still name it.
    // Destroying an invalid id does nothing.
    void DestroyCollider(ColliderId id);
    bool IsValid(ColliderId id) const;
    int ColliderCount() const { return int(_live); }

    // Moves take effect in queries and contacts after the next UpdateBroadPhase or Step.
    void SetShape(ColliderId id, const ColliderShape& shape) { _shapes[Dense(id)] = shape; }
    void SetShapes(std::span<const ColliderId> ids, std::span<const ColliderShape> shapes);
    void SetLayer(ColliderId id, int layer);
    void SetTrigger(ColliderId id, bool isTrigger);
    void SetBody(ColliderId id, uint32_t body);

    const ColliderShape& Shape(ColliderId id) const { return _shapes[Dense(id)]; }
    int Layer(ColliderId id) const;
    bool IsTrigger(ColliderId id) const;
    uint32_t Body(ColliderId id) const;
    void* Owner(ColliderId id) const;

    // Whether colliders of these two layers make trigger contacts; all pairs do at first. Queries use masks.
    void SetLayersInteract(int layerA, int layerB, bool interact);
    bool LayersInteract(int layerA, int layerB) const;

    void SetCellSize(float metres) { _grid.SetCellSize(metres); }

    // Takes in the proxies created, destroyed and moved since the last time.
    void UpdateBroadPhase();
    // Brings the broad phase up to date and finds this step's trigger contacts, ordered by their ids.
    std::span<const TriggerContact> Step();
    std::span<const TriggerContact> TriggerContacts() const { return _contacts; }

    // Writes the colliders that touch the sphere into `out`, as many as fit, and returns how many it wrote.
    int OverlapSphere(Vec3 center, float radius, uint32_t layerMask, TriggerInteraction triggers,
                      std::span<ColliderId> out) const;
    // The collider's point nearest to `point`; the point itself when it lies inside.
    Vec3 ClosestPoint(ColliderId id, Vec3 point) const;

    // Runs the casts: command i writes its nearest `maxHits` hits, nearest first, to results[i * maxHits ...],
    // and clears the records it leaves unused. One hit per collider. A batch of at least MinCommandsForWorkers
    // commands is shared out over the worker threads in jobs of `minCommandsPerJob`; smaller ones run on the
    // calling thread. The call returns when every cast is done.
    void SphereCasts(std::span<const SphereCastCommand> commands, std::span<SphereCastHit> results, int maxHits,
                     int minCommandsPerJob = 64);
    // Threads that help with large batches besides the caller; 0 runs every batch on the calling thread.
    void SetWorkerCount(int count);
    int WorkerCount() const { return _workerCount; }
    // Waking the workers costs about as much as a thousand casts (20 to 25 microseconds against 0.15 each,
    // measured), so smaller batches finish sooner on the calling thread.
    void SetMinCommandsForWorkers(int count) { _minCommandsForWorkers = std::max(count, 1); }
    int MinCommandsForWorkers() const { return _minCommandsForWorkers; }

private:
    struct Slot {
        uint32_t dense = 0;
        uint32_t generation = 0;
    };
    struct ProxyInfo {
        uint32_t slot = 0;
        uint32_t body = 0;
        uint8_t layer = 0;
        bool isTrigger = false;
        bool destroyed = false;  // kept in place until the next update, so the grid's indices stay true
    };
    struct CastBatch;

    uint32_t Dense(ColliderId id) const;
    ColliderId IdOf(uint32_t dense) const { return {_info[dense].slot, _slots[_info[dense].slot].generation}; }
    bool Accepts(uint32_t dense, uint32_t layerMask, TriggerInteraction triggers) const;
    void RemoveDestroyed();
    void FindTriggerPairs();
    void SphereCast(const SphereCastCommand& command, std::span<SphereCastHit> hits) const;
    static void RunCastJob(void* batch, int index);

    std::vector<ColliderShape> _shapes;
    std::vector<ProxyInfo> _info;
    std::vector<void*> _owners;
    std::vector<Aabb> _bounds;  // as of the last update
    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    uint32_t _live = 0;
    bool _hasDestroyed = false;
    uint32_t _layerMatrix[kLayerCount];
    BroadPhaseGrid _grid;

    std::vector<TriggerContact> _contacts;  // the last step's, by ids
    std::vector<TriggerContact> _newContacts;

    int _workerCount;
    int _minCommandsForWorkers = 1024;
    std::unique_ptr<WorkerPool> _workers;
};

}  // namespace lf
