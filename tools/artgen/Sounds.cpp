/*
 * Builds each sound from nothing: a function sizes a Synth in seconds, mixes tones or filtered
 * noise into it and returns ToPcm. The functions share no state, and each Synth starts from the
 * same noise seed, so repeated calls give the same samples. Synth drops whatever runs past its
 * length, so the seconds given must cover the latest start plus length.
 */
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
        // The last note rings longer: it starts at 3 * 0.11 = 0.33 and ends at 0.93, just inside
        // the 0.95 seconds.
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

std::vector<std::int16_t> PencilSound() {
    Synth synth(0.6);
    // Strokes of 0.11 seconds start 0.14 apart, which leaves 0.03 of silence between them.
    for (int i = 0; i < 4; ++i) synth.AddNoise(i * 0.14, 0.11, 3200, 4200, 0.7, 0.5, Envelope::Swell);
    return synth.ToPcm();
}

std::vector<std::int16_t> BrushSound() {
    Synth synth(0.5);
    synth.AddNoise(0, 0.5, 700, 1100, 0.3, 0.6, Envelope::Swell);
    return synth.ToPcm();
}

std::vector<std::int16_t> SpraySound() {
    Synth synth(0.45);
    synth.AddNoise(0, 0.45, 5200, 4800, 0.2, 0.55, Envelope::Hold);
    return synth.ToPcm();
}

std::vector<std::int16_t> WipeSound() {
    Synth synth(0.6);
    synth.AddNoise(0, 0.28, 900, 1800, 0.5, 0.7, Envelope::Swell);
    // The way back mirrors the glide, 1800 down to 900, after a pause of 0.02 seconds.
    synth.AddNoise(0.3, 0.28, 1800, 900, 0.5, 0.7, Envelope::Swell);
    return synth.ToPcm();
}

std::vector<std::int16_t> PopSound() {
    Synth synth(0.15);
    synth.AddTone(0, 0.12, 320, 1100, 0.7);
    synth.AddNoise(0, 0.02, 2500, 2500, 0.3, 0.4, Envelope::Pluck);
    return synth.ToPcm();
}

std::vector<std::int16_t> StarsSound() {
    Synth synth(1.1);
    const double bells[] = {1568, 2093, 1760, 2349, 2637, 3136};
    for (int i = 0; i < 6; ++i) {
        synth.AddTone(i * 0.09, 0.45, bells[i], bells[i], 0.25);
        // The factor 2.01 misses the octave slightly: 1568 gives 3151.68 instead of 3136.
        synth.AddTone(i * 0.09, 0.2, bells[i] * 2.01, bells[i] * 2.01, 0.06);
    }
    return synth.ToPcm();
}

std::vector<std::int16_t> ParentsCallEnglish() {
    Synth synth(1.2);
    // Two sung syllables, high then low, each with a soft octave above it.
    synth.AddTone(0.0, 0.45, 660, 700, 0.4, Envelope::Swell);
    synth.AddTone(0.0, 0.45, 1320, 1400, 0.08, Envelope::Swell);
    synth.AddTone(0.5, 0.65, 560, 520, 0.4, Envelope::Swell);
    synth.AddTone(0.5, 0.65, 1120, 1040, 0.08, Envelope::Swell);
    return synth.ToPcm();
}

std::vector<std::int16_t> ParentsCallGerman() {
    Synth synth(1.3);
    const double notes[] = {523.25, 659.25, 523.25};
    for (int i = 0; i < 3; ++i) {
        // Notes start 0.38 apart but last 0.5, so neighbours overlap by 0.12 seconds and their
        // swells cross-fade.
        synth.AddTone(i * 0.38, 0.5, notes[i], notes[i], 0.38, Envelope::Swell);
        synth.AddTone(i * 0.38, 0.3, notes[i] * 2, notes[i] * 2, 0.07, Envelope::Swell);
    }
    return synth.ToPcm();
}

}  // namespace Artgen
