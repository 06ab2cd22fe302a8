/*
 * Checks the sound synthesis from single tones up to whole tunes by measuring the rendered
 * samples, as there is no stored audio to compare with. Pitch is taken from zero crossings,
 * loudness from the root mean square and length from the frame count. Tones go through RenderTone
 * or a SoundBuilder, while patterns of notes go through a Sequencer, which lays them on a grid of
 * steps and folds what rings past the end back to the start. The example sounds serve as realistic
 * input for the length and level checks.
 */
#include "engine/audio/Instruments.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SoundBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <tuple>

namespace lf {
namespace {

constexpr float kRate = static_cast<float>(kAudioSampleRate);

// Upward zero crossings per second over [from, to) seconds: the frequency of a periodic wave.
float MeasuredHz(const std::vector<float>& samples, float from, float to) {
    // Whole crossings are counted, so the result moves in steps of 1 / (to - from): 1 Hz over a
    // second, but 20 Hz over a window of 0.05 s. The tolerances of the callers have to be wider
    // than that.
    const auto begin = static_cast<std::size_t>(from * kRate), end = static_cast<std::size_t>(to * kRate);
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return static_cast<float>(crossings) / (to - from);
}

float Rms(std::span<const float> samples) {
    const float sum = std::accumulate(samples.begin(), samples.end(), 0.0f, [](float s, float x) { return s + x * x; });
    // An empty span gives 0 instead of a division by zero. A silence check on an empty span would
    // therefore pass, so spans need their expected length.
    return samples.empty() ? 0.0f : std::sqrt(sum / static_cast<float>(samples.size()));
}

// With no attack, decay or release the level is 1 throughout and the tone lasts exactly one
// second, so that pitch and peak can be measured without the envelope in the way.
Tone Steady(Wave wave, float hz) {
    return {.wave = wave,
            .hz = hz,
            .seconds = 1.0f,
            .volume = 1.0f,
            .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f}};
}

TEST(Synth, OscillatorsRunAtTheirPitchWithinFullScale) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        for (float hz : {55.0f, 440.0f, 3000.0f}) {
            const std::vector<float> samples = RenderTone(Steady(wave, hz));
            ASSERT_EQ(samples.size(), static_cast<std::size_t>(kAudioSampleRate));
            EXPECT_NEAR(MeasuredHz(samples, 0.0f, 1.0f), hz, 2.0f) << static_cast<int>(wave) << " at " << hz;
            const float peak = AudioClip("", samples).Peak();
            EXPECT_LE(peak, 1.0f) << static_cast<int>(wave) << " at " << hz;
            EXPECT_GT(peak, 0.85f) << static_cast<int>(wave) << " at " << hz;  // a band-limited saw falls short
        }
    }
    const std::vector<float> noise = RenderTone(Steady(Wave::Noise, 440.0f));
    EXPECT_LE(AudioClip("", noise).Peak(), 1.0f);
    // Values spread evenly over -1 to 1 have a mean square of 1/3, so the expected level is about
    // 0.577.
    EXPECT_NEAR(Rms(noise), 1.0f / std::sqrt(3.0f), 0.01f);  // white and uniform
    EXPECT_EQ(noise, RenderTone(Steady(Wave::Noise, 440.0f))) << "the same seed makes the same noise";
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
    // The decay covers 0.1 to 0.3 s, so at 0.2 s the level is halfway from 1 to 0.5, which is
    // 0.75. Held for 1 s, the note is halfway through its release at 1.2 s, which gives 0.25.
    const Envelope envelope{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    const std::tuple<float, float, float> cases[] = {
        // time, held, level
        {-0.1f, 1.0f, 0.0f},
        {0.05f, 1.0f, 0.5f},
        {0.1f, 1.0f, 1.0f},
        {0.2f, 1.0f, 0.75f},
        {0.6f, 1.0f, 0.5f},
        {1.2f, 1.0f, 0.25f},
        {1.4f, 1.0f, 0.0f},
        // released during the attack: the release starts from the level reached
        {0.05f, 0.05f, 0.5f},
        {0.25f, 0.05f, 0.25f},
    };
    for (auto [time, held, level] : cases) EXPECT_NEAR(envelope.Level(time, held), level, 1e-5f) << time << " " << held;
}

