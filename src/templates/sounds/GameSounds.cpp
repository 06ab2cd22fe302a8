#include "templates/sounds/GameSounds.h"
#include "templates/run/WeaponShots.h"

#include <future>
#include <mutex>
#include <string>

#include "engine/audio/Instruments.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SoundBuilder.h"
#include "engine/audio/Tone.h"

namespace lf {
namespace {

// Peaks of the finished clips, below full scale so that effects, music and the mixer's limiter keep room.
// Sounds heard many times a second are the quietest.
constexpr float kBusyPeak = 0.18f;    // volleys, gate hits, coins
constexpr float kEffectPeak = 0.35f;  // single events on the lanes and clicks
constexpr float kBuzzPeak = 0.28f;    // square buzzes, dense and so loud for their peak
constexpr float kEventPeak = 0.42f;   // bursts, jingles, the boss
constexpr float kThemePeak = 0.28f;

Tone Pluck(Wave wave, const char* note, float decay, float volume = 0.8f) {
    return {.wave = wave, .hz = NoteHz(note), .seconds = decay, .volume = volume, .envelope = Envelope::Pluck(decay)};
}

AudioClipPtr MakeShot() {
    // A muffled thump with a breath of noise: no bright edge for the ear to tire of.
    return SoundBuilder("Shot")
        .Add({.wave = Wave::Noise,
              .seconds = 0.05f,
              .volume = 0.6f,
              .envelope = Envelope::Pluck(0.05f, 0.02f),
              .filter = {.kind = FilterKind::Lowpass, .hz = 2600.0f, .toHz = 500.0f},
              .seed = 3})
        .Add({.wave = Wave::Sine,
              .hz = 170.0f,
              .toHz = 65.0f,
              .seconds = 0.07f,
              .volume = 0.9f,
              .envelope = Envelope::Pluck(0.07f, 0.02f)})
        .Length(0.12f)
        .Normalize(kBusyPeak)
        .Build();
}

AudioClipPtr MakeSoldierGain() {
    // A rising major third and fifth: more of us.
    return SoundBuilder("SoldierGain")
        .Add(Pluck(Wave::Triangle, "C5", 0.09f), 0.0f)
        .Add(Pluck(Wave::Triangle, "E5", 0.09f), 0.05f)
        .Add(Pluck(Wave::Triangle, "G5", 0.16f), 0.10f)
        .Add(Pluck(Wave::Sine, "C6", 0.14f, 0.4f), 0.10f)
        .Normalize(kEffectPeak)
        .Build();
}

AudioClipPtr MakeSoldierLoss() {
    // A dull drop: fewer of us, without alarm.
    return SoundBuilder("SoldierLoss")
        .Add({.wave = Wave::Square,
              .hz = NoteHz("A3"),
              .toHz = NoteHz("D3"),
              .seconds = 0.12f,
              .volume = 0.6f,
              .duty = 0.3f,
              .envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.3f, .release = 0.05f},
              .filter = {.kind = FilterKind::Lowpass, .hz = 1400.0f, .toHz = 400.0f}})
        .Normalize(kBuzzPeak)
        .Build();
}

AudioClipPtr MakeChangeWeapon() {
    // Two metallic clacks, the second higher: a new weapon racked.
    const auto clack = [](float hz, std::uint32_t seed) {
        return Tone{.wave = Wave::Noise,
                    .seconds = 0.04f,
                    .volume = 0.7f,
                    .envelope = Envelope::Pluck(0.04f),
                    .filter = {.kind = FilterKind::Bandpass, .hz = hz, .resonance = 4.0f},
                    .seed = seed};
    };
    return SoundBuilder("ChangeWeapon")
        .Add(clack(1500.0f, 5))
        .Add(Pluck(Wave::Square, "E4", 0.05f, 0.3f))
        .Add(clack(2600.0f, 9), 0.09f)
        .Add(Pluck(Wave::Square, "B4", 0.08f, 0.3f), 0.09f)
        .Lowpass(6000.0f)
        .Normalize(kEffectPeak)
        .Build();
}

// A short vowel: a buzzing saw through a resonant band that glides like a mouth opening.
Tone Voice(float hz, float toHz, float seconds, float formant, float toFormant, std::uint32_t seed = 1) {
    return {.wave = Wave::Saw,
            .hz = hz,
            .toHz = toHz,
            .seconds = seconds,
            .volume = 0.8f,
            .vibratoHz = 7.0f,
            .vibratoCents = 20.0f,
            .envelope = {.attack = 0.015f, .decay = 0.05f, .sustain = 0.7f, .release = 0.06f},
            .filter = {.kind = FilterKind::Bandpass, .hz = formant, .toHz = toFormant, .resonance = 3.0f},
            .seed = seed};
}

AudioClipPtr MakeSoldierTalk() {
    // "Hup-hup!"
    return SoundBuilder("SoldierTalk")
        .Add(Voice(210.0f, 190.0f, 0.08f, 500.0f, 900.0f))
        .Add(Voice(240.0f, 200.0f, 0.12f, 600.0f, 1000.0f), 0.16f)
        .Normalize(kEffectPeak)
        .Build();
}

AudioClipPtr MakeGateHit() {
    // A glassy tick of the pane.
    return SoundBuilder("GateHit")
        .Add(Pluck(Wave::Sine, "E6", 0.06f, 0.6f))
        .Add(Pluck(Wave::Sine, "B6", 0.04f, 0.3f))
        .Add({.wave = Wave::Noise,
              .seconds = 0.015f,
              .volume = 0.3f,
              .envelope = Envelope::Pluck(0.015f),
              .filter = {.kind = FilterKind::Highpass, .hz = 4000.0f},
              .seed = 21})
        .Normalize(kBusyPeak)
        .Build();
}

// A boom: a falling sine under noise that closes from bright to dark.
SoundBuilder Explosion(const char* name, float seconds, float brightHz, std::uint32_t seed) {
    SoundBuilder sound(name);
    sound.Add({.wave = Wave::Noise,
               .seconds = seconds * 0.3f,
               .volume = 0.8f,
               .envelope = {.attack = 0.002f, .decay = seconds * 0.5f, .sustain = 0.2f, .release = seconds * 0.5f},
               .filter = {.kind = FilterKind::Lowpass, .hz = brightHz, .toHz = 180.0f},
               .seed = seed});
    sound.Add({.wave = Wave::Sine,
               .hz = 110.0f,
               .toHz = 38.0f,
               .seconds = seconds * 0.6f,
               .volume = 0.9f,
               .envelope = Envelope::Pluck(seconds * 0.6f, seconds * 0.3f)});
    return sound;
}

AudioClipPtr MakeBurst() { return Explosion("Burst", 0.45f, 3500.0f, 31).Normalize(kEventPeak).Build(); }

// Glass: a few high partials that ring and die, not in tune with each other.
void AddGlass(SoundBuilder& sound, float at, float scale) {
    const float partials[] = {2350.0f, 3170.0f, 4410.0f, 5290.0f};
    float delay = 0.0f;
    for (float hz : partials) {
        sound.Add({.wave = Wave::Sine,
                   .hz = hz * scale,
                   .seconds = 0.25f,
                   .volume = 0.25f,
                   .envelope = Envelope::Pluck(0.25f, 0.05f)},
                  at + delay);
        delay += 0.018f;
    }
}

AudioClipPtr MakePodCrack() {
    SoundBuilder sound("PodCrack");
    sound.Add({.wave = Wave::Noise,
               .seconds = 0.05f,
               .volume = 0.7f,
               .envelope = Envelope::Pluck(0.05f),
               .filter = {.kind = FilterKind::Highpass, .hz = 2500.0f},
               .seed = 41});
    AddGlass(sound, 0.0f, 1.0f);
    return sound.Normalize(kEffectPeak).Build();
}

AudioClipPtr MakePodBurst() {
    SoundBuilder sound = Explosion("PodBurst", 0.35f, 5000.0f, 43);
    AddGlass(sound, 0.02f, 1.0f);
    AddGlass(sound, 0.07f, 1.26f);
    return sound.Normalize(kEventPeak).Build();
}

AudioClipPtr MakeEnemyDie() {
    // "Oof": a falling grunt, short and quiet because crowds fall in heaps, up to twenty a second.
    return SoundBuilder("EnemyDie")
        .Add(Voice(190.0f, 110.0f, 0.05f, 800.0f, 400.0f, 3))
        .Add({.wave = Wave::Noise,
              .seconds = 0.03f,
              .volume = 0.4f,
              .envelope = Envelope::Pluck(0.03f),
              .filter = {.kind = FilterKind::Lowpass, .hz = 1500.0f},
              .seed = 51})
        .Normalize(kBusyPeak)
        .Build();
}

AudioClipPtr MakeBossDie() {
    // A long fall: a boom, a groan sliding down and a last thud.
    SoundBuilder sound = Explosion("BossDie", 0.9f, 2500.0f, 61);
    sound.Add(Voice(140.0f, 55.0f, 0.7f, 700.0f, 250.0f, 7), 0.05f);
    sound.Add({.wave = Wave::Sine,
               .hz = 80.0f,
               .toHz = 35.0f,
               .seconds = 0.3f,
               .volume = 0.9f,
               .envelope = Envelope::Pluck(0.3f, 0.1f)},
              0.85f);
    return sound.Normalize(kEventPeak).Build();
}

AudioClipPtr MakeBossWindUp() {
    // A growl that swells and climbs while the boss rears back, over air drawn in: something big is coming.
    SoundBuilder sound("BossWindUp");
    Tone growl = Voice(70.0f, 120.0f, 0.5f, 380.0f, 900.0f, 63);
    growl.envelope = {.attack = 0.25f, .decay = 0.1f, .sustain = 0.9f, .release = 0.12f};
    growl.vibratoHz = 11.0f;
    growl.vibratoCents = 45.0f;
    sound.Add(growl);
    sound.Add({.wave = Wave::Noise,
               .seconds = 0.45f,
               .volume = 0.35f,
               .envelope = {.attack = 0.35f, .decay = 0.05f, .sustain = 0.6f, .release = 0.08f},
               .filter = {.kind = FilterKind::Bandpass, .hz = 500.0f, .toHz = 2400.0f, .resonance = 1.5f},
               .seed = 65});
    return sound.Normalize(kEffectPeak).Build();
}

AudioClipPtr MakeBossStrike() {
    // The blow landing: a deep thud with a short crack of the ground, shorter than a burst so that a skill
    // every second does not pile up.
    SoundBuilder sound("BossStrike");
    sound.Add({.wave = Wave::Sine,
               .hz = 95.0f,
               .toHz = 32.0f,
               .seconds = 0.3f,
               .volume = 1.0f,
               .envelope = Envelope::Pluck(0.3f, 0.08f)});
    sound.Add({.wave = Wave::Noise,
               .seconds = 0.08f,
               .volume = 0.6f,
               .envelope = Envelope::Pluck(0.08f),
               .filter = {.kind = FilterKind::Lowpass, .hz = 3000.0f, .toHz = 400.0f},
               .seed = 67});
    sound.Add({.wave = Wave::Noise,
               .seconds = 0.2f,
               .volume = 0.3f,
               .envelope = Envelope::Pluck(0.2f, 0.05f),
               .filter = {.kind = FilterKind::Lowpass, .hz = 700.0f, .toHz = 150.0f},
               .seed = 69},
              0.03f);
    return sound.Normalize(kEffectPeak).Build();
}

AudioClipPtr MakeCoin() {
    // "Ba-ding": two bell notes a fourth apart, rounder than a square so that a shower of coins stays light.
    const auto bell = [](const char* note, float seconds, float volume) {
        return Tone{.wave = Wave::Triangle,
                    .hz = NoteHz(note),
                    .seconds = seconds,
                    .volume = volume,
                    .envelope = {.attack = 0.002f, .decay = seconds, .sustain = 0.0f, .release = 0.03f}};
    };
    return SoundBuilder("Coin")
        .Add(bell("B5", 0.06f, 0.6f))
        .Add(Pluck(Wave::Sine, "B6", 0.05f, 0.25f))
        .Add(bell("E6", 0.2f, 0.6f), 0.06f)
        .Add(Pluck(Wave::Sine, "E7", 0.15f, 0.25f), 0.06f)
        .Normalize(kBusyPeak)
        .Build();
}

AudioClipPtr MakePurchase() {
    // The coin, then a bright chord: the money is spent on something good.
    SoundBuilder sound("Purchase");
    sound.Add(*MakeCoin());
    for (const char* note : {"E5", "G#5", "B5", "E6"}) sound.Add(Pluck(Wave::Triangle, note, 0.35f, 0.35f), 0.13f);
    return sound.Normalize(kEffectPeak).Build();
}

AudioClipPtr MakeActionFail() {
    // Two low buzzes: not now.
    const auto buzz = [](const char* note) {
        return Tone{.wave = Wave::Square,
                    .hz = NoteHz(note),
                    .seconds = 0.09f,
                    .volume = 0.5f,
                    .duty = 0.4f,
                    .envelope = {.attack = 0.004f, .decay = 0.03f, .sustain = 0.7f, .release = 0.04f},
                    .filter = {.kind = FilterKind::Lowpass, .hz = 1200.0f}};
    };
    return SoundBuilder("ActionFail").Add(buzz("E3")).Add(buzz("C3"), 0.14f).Normalize(kBuzzPeak).Build();
}

AudioClipPtr MakePlayerWin() {
    // A fanfare: up the C major chord, a held top note over a sparkle.
    SoundBuilder sound("PlayerWin");
    Tone lead = LeadVoice();
    lead.volume = 0.6f;
    const std::pair<const char*, float> notes[] = {{"G4", 0.0f}, {"C5", 0.12f}, {"E5", 0.24f}, {"G5", 0.36f}};
    for (auto [note, at] : notes) {
        lead.hz = NoteHz(note);
        lead.seconds = 0.1f;
        sound.Add(lead, at);
    }
    lead.hz = NoteHz("C6");
    lead.seconds = 0.55f;
    sound.Add(lead, 0.48f);
    Tone pad = PadVoice();
    pad.seconds = 0.6f;
    for (const char* note : {"C4", "E4", "G4"}) {
        pad.hz = NoteHz(note);
        sound.Add(pad, 0.48f);
    }
    for (int i = 0; i < 6; ++i)
        sound.Add(Pluck(Wave::Sine, i % 2 ? "E7" : "G7", 0.12f, 0.15f), 0.5f + 0.08f * static_cast<float>(i));
    sound.Add(KickDrum(), 0.48f);
    return sound.Normalize(kEventPeak).Build();
}

AudioClipPtr MakeLevelFail() {
    // Down by half steps, slowing, the last note wobbling: a good-natured "oh no".
    SoundBuilder sound("LevelFail");
    Tone horn = BassVoice();
    horn.volume = 0.7f;
    horn.vibratoHz = 0.0f;
    horn.filter = {.kind = FilterKind::Lowpass, .hz = 1600.0f, .toHz = 900.0f, .resonance = 1.0f};
    const std::pair<const char*, float> notes[] = {{"G3", 0.0f}, {"F#3", 0.22f}, {"F3", 0.46f}};
    for (auto [note, at] : notes) {
        horn.hz = NoteHz(note);
        horn.seconds = 0.18f;
        sound.Add(horn, at);
    }
    horn.hz = NoteHz("E3");
    horn.seconds = 0.7f;
    horn.vibratoHz = 5.0f;
    horn.vibratoCents = 35.0f;
    sound.Add(horn, 0.72f);
    return sound.Normalize(kEventPeak).Build();
}

AudioClipPtr MakeConfetti() {
    // Pops and a run of bright twinkles.
    SoundBuilder sound("Confetti");
    for (int i = 0; i < 3; ++i) {
        sound.Add({.wave = Wave::Noise,
                   .seconds = 0.04f,
                   .volume = 0.6f,
                   .envelope = Envelope::Pluck(0.04f),
                   .filter = {.kind = FilterKind::Bandpass, .hz = 2000.0f + 600.0f * static_cast<float>(i)},
                   .seed = 71u + static_cast<std::uint32_t>(i)},
                  0.07f * static_cast<float>(i));
    }
    const char* run[] = {"C6", "E6", "G6", "C7", "E7", "G7"};
    for (int i = 0; i < 6; ++i) sound.Add(Pluck(Wave::Sine, run[i], 0.2f, 0.3f), 0.12f + 0.05f * static_cast<float>(i));
    return sound.Normalize(kEffectPeak).Build();
}

AudioClipPtr MakeAlarm() {
    // A two-tone wail, up and down, softened so that it can repeat every second without grating.
    SoundBuilder sound("Alarm");
    const std::pair<float, float> sweeps[] = {{660.0f, 880.0f}, {880.0f, 660.0f}};
    for (int i = 0; i < 2; ++i)
        sound.Add({.wave = Wave::Square,
                   .hz = sweeps[i].first,
                   .toHz = sweeps[i].second,
                   .seconds = 0.4f,
                   .volume = 0.5f,
                   .duty = 0.35f,
                   .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.08f},
                   .filter = {.kind = FilterKind::Lowpass, .hz = 2200.0f}},
                  0.42f * static_cast<float>(i));
    return sound.Normalize(kBuzzPeak).Build();
}

