#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::SpawnerModule::Datas {

// The templates a spawner or a pool hands out copies of.
template <class T>
class BaseSpawnerData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<BaseSpawnerData>& t) { t.Field("_objects", &BaseSpawnerData::_objects); }

    const std::vector<T>& Objects() const { return _objects; }
    void ReInitializeArray(std::vector<T> items) { _objects = std::move(items); }

private:
    std::vector<T> _objects;
};

}  // namespace CoreFramework::SpawnerModule::Datas
