#include "engine/render/NullRenderBackend.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void NullRenderBackend::BeginFrame(int width, int height) { _frames.push_back(Frame{width, height, {}, {}}); }

void NullRenderBackend::Clear(Color color) {
    if (!_frames.empty()) _frames.back().clears.push_back(color);
}

void NullRenderBackend::UploadTexture(const Texture2D& texture) {
    _uploads.push_back(Upload{texture.handle(), texture.name(), static_cast<int>(_frames.size()) - 1});
}

void NullRenderBackend::ReleaseTexture(InstanceHandle texture) { _released.push_back(texture); }

void NullRenderBackend::Draw(const DrawCommand& command) {
    if (!_frames.empty()) _frames.back().draws.push_back(command);
}

const NullRenderBackend::Frame& NullRenderBackend::lastFrame() const {
    static const Frame kEmpty;
    return _frames.empty() ? kEmpty : _frames.back();
}

int NullRenderBackend::UploadCount(const Texture2D& texture) const {
    return static_cast<int>(std::count_if(_uploads.begin(), _uploads.end(),
                                          [&](const Upload& u) { return u.texture == texture.handle(); }));
}

int NullRenderBackend::UploadCount(const Texture2D& texture, int frame) const {
    return static_cast<int>(std::count_if(_uploads.begin(), _uploads.end(), [&](const Upload& u) {
        return u.texture == texture.handle() && u.frame == frame;
    }));
}

std::vector<std::string> NullRenderBackend::LastFrameSources() const {
    std::vector<std::string> names;
    for (const DrawCommand& draw : lastFrame().draws) {
        const Object* source = ObjectRegistry::Find(draw.source);
        const auto* component = dynamic_cast<const Component*>(source);
        names.push_back(component != nullptr ? component->gameObject().name() : source != nullptr ? source->name() : std::string());
    }
    return names;
}

}  // namespace Engine