AudioClipPtr MakeCrateDrop() {
    // A heavy wooden thud with a little rattle.
    return SoundBuilder("CrateDrop")
        .Add({.wave = Wave::Sine,
              .hz = 120.0f,
              .toHz = 45.0f,
              .seconds = 0.25f,
              .volume = 1.0f,
              .envelope = Envelope::Pluck(0.25f, 0.03f)})
        .Add({.wave = Wave::Noise,
              .seconds = 0.12f,
              .volume = 0.5f,
              .envelope = Envelope::Pluck(0.12f, 0.02f),
              .filter = {.kind = FilterKind::Lowpass, .hz = 1400.0f, .toHz = 300.0f},
              .seed = 53})
        .Add({.wave = Wave::Noise,
              .seconds = 0.05f,
              .volume = 0.25f,
              .envelope = Envelope::Pluck(0.05f),
              .filter = {.kind = FilterKind::Bandpass, .hz = 900.0f},
              .seed = 54},
             0.12f)
        .Normalize(kEventPeak)
        .Build();
}

AudioClipPtr MakeCrateOpen() {
    // The lid pops, then a rising shimmer of coins.
    SoundBuilder sound("CrateOpen");
    sound.Add({.wave = Wave::Noise,
               .seconds = 0.06f,
               .volume = 0.7f,
               .envelope = Envelope::Pluck(0.06f),
               .filter = {.kind = FilterKind::Bandpass, .hz = 1200.0f},
               .seed = 61});
    const char* run[] = {"G5", "C6", "E6", "G6", "C7"};
    for (int i = 0; i < 5; ++i)
        sound.Add(Pluck(Wave::Triangle, run[i], 0.25f, 0.35f), 0.08f + 0.06f * static_cast<float>(i));
    return sound.Normalize(kEffectPeak).Build();
}

