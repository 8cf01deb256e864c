#pragma once

#include "engine/json/JsonTraits.h"

namespace Runtime::Network {

// The result of calls that only confirm.
struct BaseModel {
    bool Done = false;

    static void DescribeJson(Engine::Text::JsonRecord<BaseModel>& r) { r.Member("Done", &BaseModel::Done); }
};

}  // namespace Runtime::Network
