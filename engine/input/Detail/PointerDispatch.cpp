/*
 * Turns the frame's touch and mouse state into enter, exit, down, up, click and drag calls on
 * scene objects. Process runs in the pointer events phase for the front event system;
 * ProcessSamples pairs each input sample with a pointer record that lives across frames, and
 * ProcessPointer raycasts, updates the hover, then presses, releases or drags. Handlers run in the
 * middle of all this and may destroy objects or stop the system, so objects are read again and
 * current() is checked again after calls.
 */
#include "engine/input/Detail/PointerDispatch.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Detail/ExecuteEvents.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IPointerRaycaster.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"

namespace Engine::EventSystems::Detail {
namespace {

// The deepest object that is `a` or an ancestor of it and also `b` or an ancestor of b.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Climbing from a outwards makes the first match the deepest shared object; objects in
    // separate trees give null.
    for (Transform* x = &a->transform(); x != nullptr; x = x->parent()) {
        for (Transform* y = &b->transform(); y != nullptr; y = y->parent()) {
            if (x == y) return &x->gameObject();
        }
    }
    return nullptr;
}

// One of the three drag interfaces is enough, so an object that handles just OnDrag is still
// found.
GameObject* DragHandlerOf(GameObject* object) {
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (HasHandler<IBeginDragHandler>(o) || HasHandler<IDragHandler>(o) ||
            HasHandler<IEndDragHandler>(o)) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

PointerDispatch::PointerDispatch(World& world) {
    _hook = world.loop().Hook(FramePhase::PointerEvents, [this] { Process(); });
}

// Adding a system twice has no effect, and the earliest one still registered is the current one.
void PointerDispatch::AddSystem(EventSystem& system) {
    if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end()) _systems.push_back(&system);
}

void PointerDispatch::RemoveSystem(EventSystem& system) {
    std::erase(_systems, &system);
    // While Process runs, the records must outlive the handler that stopped the system.
    if (_systems.empty() && !_processing) _pointers.clear();
}

EventSystem* PointerDispatch::current() const {
    return _systems.empty() ? nullptr : _systems.front();
}

void PointerDispatch::AddRaycaster(IPointerRaycaster& raycaster) {
    if (std::find(_raycasters.begin(), _raycasters.end(), &raycaster) == _raycasters.end())
        _raycasters.push_back(&raycaster);
}

void PointerDispatch::RemoveRaycaster(IPointerRaycaster& raycaster) {
    std::erase(_raycasters, &raycaster);
}

void PointerDispatch::RaycastAll(const PointerEventData& eventData,
                                 std::vector<RaycastResult>& results) const {
    // Sorting a copy leaves the registration order alone and keeps the loop valid if a raycaster
    // is added or removed meanwhile. The stable sort keeps that order among equals: priorities 0,
    // 10, 0 run as the 10, then the two zeros as added.
    std::vector<IPointerRaycaster*> raycasters = _raycasters;
    std::stable_sort(
        raycasters.begin(), raycasters.end(),
        [](const IPointerRaycaster* a, const IPointerRaycaster* b) { return a->priority() > b->priority(); });
    for (IPointerRaycaster* raycaster : raycasters) raycaster->Raycast(eventData, results);
}

void PointerDispatch::Process() {
    EventSystem* system = current();
    if (system == nullptr) return;
    _processing = true;
    ProcessSamples(*system);
    _processing = false;
    // Does the clearing that RemoveSystem put off while handlers were running.
    if (current() == nullptr) _pointers.clear();
}

void PointerDispatch::ProcessSamples(EventSystem& system) {
    // A snapshot taken before any handler runs, so input changed by a handler cannot disturb the
    // loop. A canceled touch counts as released too.
    std::vector<Sample> samples;
    for (const Touch& touch : Input::touches()) {
        samples.push_back({touch.fingerId, true, touch.position, touch.phase == TouchPhase::Began,
                           touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled,
                           touch.phase == TouchPhase::Canceled});
    }
    // Button 0 alone presses and releases; the other buttons send no events here.
    if (Input::mousePresent()) {
        samples.push_back({PointerEventData::kMousePointerId, false, Input::mousePosition(),
                           Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false});
    }
    // Pointers whose input is gone (a touch that ended while no system ran) go without events.
    std::erase_if(_pointers, [&](const Pointer& p) {
        return std::none_of(samples.begin(), samples.end(),
                            [&](const Sample& s) { return s.id == p.id && s.touch == p.touch; });
    });
    for (const Sample& sample : samples) {
        auto found = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) {
            return p.id == sample.id && p.touch == sample.touch;
        });
        if (found == _pointers.end()) {
            if (sample.touch && !sample.pressed) continue;  // landed while no system ran
            Pointer pointer{sample.id, sample.touch, std::make_unique<PointerEventData>()};
            pointer.data->_pointerId = sample.id;
            _pointers.push_back(std::move(pointer));
            found = _pointers.end() - 1;
        }
        // Kept so that the record can be looked up again once handlers have run.
        const int id = found->id;
        const bool touch = found->touch;
        ProcessPointer(*found, sample, system.pixelDragThreshold());
        if (current() == nullptr) return;  // a handler stopped the event system
        if (sample.released) {
            // The gesture is over: its record is retired. The mouse gets a fresh one that keeps
            // the hover.
            auto it = std::find_if(_pointers.begin(), _pointers.end(),
                                   [&](const Pointer& p) { return p.id == id && p.touch == touch; });
            if (it == _pointers.end()) continue;
            if (touch) {
                _pointers.erase(it);
            } else {
                auto next = std::make_unique<PointerEventData>();
                next->_pointerId = id;
                // The next delta is measured from this position, since the record itself is no
                // longer fresh.
                next->_position = it->data->_position;
                next->_pointerEnter = it->data->_pointerEnter;
                next->_hovered = it->data->_hovered;
                next->_currentRaycast = it->data->_currentRaycast;
                it->data = std::move(next);
            }
        }
    }
}

