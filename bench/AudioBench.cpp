#include "engine/audio/AudioMixer.h"
#include "engine/audio/Instruments.h"
#include "engine/audio/Sequencer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One device callback of 1,024 frames with that many effects sounding (the shot of a volley, overlapping).
void AudioMix(benchmark::State& state) {
    const auto voices = static_cast<std::size_t>(state.range(0));
    const auto shot = std::make_shared<const lf::AudioClip>("shot", lf::RenderTone(lf::KickDrum()));
    lf::AudioMixer mixer(lf::kAudioSampleRate, voices);
    std::vector<float> out(1024 * lf::AudioMixer::kChannels);
    for (auto _ : state) {
        state.PauseTiming();
        while (mixer.VoiceCount() < voices) mixer.PlayOneShot(shot, 0.5f);
        state.ResumeTiming();
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(AudioMix)->Arg(8)->Arg(48);

// Rendering a loop of 4 s with bass, melody and three drums, as at start-up.
void TuneRender(benchmark::State& state) {
    for (auto _ : state) {
        lf::Sequencer tune("Theme", 120);
        tune.Track(lf::BassVoice(),
                   "C2 - . C2 . . G1 - | A1 - . A1 F1 - G1 - | C2 - . C2 . . G1 - | F1 - . F1 G1 - - .")
            .Track(lf::LeadVoice(),
                   "E4 - G4 - C5 - - . | D5 - C5 - G4 - - . | E4 - G4 - A4 - G4 - | F4 - E4 - D4 - - .")
            .Track(lf::KickDrum(), "x . . . x . . .")
            .Track(lf::SnareDrum(), ". . . . x . . .")
            .Track(lf::HiHat(), ". . x .");
        benchmark::DoNotOptimize(tune.Render());
    }
}
BENCHMARK(TuneRender)->Unit(benchmark::kMillisecond);

}  // namespace
