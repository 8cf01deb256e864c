/*
 * Finds the colliders under a pointer by turning its screen position into a world point through
 * the main camera and querying the physics world there. Hits outside the camera's depth range are
 * skipped, the rest are appended to the shared result list, and only that appended part is sorted.
 */
#include "engine/physics/Detail/ColliderRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/input/IDrawOrder.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Engine::Physics2D::Detail {

using EventSystems::IDrawOrder;
using EventSystems::RaycastResult;

void ColliderRaycaster::Raycast(const EventSystems::PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Vector2 screenPosition = eventData.position();
    const Camera* camera = Camera::main();
    if (camera == nullptr) return;
    const Vector3 cameraPosition = camera->transform().position();
    const Vector3 forward = camera->transform().forward();
    const Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    // Results before this index came from elsewhere and must keep their order.
    const std::size_t first = results.size();
    for (Collider2D* collider : Physics2D::OverlapPointAll(world)) {
        const Vector3 position = collider->transform().position();
        // Depth along the view direction, not straight-line distance, so it compares directly with
        // the clip planes.
        const float depth = Vector3::Dot(position - cameraPosition, forward);
        if (depth < camera->nearClipPlane() || depth > camera->farClipPlane()) continue;
        RaycastResult result;
        result.gameObject = &collider->gameObject();
        result.distance = depth;
        result.worldPosition = {world.x, world.y, position.z};
        result.screenPosition = screenPosition;
        // Colliders without a draw order keep the result's default layer and order.
        if (const auto* order = collider->GetComponent<IDrawOrder>()) {
            result.sortingLayer = order->sortingLayerValue();
            result.sortingOrder = order->sortingOrder();
        }
        results.push_back(std::move(result));
    }
    std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // Layer and order are swapped between the sides to sort descending, while
                         // distance ascends: order 5 precedes order 2, and at equal order distance
                         // 3 precedes 7. Full ties keep the query's order.
                         return std::tie(b.sortingLayer, b.sortingOrder, a.distance) <
                                std::tie(a.sortingLayer, a.sortingOrder, b.distance);
                     });
}

}  // namespace Engine::Physics2D::Detail