void PointerDispatch::ProcessPointer(Pointer& pointer, const Sample& sample, int dragThreshold) {
    PointerEventData& data = *pointer.data;
    // A fresh record has no earlier position to measure from, so its first delta is zero.
    data._delta = pointer.fresh ? Vector2::zero : sample.position - data._position;
    data._position = sample.position;
    pointer.fresh = false;
    _results.clear();
    RaycastAll(data, _results);
    data._currentRaycast = _results.empty() ? RaycastResult{} : _results.front();
    GameObject* target = data._currentRaycast.gameObject.Get();

    // Each stage stops when a handler has stopped the event system.
    UpdateHover(data, target);
    // Hover is already up to date here, so enter handlers run before down handlers.
    if (sample.pressed && current() != nullptr) Press(data, target);
    if (current() == nullptr) return;
    if (sample.released) {
        Release(data, target, sample.canceled);
        // A lifted finger hovers over nothing, so the whole chain gets its exit; the mouse stays
        // where it is.
        if (sample.touch && current() != nullptr) UpdateHover(data, nullptr);
    } else {
        Drag(data, dragThreshold);
    }
}

// Moves the hover to target by comparing the two ancestor chains. Going from child B to child C of
// the same parent A exits B and enters C, while A hears nothing and _hovered becomes C, A.
void PointerDispatch::UpdateHover(PointerEventData& data, GameObject* target) {
    GameObject* entered = data.pointerEnter();
    if (target == nullptr || entered == nullptr) {
        // Also taken when the entered object is gone: its surviving ancestors still get their
        // exit. The state is emptied before the handlers run, so they see no hover.
        const std::vector<Ref<GameObject>> hovered = std::move(data._hovered);
        data._hovered.clear();
        data._pointerEnter = nullptr;
        for (const Ref<GameObject>& object : hovered)
            Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
        if (target == nullptr) return;
        entered = nullptr;
    } else if (entered == target) {
        return;
    }
    // Objects shared by the old and the new target's chains stay hovered.
    GameObject* root = entered != nullptr ? CommonRoot(entered, target) : nullptr;
    std::vector<Ref<GameObject>> leaving, entering;
    // With a null root both walks run to the top of their trees.
    for (Transform* t = entered != nullptr ? &entered->transform() : nullptr;
         t != nullptr && &t->gameObject() != root; t = t->parent()) {
        leaving.emplace_back(&t->gameObject());
    }
    for (Transform* t = &target->transform(); t != nullptr && &t->gameObject() != root; t = t->parent()) {
        entering.emplace_back(&t->gameObject());
    }
    // References to destroyed objects are dropped along with the objects being left.
    std::erase_if(data._hovered, [&](const Ref<GameObject>& o) {
        return !o || std::find(leaving.begin(), leaving.end(), o) != leaving.end();
    });
    // New objects go in front, which keeps the list ordered from the deepest object up.
    data._hovered.insert(data._hovered.begin(), entering.begin(), entering.end());
    data._pointerEnter = target;
    // The record is already complete at this point. Exits come before enters, and both run from
    // the deepest object up.
    for (const Ref<GameObject>& object : leaving)
        Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
    for (const Ref<GameObject>& object : entering)
        Execute(object.Get(), data, &IPointerEnterHandler::OnPointerEnter);
}

