/*
 * Parses text patterns into notes, then renders them into one mono loop. Track appends a parsed
 * pattern, the longest of which sets the loop's length, and Render turns each note into a tone
 * through NoteTone and adds it at the frame StepFrame gives.
 */
#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lf {
namespace {

// The returned views point into `pattern`, which must outlive them. A lone "|" takes up no step.
std::vector<std::string_view> Steps(std::string_view pattern) {
    std::vector<std::string_view> steps;
    std::size_t start = pattern.find_first_not_of(" \t\n");
    while (start != std::string_view::npos) {
        const std::size_t end = pattern.find_first_of(" \t\n", start);
        const std::string_view step = pattern.substr(start, end == std::string_view::npos ? end : end - start);
        if (step != "|") steps.push_back(step);
        start = end == std::string_view::npos ? end : pattern.find_first_not_of(" \t\n", end);
    }
    return steps;
}

}  // namespace

Sequencer::Sequencer(std::string name, float beatsPerMinute, int stepsPerBeat, int sampleRate)
    : _name(std::move(name)), _beatsPerMinute(beatsPerMinute), _stepsPerBeat(stepsPerBeat), _sampleRate(sampleRate) {
    // Written as a negated comparison so that a NaN tempo is refused too.
    if (!(beatsPerMinute > 0.0f) || stepsPerBeat <= 0 || sampleRate <= 0) {
        throw std::invalid_argument("a tune needs a positive tempo, steps per beat and sample rate");
    }
}

Sequencer& Sequencer::Track(const Tone& instrument, std::string_view pattern, float gain) {
    PatternTrack track{instrument, {}, 0, gain};
    for (std::string_view step : Steps(pattern)) {
        if (step == "-") {
            // The last note must end exactly here. In "C2 - . -" it covers steps 0 and 1, so the
            // hold at step 3 throws.
            if (track.notes.empty() || track.notes.back().step + track.notes.back().length != track.steps) {
                throw std::invalid_argument("'-' holds nothing at step " + std::to_string(track.steps) + " of " +
                                            std::string(pattern));
            }
            ++track.notes.back().length;
        } else if (step == "x") {
            track.notes.push_back({track.steps, 1, 0.0f});
        } else if (step != ".") {
            track.notes.push_back({track.steps, 1, NoteHz(step)});
        }
        ++track.steps;
    }
    // A track of zero steps would keep the repeat loop in Render from ever ending.
    if (track.steps == 0) throw std::invalid_argument("an empty pattern");
    _tracks.push_back(std::move(track));
    return *this;
}

int Sequencer::StepCount() const {
    int steps = 0;
    for (const PatternTrack& track : _tracks) steps = std::max(steps, track.steps);
    return steps;
}

double Sequencer::Seconds() const { return StepCount() * 60.0 / (_beatsPerMinute * _stepsPerBeat); }

// Rounds from the loop's start, so errors don't add up: at 140 beats per minute, 4 steps per beat
// and 48 kHz, step 7 falls on frame 36000, where seven rounded steps would give 36001.
std::size_t Sequencer::StepFrame(int step) const {
    return static_cast<std::size_t>(std::llround(step * 60.0 * _sampleRate / (_beatsPerMinute * _stepsPerBeat)));
}

Tone Sequencer::NoteTone(const PatternTrack& track, const Note& note, int occurrence) const {
    Tone tone = track.instrument;
    tone.seed = track.instrument.seed + static_cast<std::uint32_t>(occurrence);  // noise differs from hit to hit
    if (note.hz > 0.0f) {
        // Scales the sweep's end while tone.hz still holds the instrument's own pitch.
        if (tone.toHz > 0.0f && tone.hz > 0.0f) tone.toHz *= note.hz / tone.hz;
        tone.hz = note.hz;
        tone.seconds = static_cast<float>(note.length) * StepSeconds() * kNoteGate;
    }
    return tone;
}

AudioClipPtr Sequencer::Render(float peak) const {
    const int steps = StepCount();
    const std::size_t frames = StepFrame(steps);
    std::vector<float> samples(frames, 0.0f);
    for (const PatternTrack& track : _tracks) {
        int occurrence = 0;
        for (int repeat = 0; repeat * track.steps < steps; ++repeat) {
            for (const Note& note : track.notes) {
                const int step = repeat * track.steps + note.step;
                // Notes are in step order, so the rest of this repeat lies past the end as well.
                if (step >= steps) break;
                const std::vector<float> sound = RenderTone(NoteTone(track, note, occurrence++), _sampleRate);
                const std::size_t start = StepFrame(step);
                // The modulo carries a ringing tail back to the start of the loop. Without tracks
                // this is never reached, so an empty tune doesn't divide by zero.
                for (std::size_t i = 0; i < sound.size(); ++i) samples[(start + i) % frames] += sound[i] * track.gain;
            }
        }
    }
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    if (loudest > 0.0f) {
        for (float& sample : samples) sample *= peak / loudest;
    }
    return std::make_shared<const AudioClip>(_name, std::move(samples), 1, _sampleRate);
}

}  // namespace lf
