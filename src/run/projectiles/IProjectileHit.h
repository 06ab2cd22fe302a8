#pragma once
// What every shootable lane object implements: the projectile step calls OnHit for the first target on a shot's
// path in a frame. True means the shot is used up (the step bursts it unless the target already did); false
// means the target ignored it and the shot flies on.
namespace lf {

class Projectile;
class SceneObject;

class IProjectileHit {
public:
    virtual bool OnHit(Projectile& projectile) = 0;

protected:
    ~IProjectileHit() = default;
};

// The live IProjectileHit component on the object or on its nearest ancestor that has one; null when none has.
IProjectileHit* FindProjectileHitInParents(const SceneObject& object);

}  // namespace lf
