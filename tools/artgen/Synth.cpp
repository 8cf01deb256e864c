/*
 * Mixes sound as doubles and converts it to 16 bits at the end. AddTone and AddNoise add into one
 * sample buffer, shape each sample with Level and stop at the buffer's end. Noise calls draw on
 * one running generator, so changing their order changes the samples.
 */
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Artgen {
namespace {

// Gain from 0 to 1 at `t` seconds into a note. Pluck still climbs for 4 ms, since a sudden start
// would click, then decays to exp(-5), about 0.7%. Hold ramps 30 ms in and 50 ms out, so a note
// under 80 ms never reaches full level.
double Level(Envelope envelope, double t, double length) {
    const double x = t / length;
    switch (envelope) {
        case Envelope::Pluck: return std::min(1.0, t / 0.004) * std::exp(-5.0 * x);
        case Envelope::Swell: return std::sin(std::numbers::pi * x) * std::sin(std::numbers::pi * x);
        case Envelope::Hold: return std::min({1.0, t / 0.03, (length - t) / 0.05});
    }
    return 0;
}

}  // namespace

Synth::Synth(double seconds) : _samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

void Synth::AddTone(double start, double length, double fromHz, double toHz, double volume, Envelope envelope) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = fromHz + (toHz - fromHz) * (t / length);
        // Summing the phase step by step keeps a gliding pitch continuous; sin(2 * pi * hz * t)
        // would bend it too far.
        phase += 2 * std::numbers::pi * hz / kSampleRate;
        _samples[first + i] += volume * Level(envelope, t, length) * std::sin(phase);
    }
}

void Synth::AddNoise(double start, double length, double fromHz, double toHz, double resonance, double volume, Envelope envelope) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    const double damping = 2 * (1 - std::clamp(resonance, 0.0, 0.95));
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = fromHz + (toHz - fromHz) * (t / length);
        // The cap at a sixth of the sample rate, 7350 Hz, keeps f at or below 1; larger steps can
        // make the filter's feedback grow without limit.
        const double f = 2 * std::sin(std::numbers::pi * std::min(hz, kSampleRate / 6.0) / kSampleRate);
        const double high = NextNoise() - low - damping * band;
        band += f * high;
        low += f * band;
        _samples[first + i] += volume * Level(envelope, t, length) * band;
    }
}

std::vector<std::int16_t> Synth::ToPcm() const {
    std::vector<std::int16_t> pcm(_samples.size());
    std::transform(_samples.begin(), _samples.end(), pcm.begin(), [](double s) {
        // The clamp must come before the cast, as loud overlaps can exceed what 16 bits hold.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    });
    return pcm;
}

// Xorshift step: a zero state would stay zero, so the seed must not be 0. Dividing by 2^31 puts
// the result between -1 and 1.
double Synth::NextNoise() {
    _noiseState ^= _noiseState << 13;
    _noiseState ^= _noiseState >> 17;
    _noiseState ^= _noiseState << 5;
    return static_cast<double>(_noiseState) / 2147483648.0 - 1.0;
}

}  // namespace Artgen