TEST(Synth, PitchSweepsFromStartToEnd) {
    Tone sweep = Steady(Wave::Sine, 1000.0f);
    sweep.toHz = 250.0f;
    const std::vector<float> samples = RenderTone(sweep);
    // The window's middle is at 0.025 s, where an exponential sweep over two octaves has reached
    // 1000 * 0.25^0.025, about 966 Hz.
    EXPECT_NEAR(MeasuredHz(samples, 0.0f, 0.05f), 1000.0f * std::pow(0.25f, 0.025f), 30.0f);
    EXPECT_NEAR(MeasuredHz(samples, 0.45f, 0.55f), 500.0f, 20.0f);  // exponential: halfway is an octave down
    // The same reckoning from the far end: the middle is 0.025 s before the end, which gives about
    // 259 Hz.
    EXPECT_NEAR(MeasuredHz(samples, 0.95f, 1.0f), 250.0f * std::pow(4.0f, 0.025f), 30.0f);
}

TEST(Synth, FiltersPassTheirBandAndDampTheRest) {
    const std::tuple<FilterKind, float, float, bool> cases[] = {
        // kind, cutoff, input, passes
        {FilterKind::Lowpass, 500.0f, 100.0f, true},    {FilterKind::Lowpass, 500.0f, 8000.0f, false},
        {FilterKind::Highpass, 2000.0f, 100.0f, false}, {FilterKind::Highpass, 2000.0f, 10000.0f, true},
        {FilterKind::Bandpass, 1000.0f, 1000.0f, true}, {FilterKind::Bandpass, 1000.0f, 50.0f, false},
    };
    for (auto [kind, cutoff, hz, passes] : cases) {
        const std::vector<float> input = RenderTone(Steady(Wave::Sine, hz));
        const AudioClipPtr output = SoundBuilder("").Add(Steady(Wave::Sine, hz)).Filter(kind, cutoff).Build();
        // Skips the first tenth of a second, in which the filter still responds to the sudden
        // start of the tone and would blur the measured ratio.
        const auto settled = output->Samples().subspan(kAudioSampleRate / 10);
        const float ratio = Rms(settled) / Rms(input);
        if (passes)
            EXPECT_GT(ratio, 0.9f) << static_cast<int>(kind) << " " << hz;
        else
            EXPECT_LT(ratio, 0.1f) << static_cast<int>(kind) << " " << hz;
    }
}

TEST(Synth, ReadsNoteNames) {
    const std::pair<const char*, float> cases[] = {
        {"A4", 440.0f},     {"A3", 220.0f},     {"C4", 261.6256f},  {"C#4", 277.1826f},
        {"Db4", 277.1826f}, {"Bb2", 116.5409f}, {"E-1", 10.30086f}, {"G9", 12543.85f},
    };
    // The tolerance grows with the pitch, as a fixed one would be too loose for E-1 at 10 Hz or
    // too tight for G9 at 12544 Hz.
    for (auto [name, hz] : cases) EXPECT_NEAR(NoteHz(name), hz, hz * 1e-4f) << name;
    // Letters are read in upper case only, the octave is required, and nothing may follow it. At
    // most one accidental is accepted.
    for (const char* bad : {"", "A", "H4", "a4", "A#", "A4x", "C##4", "x"}) {
        EXPECT_THROW(NoteHz(bad), std::invalid_argument) << bad;
    }
}

// The kind of sounds the game makes, each in a few lines.
AudioClipPtr Shot() {
    // The longer part sets the length: 0.04 s of tone and 0.03 s of release make the 0.07 s
    // expected below.
    return SoundBuilder("Shot")
        .Add({.wave = Wave::Noise,
              .seconds = 0.01f,
              .envelope = Envelope::Pluck(0.05f, 0.03f),
              .filter = {.kind = FilterKind::Lowpass, .hz = 3000.0f, .toHz = 600.0f}})
        .Add({.wave = Wave::Triangle,
              .hz = 320.0f,
              .toHz = 90.0f,
              .seconds = 0.04f,
              .envelope = Envelope::Pluck(0.06f, 0.03f)})
        .Normalize(0.5f)
        .Build();
}

AudioClipPtr Coin() {
    // The second note starts at 0.06 s and is held for 0.2 s. The expected 0.31 s leaves 0.05 s
    // for the tail of the default envelope.
    return SoundBuilder("Coin")
        .Add({.wave = Wave::Square, .hz = NoteHz("B5"), .seconds = 0.06f, .volume = 0.5f})
        .Add({.wave = Wave::Square, .hz = NoteHz("E6"), .seconds = 0.2f, .volume = 0.5f}, 0.06f)
        .Normalize(0.6f)
        .Build();
}

