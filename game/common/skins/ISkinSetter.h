#pragma once

#include <memory>
#include <string>

#include "framework/behaviours/IResettableBehaviour.h"

namespace Engine::Skeletal {
class Skin;
}

namespace Curova::SkeletonModule {

// Dresses a character's skeleton in a skin; resetting puts its default skin back on.
class ISkinSetter : public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    // The skeleton data's skin of that name.
    virtual void SetSkin(const std::string& skinName) = 0;
    // A skin made at run time (SkeletonSkinCombiner::Combine).
    virtual void SetSkin(std::shared_ptr<const Engine::Skeletal::Skin> skin) = 0;
};

}  // namespace Curova::SkeletonModule