AudioClipPtr MakeClick(const char* name, float hz, float toHz) {
    // A rounded tick; opening clicks rise, closing ones fall.
    return SoundBuilder(name)
        .Add({.wave = Wave::Sine,
              .hz = hz,
              .toHz = toHz,
              .seconds = 0.04f,
              .volume = 0.8f,
              .envelope = Envelope::Pluck(0.04f, 0.01f)})
        .Add({.wave = Wave::Noise,
              .seconds = 0.01f,
              .volume = 0.25f,
              .envelope = Envelope::Pluck(0.01f),
              .filter = {.kind = FilterKind::Bandpass, .hz = 3000.0f},
              .seed = 81})
        .Normalize(kEffectPeak)
        .Build();
}

// The themes: four-bar progressions of sixteenth steps, bass repeating under an eight-bar tune. The drums keep
// one bar's groove for seven bars and fill the eighth, and a cymbal marks the top of the phrase, so that the
// loop sounds like a tune going round rather than a bar repeating.
struct Drums {
    const char* kick;
    const char* snare;
    const char* hat;
};

constexpr int kPhraseBars = 8;
constexpr const char* kFillKick = "x . . . x . . . x . . . . . . .";
constexpr const char* kFillSnare = ". . . . x . . . x . x . x x x x";
constexpr const char* kFillToms = ". . . . . . . . . . . . x . x x";
constexpr const char* kRest = ". . . . . . . . . . . . . . . .";

