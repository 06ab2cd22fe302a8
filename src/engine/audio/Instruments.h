#pragma once
// Ready instruments for the sequencer's tracks and for sound effects: each is a tone to start from, to be
// changed field by field where a sound wants something else.
#include "engine/audio/Tone.h"

namespace lf {

Tone BassVoice();  // a round, filtered saw
Tone LeadVoice();  // a bright square with a little vibrato
Tone PadVoice();   // a soft triangle that swells and fades
Tone KickDrum();   // a sine that drops from 150 Hz
Tone SnareDrum();  // a band of noise
Tone HiHat();      // a short, thin tick of noise

}  // namespace lf
