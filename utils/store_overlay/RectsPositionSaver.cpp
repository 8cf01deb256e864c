/*
 * Takes a snapshot of the active rectangles at the moment of the call and writes it back on
 * request after two frames. Saving and reverting share one state object, which a pending revert
 * keeps alive even if the saver is destroyed. One saver holds one snapshot: a new save replaces
 * the old one, also for a revert that is still waiting.
 */
#include "utils/store_overlay/RectsPositionSaver.h"

#include <vector>

#include "engine/async/Waits.h"
#include "engine/core/Find.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "utils/store_overlay/RectProperty.h"

namespace Utils::RectSaver {

// The two lists must be filled and cleared together, because a revert pairs them by index.
struct RectsPositionSaver::State {
    std::vector<Engine::Ref<Engine::RectTransform>> rectangles;
    std::vector<RectProperty> canvasProperties;  // entry i belongs to rectangles[i]
};

namespace {

Engine::Async::Task<> WaitTwoFrames() {
    co_await Engine::Async::NextFrame();
    co_await Engine::Async::NextFrame();
}

// Takes the shared pointer by value, so the coroutine owns a share of the state across its waits.
Engine::Async::Task<> Revert(std::shared_ptr<RectsPositionSaver::State> state) {
    co_await WaitTwoFrames();
    for (std::size_t i = 0; i < state->rectangles.size(); ++i) {
        Engine::RectTransform* rectangle = state->rectangles[i].Get();
        // A rectangle destroyed since the save reads as null; its entry is skipped and the indices
        // of the others stay valid.
        if (rectangle == nullptr) continue;
        const RectProperty& saved = state->canvasProperties[i];
        rectangle->SetPivot(saved.pivot);
        rectangle->SetAnchoredPosition(saved.anchoredPosition);
        rectangle->SetAnchorMax(saved.anchorMax);
        rectangle->SetAnchorMin(saved.anchorMin);
        rectangle->SetOffsetMax(saved.offsetMax);
        rectangle->SetOffsetMin(saved.offsetMin);
        // Size and position come last so that they have the final word over whatever the anchor
        // and offset writes changed.
        rectangle->SetSizeDelta(saved.sizeDelta);
        rectangle->SetAnchoredPosition(saved.anchoredPosition3D);
        // Read after the position is set, so x and y keep the restored layout and only z is
        // replaced.
        Engine::Vector3 local = rectangle->localPosition();
        local.z = 0;
        rectangle->SetLocalPosition(local);
    }
    Engine::UI::Canvas::ForceUpdateCanvases();
}

}  // namespace

RectsPositionSaver::RectsPositionSaver() : _state(std::make_shared<State>()) {}
RectsPositionSaver::~RectsPositionSaver() = default;

Engine::Async::Task<> RectsPositionSaver::SaveProperties() {
    _state->rectangles.clear();
    _state->canvasProperties.clear();
    for (Engine::RectTransform* rectangle : Engine::FindObjectsOfType<Engine::RectTransform>()) {
        _state->rectangles.emplace_back(rectangle);
        _state->canvasProperties.push_back({rectangle->pivot(), rectangle->anchoredPosition(),
                                            rectangle->anchorMax(), rectangle->anchorMin(),
                                            rectangle->offsetMax(), rectangle->offsetMin(),
                                            rectangle->sizeDelta(), rectangle->anchoredPosition()});
    }
    return WaitTwoFrames();
}

Engine::Async::Task<> RectsPositionSaver::RevertRects() {
    if (_state->rectangles.empty()) return {};
    return Revert(_state);
}

}  // namespace Utils::RectSaver
