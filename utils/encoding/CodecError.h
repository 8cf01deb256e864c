#pragma once

#include <stdexcept>
#include <string>

namespace Utils::Encoding {

// Damaged or truncated input met by a decoder. Decoders never read outside the given bytes and
// throw this instead.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value tree that the codec cannot write (for example a record that contains itself).
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value was read as a kind it does not have.
class ValueKindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Utils::Encoding
