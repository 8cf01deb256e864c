#pragma once

#include <cstdint>
#include <vector>

namespace Artgen {

inline constexpr int kSampleRate = 44100;

// How loud a note is over its length: a pluck starts at once and dies away; a swell rises and falls
// smoothly; a hold starts and stops softly and keeps its level between.
enum class Envelope { Pluck, Swell, Hold };

// A mono sound put together from tones and filtered noise. The noise comes from a generator with a
// fixed seed, so the same calls give the same samples.
class Synth {
public:
    explicit Synth(double seconds);

    // A sine tone from `start` for `length` seconds whose pitch glides from `fromHz` to `toHz`;
    // `volume` is the peak (0..1).
    void AddTone(double start, double length, double fromHz, double toHz, double volume, Envelope envelope = Envelope::Pluck);
    // Noise through a band-pass filter whose centre glides from `fromHz` to `toHz`; a higher
    // `resonance` (0..1) gives a narrower band.
    void AddNoise(double start, double length, double fromHz, double toHz, double resonance, double volume, Envelope envelope);

    // The sound as 16-bit samples, limited to full scale.
    std::vector<std::int16_t> ToPcm() const;

private:
    double NextNoise();

    std::vector<double> _samples;
    std::uint32_t _noiseState = 0x2545F491u;
};

}  // namespace Artgen