// The groove for every bar of the phrase but the last, which plays `fill`.
std::string Phrase(const char* groove, const char* fill) {
    std::string pattern;
    for (int bar = 0; bar + 1 < kPhraseBars; ++bar) (pattern += groove) += " | ";
    return pattern += fill;
}

// One strike at the top of the phrase, then silence to its end.
std::string TopOfPhrase() {
    std::string pattern = "x";
    for (int step = 1; step < kPhraseBars * 16; ++step) pattern += " .";
    return pattern;
}

Tone Crash() {
    return {.wave = Wave::Noise,
            .seconds = 0.05f,
            .volume = 0.5f,
            .envelope = {.attack = 0.002f, .decay = 1.2f, .sustain = 0.0f, .release = 0.4f},
            .filter = {.kind = FilterKind::Highpass, .hz = 5000.0f},
            .seed = 13};
}

Tone Tom() {
    Tone tom = KickDrum();
    tom.hz = 220.0f;
    tom.toHz = 110.0f;
    tom.volume = 0.7f;
    return tom;
}

AudioClipPtr RenderTheme(const char* name, float bpm, const char* bass, const char* lead, const char* padLow,
                         const char* padHigh, const Drums& drums) {
    Tone leadVoice = LeadVoice();
    leadVoice.volume = 0.5f;
    Tone pad = PadVoice();
    pad.volume = 0.3f;
    return Sequencer(name, bpm)
        .Track(BassVoice(), bass, 0.9f)
        .Track(leadVoice, lead, 0.7f)
        .Track(pad, padLow, 0.5f)
        .Track(pad, padHigh, 0.5f)
        .Track(KickDrum(), Phrase(drums.kick, kFillKick), 0.9f)
        .Track(SnareDrum(), Phrase(drums.snare, kFillSnare), 0.55f)
        .Track(HiHat(), Phrase(drums.hat, drums.hat), 0.45f)
        .Track(Tom(), Phrase(kRest, kFillToms), 0.5f)
        .Track(Crash(), TopOfPhrase(), 0.35f)
        .Render(kThemePeak);
}