void PointerDispatch::Press(PointerEventData& data, GameObject* target) {
    // Set before the down handlers run, so that they see the new press position and raycast; the
    // press and drag targets are stored after them.
    data._eligibleForClick = true;
    data._dragging = false;
    data._delta = Vector2::zero;
    data._pressPosition = data._position;
    data._pressRaycast = data._currentRaycast;
    GameObject* pressed = ExecuteHierarchy(target, data, &IPointerDownHandler::OnPointerDown);
    // Without a down handler the nearest click handler becomes the pressed object, so an object
    // that handles just clicks can still be clicked.
    if (pressed == nullptr) pressed = GetEventHandler<IPointerClickHandler>(target);
    data._pointerPress = pressed;
    data._rawPointerPress = target;
    // Looked up separately from the press, so it may be another object, such as a draggable parent
    // around a clickable child.
    data._pointerDrag = DragHandlerOf(target);
}

void PointerDispatch::Release(PointerEventData& data, GameObject* target, bool canceled) {
    GameObject* pressed = data.pointerPress();
    Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
    // Read again because the up handlers may have changed or destroyed the pressed object.
    pressed = data.pointerPress();
    // A click needs the release to lead up to the pressed object: pressing one child of a click
    // handler and releasing over another child still clicks it, if neither handles pointer down or
    // clicks itself.
    if (!canceled && pressed != nullptr && data._eligibleForClick &&
        pressed == GetEventHandler<IPointerClickHandler>(target)) {
        Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    // Comes after up and click, and is also sent on a cancel, so a drag that began gets its end.
    if (data._dragging) Execute(data.pointerDrag(), data, &IEndDragHandler::OnEndDrag);
    data._eligibleForClick = false;
    data._pointerPress = nullptr;
    data._rawPointerPress = nullptr;
    data._pointerDrag = nullptr;
    data._dragging = false;
}

void PointerDispatch::Drag(PointerEventData& data, int dragThreshold) {
    GameObject* dragged = data.pointerDrag();
    if (dragged == nullptr || !data.IsPointerMoving()) return;
    const float threshold = static_cast<float>(dragThreshold);
    // Compares squares to avoid a root: with a threshold of 10, a travel of (6, 8) gives 36 + 64 =
    // 100 and starts the drag.
    if (!data._dragging && (data._position - data._pressPosition).sqrMagnitude() >= threshold * threshold) {
        Execute(dragged, data, &IBeginDragHandler::OnBeginDrag);
        data._dragging = true;
    }
    // The begin handler may have destroyed the dragged object, so it is read again.
    if (!data._dragging || (dragged = data.pointerDrag()) == nullptr) return;
    // A drag that goes elsewhere than the press takes the press away: no click follows.
    if (GameObject* pressed = data.pointerPress(); pressed != nullptr && pressed != dragged) {
        // The up is sent now and the press forgotten, so Release does not send a second one.
        Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
        data._eligibleForClick = false;
        data._pointerPress = nullptr;
        data._rawPointerPress = nullptr;
    }
    Execute(dragged, data, &IDragHandler::OnDrag);
}

}  // namespace Engine::EventSystems::Detail
