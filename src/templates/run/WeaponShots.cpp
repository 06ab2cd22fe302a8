#include "templates/run/WeaponShots.h"

#include "engine/audio/SoundBuilder.h"
#include "engine/audio/Tone.h"
#include "templates/sounds/GameSounds.h"

namespace lf {
namespace {

constexpr float kShotPeak = 0.3f;     // as loud as the pistol's thump
constexpr float kRattlePeak = 0.22f;  // the fastest weapon, heard up to eleven times a second

AudioClipPtr SlugBoom() {
    // Deeper and longer than the thump, with more grit: a heavy round.
    return SoundBuilder("ShotSlug")
        .Add({.wave = Wave::Noise,
              .seconds = 0.08f,
              .volume = 0.7f,
              .envelope = Envelope::Pluck(0.08f, 0.03f),
              .filter = {.kind = FilterKind::Lowpass, .hz = 1800.0f, .toHz = 280.0f},
              .seed = 11})
        .Add({.wave = Wave::Sine,
              .hz = 120.0f,
              .toHz = 42.0f,
              .seconds = 0.11f,
              .volume = 1.0f,
              .envelope = Envelope::Pluck(0.11f, 0.03f)})
        .Length(0.17f)
        .Normalize(kShotPeak)
        .Build();
}

AudioClipPtr TwinBlip() {
    // Two quick falling blips, one for each barrel.
    const auto blip = [](float hz) {
        return Tone{.wave = Wave::Square,
                    .hz = hz,
                    .toHz = hz / 2,
                    .seconds = 0.03f,
                    .volume = 0.6f,
                    .duty = 0.3f,
                    .envelope = Envelope::Pluck(0.03f, 0.01f),
                    .filter = {.kind = FilterKind::Lowpass, .hz = 2200.0f, .toHz = 900.0f}};
    };
    return SoundBuilder("ShotTwin").Add(blip(900.0f), 0.0f).Add(blip(760.0f), 0.04f).Normalize(kShotPeak).Build();
}

AudioClipPtr RailZap() {
    // A bright falling zap with a thin crack in front of it.
    return SoundBuilder("ShotRail")
        .Add({.wave = Wave::Noise,
              .seconds = 0.015f,
              .volume = 0.5f,
              .envelope = Envelope::Pluck(0.015f, 0.005f),
              .filter = {.kind = FilterKind::Highpass, .hz = 3000.0f},
              .seed = 13})
        .Add({.wave = Wave::Saw,
              .hz = 1500.0f,
              .toHz = 260.0f,
              .seconds = 0.08f,
              .volume = 0.6f,
              .envelope = Envelope::Pluck(0.08f, 0.02f),
              .filter = {.kind = FilterKind::Lowpass, .hz = 3200.0f, .toHz = 700.0f}})
        .Normalize(kShotPeak)
        .Build();
}

AudioClipPtr RocketWhoosh() {
    // A low thump and a rushing breath that rises as the rocket leaves.
    return SoundBuilder("ShotRocket")
        .Add({.wave = Wave::Sine,
              .hz = 95.0f,
              .toHz = 50.0f,
              .seconds = 0.08f,
              .volume = 0.9f,
              .envelope = Envelope::Pluck(0.08f, 0.02f)})
        .Add({.wave = Wave::Noise,
              .seconds = 0.16f,
              .volume = 0.6f,
              .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.3f, .release = 0.06f},
              .filter = {.kind = FilterKind::Bandpass, .hz = 500.0f, .toHz = 1700.0f, .resonance = 1.5f},
              .seed = 17})
        .Normalize(kShotPeak)
        .Build();
}

AudioClipPtr PlasmaWarble() {
    // A soft round tone that wobbles down: a ball of plasma.
    return SoundBuilder("ShotPlasma")
        .Add({.wave = Wave::Sine,
              .hz = 620.0f,
              .toHz = 180.0f,
              .seconds = 0.1f,
              .volume = 0.8f,
              .vibratoHz = 38.0f,
              .vibratoCents = 120.0f,
              .envelope = Envelope::Pluck(0.1f, 0.03f)})
        .Add({.wave = Wave::Triangle,
              .hz = 310.0f,
              .toHz = 90.0f,
              .seconds = 0.1f,
              .volume = 0.5f,
              .envelope = Envelope::Pluck(0.1f, 0.03f)})
        .Normalize(kShotPeak)
        .Build();
}

AudioClipPtr StarChime() {
    // A rising "pew" with a glint on top.
    return SoundBuilder("ShotStar")
        .Add({.wave = Wave::Triangle,
              .hz = 900.0f,
              .toHz = 1600.0f,
              .seconds = 0.05f,
              .volume = 0.7f,
              .envelope = Envelope::Pluck(0.05f, 0.02f)})
        .Add({.wave = Wave::Sine,
              .hz = NoteHz("E7"),
              .seconds = 0.05f,
              .volume = 0.25f,
              .envelope = Envelope::Pluck(0.05f, 0.03f)},
             0.02f)
        .Normalize(kShotPeak)
        .Build();
}

AudioClipPtr MinigunRattle() {
    // A short tight tick and thud, so that a fast stream of them reads as a rattle and not a drone.
    return SoundBuilder("ShotMinigun")
        .Add({.wave = Wave::Noise,
              .seconds = 0.025f,
              .volume = 0.6f,
              .envelope = Envelope::Pluck(0.025f, 0.01f),
              .filter = {.kind = FilterKind::Lowpass, .hz = 3400.0f, .toHz = 900.0f},
              .seed = 19})
        .Add({.wave = Wave::Sine,
              .hz = 210.0f,
              .toHz = 95.0f,
              .seconds = 0.035f,
              .volume = 0.8f,
              .envelope = Envelope::Pluck(0.035f, 0.01f)})
        .Length(0.07f)
        .Normalize(kRattlePeak)
        .Build();
}

}  // namespace

const std::vector<AudioClipPtr>& WeaponShots() {
    static const std::vector<AudioClipPtr> shots = {GameSounds::Shot(), SlugBoom(),     TwinBlip(),  RailZap(),
                                                    RocketWhoosh(),     PlasmaWarble(), StarChime(), MinigunRattle()};
    return shots;
}

}  // namespace lf