AudioClipPtr MakeMarchTheme() {
    // C, A minor, F, G: bright and forward, for the levels.
    return RenderTheme("Theme March", 124.0f,
                       "C2 - . C2 C3 - . C2 C2 - . C2 C3 - G1 - | A1 - . A1 A2 - . A1 A1 - . A1 A2 - E2 - | "
                       "F1 - . F1 F2 - . F1 F1 - . F1 F2 - C2 - | G1 - . G1 G2 - . G1 G1 - . G1 B1 - D2 -",
                       "E5 - - G5 - - C6 - B5 - G5 - E5 - D5 - | C5 - - E5 - - A5 - G5 - E5 - C5 - - - | "
                       "F5 - - A5 - - C6 - A5 - F5 - A5 - G5 - | G5 - - - D5 - G5 - B5 - - - . . . . | "
                       "E5 - - G5 - - C6 - D6 - C6 - B5 - G5 - | A5 - - G5 - - E5 - C5 - E5 - A5 - - - | "
                       "F5 - - E5 - - D5 - C5 - D5 - E5 - F5 - | G5 - - - B5 - - - C6 - - - - - . .",
                       "E4 - - - - - - - - - - - - - - - | E4 - - - - - - - - - - - - - - - | "
                       "F4 - - - - - - - - - - - - - - - | D4 - - - - - - - - - - - - - - -",
                       "G4 - - - - - - - - - - - - - - - | A4 - - - - - - - - - - - - - - - | "
                       "A4 - - - - - - - - - - - - - - - | B4 - - - - - - - - - - - - - - -",
                       {.kick = "x . . . x . . . x . . . x . . .",
                        .snare = ". . . . x . . . . . . . x . . .",
                        .hat = ". . x . . . x . . . x . . . x ."});
}

