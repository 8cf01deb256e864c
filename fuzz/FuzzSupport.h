#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "utils/encoding/CodecError.h"

// Runs one codec step on fuzz input: damaged input must end in the codec's own errors, never in a
// crash, an out-of-bounds read or another exception.
template <class Step>
void RunCodecStep(Step&& step) {
    try {
        step();
    } catch (const Utils::Encoding::DecodeError&) {
    } catch (const Utils::Encoding::EncodeError&) {
    }
}

inline std::span<const std::uint8_t> FuzzBytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
