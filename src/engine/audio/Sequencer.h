#pragma once
// Renders a looping tune from patterns of notes, one pattern for each instrument. A pattern is a line of steps:
// a note name ("C3", "F#4", "Bb2") starts a note, "-" holds the one before, "." is silence, "x" strikes the
// instrument at its own pitch (drums), and "|" may mark bars for the reader. A shorter pattern repeats until the
// longest one ends; notes that ring past the end of the loop come in again at its start, so it loops unbroken.
//
//     Sequencer tune("Theme", 120);
//     tune.Track(BassVoice(), "C2 - . C2 G1 - . . | A1 - . A1 F1 - G1 -")
//         .Track(KickDrum(), "x . . . x . . .")
//         .Track(HiHat(), ". x", 0.5f);
//     AudioClipPtr clip = tune.Render();
#include "engine/audio/AudioClip.h"
#include "engine/audio/Tone.h"

#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Sequencer {
public:
    static constexpr int kDefaultStepsPerBeat = 4;
    static constexpr float kNoteGate = 0.9f;  // share of its steps that a note is held before its release

    // Throws std::invalid_argument unless the tempo and the steps per beat are positive.
    Sequencer(std::string name, float beatsPerMinute, int stepsPerBeat = kDefaultStepsPerBeat,
              int sampleRate = kAudioSampleRate);

    // A note plays `instrument` at the note's pitch (a sweep keeps its ratio) for its length; a strike keeps the
    // instrument as it is. Throws std::invalid_argument for a step it cannot read.
    Sequencer& Track(const Tone& instrument, std::string_view pattern, float gain = 1.0f);

    float StepSeconds() const { return 60.0f / (_beatsPerMinute * static_cast<float>(_stepsPerBeat)); }
    int StepCount() const;
    double Seconds() const;

    // One loop, scaled so that its loudest sample reaches `peak`.
    AudioClipPtr Render(float peak = 0.8f) const;

private:
    struct Note {
        int step = 0;
        int length = 1;
        float hz = 0.0f;  // 0 for a strike
    };
    struct PatternTrack {
        Tone instrument;
        std::vector<Note> notes;
        int steps = 0;
        float gain = 1.0f;
    };

    std::size_t StepFrame(int step) const;
    Tone NoteTone(const PatternTrack& track, const Note& note, int occurrence) const;

    std::string _name;
    float _beatsPerMinute;
    int _stepsPerBeat;
    int _sampleRate;
    std::vector<PatternTrack> _tracks;
};

}  // namespace lf
