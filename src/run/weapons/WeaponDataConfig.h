#pragma once
// The numbers of one weapon: how fast the squad fires it, how fast and how hard its shots fly, and how much
// more they count against gates. One per weapon index.
namespace lf {

struct WeaponDataConfig {
    float fireRate = 5;           // volleys per second before the fire-rate upgrade
    float muzzleSpeed = 25;       // metres per second
    float projectileDamage = 1;   // one shot, before the damage upgrade
    float gateHitMultiplier = 1;  // applied when the shot hits a gate
    int tier = 1;
};

}  // namespace lf
