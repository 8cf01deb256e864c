#pragma once

namespace CoreFramework::RenderingModule::Faders {

// Fades something in or out; EndFade stops a fade where it is.
class IFadeBehaviour {
public:
    virtual ~IFadeBehaviour() = default;
    virtual void FadeIn() = 0;
    virtual void FadeOut() = 0;
    virtual void EndFade() = 0;
};

}  // namespace CoreFramework::RenderingModule::Faders
