#include "tools/artgen/Sounds.h"

namespace Artgen {

std::vector<std::int16_t> TapSound() {
    Synth synth(0.12);
    synth.AddTone(0, 0.1, 880, 620, 0.55);
    synth.AddTone(0, 0.05, 1760, 1240, 0.15);
    return synth.ToPcm();
}

std::vector<std::int16_t> SuccessSound() {
    Synth synth(0.95);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.11;
        const double length = i == 3 ? 0.6 : 0.35;
        synth.AddTone(start, length, notes[i], notes[i], 0.35);
        synth.AddTone(start, length * 0.6, notes[i] * 2, notes[i] * 2, 0.1);
    }
    return synth.ToPcm();
}

std::vector<std::int16_t> WhooshSound() {
    Synth synth(0.5);
    synth.AddNoise(0, 0.5, 350, 2200, 0.6, 0.9, Envelope::Swell);
    return synth.ToPcm();
}

}  // namespace Artgen
