#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/Synth.h"

namespace Artgen {

// The game's sounds as mono samples at kSampleRate.
std::vector<std::int16_t> TapSound();      // a short soft blip under a finger
std::vector<std::int16_t> SuccessSound();  // a rising major arpeggio
std::vector<std::int16_t> WhooshSound();   // air sweeping past, for transitions
std::vector<std::int16_t> PencilSound();   // a pencil scratching a few strokes
std::vector<std::int16_t> BrushSound();    // a soft brush stroke
std::vector<std::int16_t> SpraySound();    // a short hiss of a spray
std::vector<std::int16_t> WipeSound();     // a napkin wiping back and forth
std::vector<std::int16_t> PopSound();      // a bubble popping (a germ gone)
std::vector<std::int16_t> StarsSound();    // a twinkle of high bells (a reward)
// The call for a grown-up, in the tune of a language: "yoo-hoo" falling (English) or a two-note
// chime rising then falling (German).
std::vector<std::int16_t> ParentsCallEnglish();
std::vector<std::int16_t> ParentsCallGerman();

}  // namespace Artgen
