#pragma once

#include "engine/data/DataAsset.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Base of every task's gameplay data: what a task shows.
class BaseGameplayData : public Engine::DataAsset {
public:
    // The data as the visualization reads it: null for plain gameplay data; for data that
    // visualizes itself, the asset viewed as T, and std::bad_cast when it is not a T.
    template <class T>
    T* GetVisualizationData() {
        if (!IsVisualizationData()) return nullptr;
        return &dynamic_cast<T&>(*this);
    }

protected:
    // True for data that the visualization reads as the asset itself.
    virtual bool IsVisualizationData() const { return false; }
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
