#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/Synth.h"

namespace Artgen {

// The game's sounds as mono samples at kSampleRate.
std::vector<std::int16_t> TapSound();      // a short soft blip under a finger
std::vector<std::int16_t> SuccessSound();  // a rising major arpeggio
std::vector<std::int16_t> WhooshSound();   // air sweeping past, for transitions

}  // namespace Artgen
