/*
 * Keeps at most one live cancellation source, so the old loop is cancelled before a new token is
 * handed out.
 */
#include "gameplay/transform/Detail/LoopCancellation.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Detail {

Engine::Async::CancellationToken LoopCancellation::Restart() {
    End();
    _source.emplace();
    return _source->token();
}

void LoopCancellation::End() {
    // Makes a repeated End harmless.
    if (!_source) return;
    _source->Cancel();
    _source->Dispose();
    _source.reset();
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Detail