AudioClipPtr MakeDriveTheme() {
    // A minor, G, F, E: darker and driving, for the bosses' levels.
    return RenderTheme("Theme Drive", 112.0f,
                       "A1 - A2 - A1 - A2 - A1 - A2 - A1 - A2 - | G1 - G2 - G1 - G2 - G1 - G2 - G1 - G2 - | "
                       "F1 - F2 - F1 - F2 - F1 - F2 - F1 - F2 - | E1 - E2 - E1 - E2 - E1 - E2 - G#1 - B1 -",
                       "A4 - C5 - E5 - A5 - G5 - E5 - C5 - E5 - | B4 - D5 - G5 - - - A5 - G5 - D5 - - - | "
                       "A4 - C5 - F5 - A5 - G5 - F5 - C5 - - - | G#4 - B4 - E5 - - - D5 - C5 - B4 - - - | "
                       "E5 - - - A5 - - - C6 - B5 - A5 - E5 - | D5 - - - G5 - - - B5 - A5 - G5 - D5 - | "
                       "C5 - - - F5 - - - A5 - G5 - F5 - C5 - | B4 - - - E5 - - - G#5 - - - - - - -",
                       "C4 - - - - - - - - - - - - - - - | B3 - - - - - - - - - - - - - - - | "
                       "A3 - - - - - - - - - - - - - - - | G#3 - - - - - - - - - - - - - - -",
                       "E4 - - - - - - - - - - - - - - - | D4 - - - - - - - - - - - - - - - | "
                       "C4 - - - - - - - - - - - - - - - | B3 - - - - - - - - - - - - - - -",
                       {.kick = "x . . . . . x . x . . . . . . .",
                        .snare = ". . . . x . . . . . . . x . . x",
                        .hat = "x . x x x . x x x . x x x . x x"});
}

