#pragma once

#include "gameplay/audio/ISoundIdentifier.h"

namespace Engine {
struct AssetReference;
}

namespace CoreFramework::AudioModule::Interfaces {

// A key of the sound library with the addressable reference of its clip.
class ISoundData : public ISoundIdentifier {
public:
    virtual const Engine::AssetReference& GetAssetReference() const = 0;
};

}  // namespace CoreFramework::AudioModule::Interfaces
