#pragma once

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu::Data {

// The tuning of the menu carousel. Distances are world units, durations seconds.
class MenuScrollData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<MenuScrollData>& t);

    // How many items before the selected one the row starts (wrapping).
    int ScrollThroughContentCount() const { return _scrollThroughContentCount; }
    // The scroll to the selected item.
    float StartScrollDuration() const { return _startScrollDuration; }
    // The spring-back from an elastic zone to the current item.
    float ElasticClampDuration() const { return _elasticClampDuration; }
    // Depth of the elastic zone beyond each end of the row.
    float ElasticOffset() const { return _elasticOffset; }
    // Drag factor inside the elastic zone.
    float ElasticDragCoefficient() const { return _elasticDragCoefficient; }
    // What coasting slows to (world units a frame) before the move completes.
    float InertiaTargetSpeed() const { return _inertiaTargetSpeed; }
    // How fast coasting stops once it runs into an elastic zone.
    float InertiaClampDuration() const { return _inertiaClampDuration; }

private:
    int _scrollThroughContentCount = 0;
    float _startScrollDuration = 1;
    float _elasticClampDuration = 0.1f;
    float _elasticOffset = 10;
    float _elasticDragCoefficient = 0.2f;
    float _inertiaTargetSpeed = 0;
    float _inertiaClampDuration = 0.2f;
};

}  // namespace Curova::Menu::Data