AudioClipPtr MakeBounceTheme() {
    // F, D minor, B flat, C: quick and bouncy, for the endless run.
    return RenderTheme("Theme Bounce", 140.0f,
                       "F1 . . F1 . . F2 . F1 . . F1 . . C2 . | D2 . . D2 . . D3 . D2 . . D2 . . A1 . | "
                       "Bb1 . . Bb1 . . Bb2 . Bb1 . . Bb1 . . F1 . | C2 . . C2 . . C3 . C2 . . C2 . . E2 .",
                       "C5 . F5 . A5 . F5 . C6 - A5 . F5 . G5 . | D5 . F5 . A5 . F5 . D6 - A5 . F5 . E5 . | "
                       "D5 . F5 . Bb5 . F5 . D6 - Bb5 . A5 . G5 . | E5 . G5 . C6 - - - Bb5 . A5 . G5 - - - | "
                       "A5 . C6 . A5 . F5 . A5 - G5 . F5 . E5 . | F5 . A5 . D6 . A5 . F5 - E5 . D5 . E5 . | "
                       "F5 . D5 . Bb4 . D5 . F5 - G5 . A5 . Bb5 . | C6 - - - G5 - - - E5 - - - F5 - . .",
                       "A4 - - - - - - - - - - - - - - - | A4 - - - - - - - - - - - - - - - | "
                       "Bb4 - - - - - - - - - - - - - - - | G4 - - - - - - - - - - - - - - -",
                       "C5 - - - - - - - - - - - - - - - | D5 - - - - - - - - - - - - - - - | "
                       "D5 - - - - - - - - - - - - - - - | E5 - - - - - - - - - - - - - - -",
                       {.kick = "x . . . x . . x x . . . x . . .",
                        .snare = ". . . . x . . . . . . . x . x .",
                        .hat = ". . x . . . x . . . x . . . x x"});
}

AudioClipPtr MakeGrunt(const char* name, float hz, float toHz, float formant, float toFormant, std::uint32_t seed) {
    return SoundBuilder(name).Add(Voice(hz, toHz, 0.18f, formant, toFormant, seed)).Normalize(kBusyPeak).Build();
}

std::vector<SoundTime> MakeEnemyAmbience() {
    // Distant calls of the crowd: a "hey!", a growl and a "hoo", lower and shorter than the soldiers' shout.
    return {{MakeGrunt("EnemyHey", 180.0f, 230.0f, 700.0f, 1100.0f, 91), 1.5f},
            {MakeGrunt("EnemyGrowl", 95.0f, 85.0f, 350.0f, 500.0f, 93), 2.5f},
            {MakeGrunt("EnemyHoo", 150.0f, 120.0f, 450.0f, 300.0f, 95), 2.0f}};
}

// Every clip the game plays, made once per process: the sounds are fixed data.
struct SoundLibrary {
    AudioClipPtr shot = MakeShot(), soldierGain = MakeSoldierGain(), soldierLoss = MakeSoldierLoss(),
                 changeWeapon = MakeChangeWeapon(), soldierTalk = MakeSoldierTalk(), gateHit = MakeGateHit(),
                 burst = MakeBurst(), podCrack = MakePodCrack(), podBurst = MakePodBurst(), enemyDie = MakeEnemyDie(),
                 bossDie = MakeBossDie(), bossWindUp = MakeBossWindUp(), bossStrike = MakeBossStrike(),
                 coin = MakeCoin(), purchase = MakePurchase(), actionFail = MakeActionFail(),
                 playerWin = MakePlayerWin(), levelFail = MakeLevelFail(), confetti = MakeConfetti(),
                 click = MakeClick("Click", 1300.0f, 1100.0f), clickOpen = MakeClick("ClickOpen", 900.0f, 1500.0f),
                 clickClose = MakeClick("ClickClose", 1500.0f, 800.0f), alarm = MakeAlarm(),
                 crateDrop = MakeCrateDrop(), crateOpen = MakeCrateOpen();
    std::vector<SoundTime> enemyAmbience = MakeEnemyAmbience();
    std::vector<AudioClipPtr> themes;
};