AudioClipPtr Click() {
    return SoundBuilder("Click")
        .Add({.wave = Wave::Sine,
              .hz = 1400.0f,
              .toHz = 700.0f,
              .seconds = 0.015f,
              .envelope = Envelope::Pluck(0.02f, 0.01f)})
        .Normalize(0.4f)
        .Build();
}

AudioClipPtr Theme() {
    // The longest patterns have 16 steps, as the bars only divide them for the eye. At 0.125 s a
    // step that makes 2 s, and the drum patterns of 8 and 4 steps repeat to fill it.
    return Sequencer("Theme", 120)
        .Track(BassVoice(), "C2 - . C2 . . G1 - | A1 - . A1 F1 - G1 -")
        .Track(LeadVoice(), "E4 - G4 - C5 - - . | D5 - C5 - G4 - - .", 0.8f)
        .Track(KickDrum(), "x . . . x . . .")
        .Track(SnareDrum(), ". . . . x . . .")
        .Track(HiHat(), ". . x .", 0.6f)
        .Render(0.8f);
}

TEST(Synth, ExampleSoundsHaveTheirLengthAndStayBelowFullScale) {
    const std::tuple<AudioClipPtr, double, float> cases[] = {
        // clip, seconds, peak
        {Shot(), 0.07, 0.5f},
        {Coin(), 0.31, 0.6f},
        {Click(), 0.025, 0.4f},
        {Theme(), 2.0, 0.8f},
    };
    for (const auto& [clip, seconds, peak] : cases) {
        // Rounds to the nearest frame, because a product such as 0.07 * 48000 may come out just
        // below the whole number and would lose a frame if cut off.
        EXPECT_EQ(clip->FrameCount(), static_cast<std::size_t>(std::lround(seconds * kAudioSampleRate)))
            << clip->Name();
        EXPECT_NEAR(clip->Peak(), peak, 1e-4f) << clip->Name();
        // Length and peak would also fit a clip with a single click in it, so the average level
        // must show real sound.
        EXPECT_GT(Rms(clip->Samples()), 0.02f) << clip->Name();
    }
}

TEST(Synth, TuneStepsLandOnTheBeatAndTailsWrapAround) {
    Tone ring = Steady(Wave::Sine, 440.0f);
    ring.envelope.release = 0.1f;
    // 4 steps of 0.125 s: a note on the last step rings on past the end of the loop.
    const AudioClipPtr tune = Sequencer("Ring", 120).Track(ring, ". . . A4").Render(1.0f);
    ASSERT_EQ(tune->FrameCount(), static_cast<std::size_t>(kAudioSampleRate / 2));
    const auto samples = tune->Samples();
    const std::size_t step = kAudioSampleRate / 8;
    // This span begins at the second step and covers two, so exact silence also proves that the
    // wrapped tail is over by then.
    EXPECT_EQ(Rms(samples.subspan(step, 2 * step)), 0.0f) << "steps two and three are silent";
    EXPECT_GT(Rms(samples.subspan(3 * step, step)), 0.3f) << "the note plays on the last step";
    // Half a step is 0.0625 s, which lies within the 0.1 s release that wraps round.
    EXPECT_GT(Rms(samples.subspan(0, step / 2)), 0.1f) << "its release comes round to the start";

    // A shorter pattern repeats: one strike per two steps over eight.
    const AudioClipPtr beat =
        Sequencer("Beat", 120).Track(KickDrum(), "x . . . . . . .").Track(HiHat(), "x .").Render();
    EXPECT_EQ(beat->FrameCount(), static_cast<std::size_t>(kAudioSampleRate));
    for (int s = 0; s < 8; s += 2) EXPECT_GT(Rms(beat->Samples().subspan(s * step, step / 4)), 0.01f) << s;
}

TEST(Synth, RefusesPatternsItCannotRead) {
    // A hold needs a sounding note before it, so it is refused at the start of a pattern and after
    // a rest. Unknown words and an empty pattern are refused too.
    for (const char* bad : {"", "C4 H4", "- C4", "C4 . -", "y"}) {
        EXPECT_THROW(Sequencer("Bad", 120).Track(LeadVoice(), bad), std::invalid_argument) << bad;
    }
    // A tempo of zero is refused by the constructor, before any track is added.
    EXPECT_THROW(Sequencer("Bad", 0), std::invalid_argument);
    EXPECT_NO_THROW(Sequencer("Good", 90, 2).Track(LeadVoice(), "C4 - - . | Eb4 . x ."));
}

}  // namespace
}  // namespace lf
