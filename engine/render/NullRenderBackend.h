#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/IRenderBackend.h"

namespace Engine {

// Draws nothing and records everything: the frames with their clears and draw calls, and every
// texture upload. For tests and headless runs. A draw call holds the pieces of every renderer or
// graphic it merged (see DrawCommand); `draws.size()` counts the calls.
class NullRenderBackend final : public IRenderBackend {
public:
    struct Upload {
        InstanceHandle texture;
        std::string name;
        int frame;
    };
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<Color> clears;
        std::vector<DrawCommand> draws;  // empty when draws are not kept
        int drawCalls = 0;
    };

    // With false, only the last frame is kept, with its clears and its count of draw calls but
    // not the calls themselves, so a long headless run (a benchmark) keeps no growing record.
    void SetKeepDraws(bool keep) { _keepDraws = keep; }

    void BeginFrame(int width, int height) override;
    void Clear(Color color) override;
    void UploadTexture(const Texture2D& texture) override;
    void ReleaseTexture(InstanceHandle texture) override;
    void Draw(const DrawCommand& command) override;
    void EndFrame() override {}

    const std::vector<Frame>& frames() const { return _frames; }
    // The last frame begun; an empty frame before the first.
    const Frame& lastFrame() const;
    const std::vector<Upload>& uploads() const { return _uploads; }
    // Uploads of that texture so far / in frame `frame` (0 is the first frame begun).
    int UploadCount(const Texture2D& texture) const;
    int UploadCount(const Texture2D& texture, int frame) const;
    const std::vector<InstanceHandle>& released() const { return _released; }
    // Names of the objects behind the last frame's pieces, in draw order: a component's object's
    // name ("" for sources gone).
    std::vector<std::string> LastFrameSources() const;
    // The last frame's pieces, each as a call of its own (indices counting from its own
    // vertices): what every renderer or graphic drew, in draw order.
    std::vector<DrawCommand> LastFramePieces() const;
    // Frames begun so far.
    int frameCount() const { return _frameCount; }

private:
    std::vector<Frame> _frames;
    int _frameCount = 0;
    bool _keepDraws = true;
    std::vector<Upload> _uploads;
    std::vector<InstanceHandle> _released;
};

}  // namespace Engine
