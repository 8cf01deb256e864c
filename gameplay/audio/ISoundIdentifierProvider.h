/*
 * Lets a caller obtain a sound identifier from an object without knowing its concrete type.
 */
#pragma once

#include "gameplay/audio/ISoundIdentifier.h"

namespace CoreFramework::AudioModule::Interfaces {

class ISoundIdentifierProvider {
public:
    virtual ~ISoundIdentifierProvider() = default;
    virtual SoundIdentifierRef GetIdentifier() = 0;
};

}  // namespace CoreFramework::AudioModule::Interfaces