// Making the sounds takes about half a second, the themes most of it, so they are made on worker threads from
// the moment the assets are registered, well before start-up reaches its sound step.
class SoundWorkshop {
public:
    SoundWorkshop()
        : _effects(std::async(std::launch::async, [] { return SoundLibrary(); })),
          _themes{std::async(std::launch::async, MakeMarchTheme), std::async(std::launch::async, MakeDriveTheme),
                  std::async(std::launch::async, MakeBounceTheme)} {}

    const SoundLibrary& Library() {
        std::call_once(_assembled, [this] {
            _library = _effects.get();
            for (std::future<AudioClipPtr>& theme : _themes) _library.themes.push_back(theme.get());
        });
        return _library;
    }

private:
    std::future<SoundLibrary> _effects;
    std::future<AudioClipPtr> _themes[3];
    std::once_flag _assembled;
    SoundLibrary _library;
};

SoundWorkshop& Workshop() {
    static SoundWorkshop workshop;
    return workshop;
}

const SoundLibrary& Library() { return Workshop().Library(); }

}  // namespace

void GameSounds::Prepare() { Workshop(); }

AudioClipPtr GameSounds::Shot() { return Library().shot; }
AudioClipPtr GameSounds::SoldierGain() { return Library().soldierGain; }
AudioClipPtr GameSounds::SoldierLoss() { return Library().soldierLoss; }
AudioClipPtr GameSounds::ChangeWeapon() { return Library().changeWeapon; }
AudioClipPtr GameSounds::SoldierTalk() { return Library().soldierTalk; }
AudioClipPtr GameSounds::GateHit() { return Library().gateHit; }
AudioClipPtr GameSounds::Burst() { return Library().burst; }
AudioClipPtr GameSounds::PodCrack() { return Library().podCrack; }
AudioClipPtr GameSounds::PodBurst() { return Library().podBurst; }
AudioClipPtr GameSounds::EnemyDie() { return Library().enemyDie; }
AudioClipPtr GameSounds::BossDie() { return Library().bossDie; }
AudioClipPtr GameSounds::BossWindUp() { return Library().bossWindUp; }
AudioClipPtr GameSounds::BossStrike() { return Library().bossStrike; }
AudioClipPtr GameSounds::Coin() { return Library().coin; }
AudioClipPtr GameSounds::Purchase() { return Library().purchase; }
AudioClipPtr GameSounds::ActionFail() { return Library().actionFail; }
AudioClipPtr GameSounds::PlayerWin() { return Library().playerWin; }
AudioClipPtr GameSounds::LevelFail() { return Library().levelFail; }
AudioClipPtr GameSounds::Confetti() { return Library().confetti; }
AudioClipPtr GameSounds::Click() { return Library().click; }
AudioClipPtr GameSounds::ClickOpen() { return Library().clickOpen; }
AudioClipPtr GameSounds::ClickClose() { return Library().clickClose; }
AudioClipPtr GameSounds::Alarm() { return Library().alarm; }
AudioClipPtr GameSounds::CrateDrop() { return Library().crateDrop; }
AudioClipPtr GameSounds::CrateOpen() { return Library().crateOpen; }
const std::vector<AudioClipPtr>& GameSounds::Themes() { return Library().themes; }
const std::vector<SoundTime>& GameSounds::EnemyAmbience() { return Library().enemyAmbience; }

std::vector<AudioClipPtr> GameSounds::All() {
    const SoundLibrary& library = Library();
    std::vector<AudioClipPtr> clips = {
        library.shot,      library.soldierGain, library.soldierLoss, library.changeWeapon, library.soldierTalk,
        library.gateHit,   library.burst,       library.podCrack,    library.podBurst,     library.enemyDie,
        library.bossDie,   library.coin,        library.purchase,    library.actionFail,   library.playerWin,
        library.levelFail, library.confetti,    library.click,       library.clickOpen,    library.clickClose,
        library.alarm,     library.crateDrop,   library.crateOpen,   library.bossWindUp,   library.bossStrike};
    clips.insert(clips.end(), library.themes.begin(), library.themes.end());
    for (const SoundTime& entry : library.enemyAmbience) clips.push_back(entry.sound);
    clips.insert(clips.end(), WeaponShots().begin() + 1, WeaponShots().end());  // the first is the shot above
    return clips;
}

}  // namespace lf
