/*
 * Stands in for a real backend by writing down what it is told. BeginFrame opens the frame that
 * later Clear and Draw calls add to; before the first frame both are ignored. Uploads and releases
 * go into lists of their own that run on across frames. The two LastFrame queries take merged draw
 * calls apart into their pieces again, so they find something only when draws are kept.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void NullRenderBackend::BeginFrame(int width, int height) {
    ++_frameCount;
    // The first frame has nothing to reuse and is pushed below. Reuse means the list of frames can
    // be shorter than the frame count, which still rises every time.
    if (!_keepDraws && !_frames.empty()) {
        Frame& frame = _frames.back();  // reused: its buffers keep their capacity
        frame.width = width;
        frame.height = height;
        frame.clears.clear();
        frame.draws.clear();
        frame.drawCalls = 0;
        return;
    }
    _frames.push_back(Frame{width, height, {}, {}, 0});
}

void NullRenderBackend::Clear(Color color) {
    if (!_frames.empty()) _frames.back().clears.push_back(color);
}

void NullRenderBackend::UploadTexture(const Texture2D& texture) {
    // The count is raised as a frame begins, so one less is the current frame's index: 0 during
    // the first, and -1 for an upload before any frame.
    _uploads.push_back(Upload{texture.handle(), texture.name(), _frameCount - 1});
}

void NullRenderBackend::ReleaseTexture(InstanceHandle texture) { _released.push_back(texture); }

void NullRenderBackend::Draw(const DrawCommand& command) {
    if (_frames.empty()) return;
    // Counted even when the command itself isn't kept.
    ++_frames.back().drawCalls;
    if (_keepDraws) _frames.back().draws.push_back(command);
}

const NullRenderBackend::Frame& NullRenderBackend::lastFrame() const {
    // Static, so the returned reference stays valid when there is no frame to point to.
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
        for (const DrawCommand::Piece& piece : draw.pieces) {
            const Object* source = ObjectRegistry::Find(piece.source);
            const auto* component = dynamic_cast<const Component*>(source);
            // A source that is gone still adds an empty name, so names and pieces match one to
            // one.
            names.push_back(component != nullptr ? component->gameObject().name() : source != nullptr ? source->name() : std::string());
        }
    }
    return names;
}

std::vector<DrawCommand> NullRenderBackend::LastFramePieces() const {
    std::vector<DrawCommand> pieces;
    for (const DrawCommand& draw : lastFrame().draws) {
        for (const DrawCommand::Piece& piece : draw.pieces) {
            DrawCommand& own = pieces.emplace_back();
            own.texture = draw.texture;
            own.clip = draw.clip;
            const auto firstVertex = draw.vertices.begin() + static_cast<std::ptrdiff_t>(piece.firstVertex);
            own.vertices.assign(firstVertex, firstVertex + static_cast<std::ptrdiff_t>(piece.vertexCount));
            for (std::size_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i) {
                // Indices count from the start of the merged vertices, so the piece's first vertex
                // is taken off: with firstVertex 4, index 6 becomes 2.
                own.indices.push_back(draw.indices[i] - static_cast<int>(piece.firstVertex));
            }
            // The piece now has its call to itself, so both of its ranges start at 0.
            own.pieces.push_back({piece.source, 0, piece.vertexCount, 0, piece.indexCount});
        }
    }
    return pieces;
}

}  // namespace Engine
