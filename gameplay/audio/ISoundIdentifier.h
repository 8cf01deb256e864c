#pragma once

#include <string>

#include "engine/data/RefOrRecord.h"

namespace CoreFramework::AudioModule::Interfaces {

// Names a sound by its two-part key. Ids compare exactly (case-sensitive, no trimming).
class ISoundIdentifier {
public:
    virtual ~ISoundIdentifier() = default;
    virtual const std::string& GetGroupId() const = 0;
    virtual const std::string& GetSoundId() const = 0;
};

// An identifier as content holds it: a component implementing ISoundIdentifier, or an inline
// record. The value itself is a key of the clip cache: two values with equal ids are two keys.
using SoundIdentifierRef = Engine::RefOrRecord<ISoundIdentifier>;

// True when both values hold the same identifier object (a destroyed component is no object).
inline bool IsSameIdentifier(const SoundIdentifierRef& a, const SoundIdentifierRef& b) {
    return a.Get() != nullptr && a.Get() == b.Get();
}

}  // namespace CoreFramework::AudioModule::Interfaces
