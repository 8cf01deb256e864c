#pragma once

namespace CoreFramework::RenderingModule::Faders {

// The opacity of something drawn, 0 (invisible) to 1 (opaque).
class IRendererAlphaChannel {
public:
    virtual ~IRendererAlphaChannel() = default;
    virtual float GetAlpha() = 0;
    virtual void SetAlpha(float value) = 0;
};

}  // namespace CoreFramework::RenderingModule::Faders
