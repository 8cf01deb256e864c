#pragma once

#include <string>

#include "engine/json/JsonTraits.h"

namespace Runtime::Network {

// One custom-data record the backend keeps for the game; Json is the stored value read as T
// (T's empty value when the answer has none).
template <class T>
struct CustomDataResponse {
    int Id = 0;
    Engine::Text::DateTime CreatedAt{};
    Engine::Text::DateTime UpdatedAt{};
    std::string Key;
    T Json{};

    static void DescribeJson(Engine::Text::JsonRecord<CustomDataResponse>& r) {
        r.Member("Id", &CustomDataResponse::Id)
            .Member("CreatedAt", &CustomDataResponse::CreatedAt)
            .Member("UpdatedAt", &CustomDataResponse::UpdatedAt)
            .Member("Key", &CustomDataResponse::Key)
            .Member("Json", &CustomDataResponse::Json);
    }
};

}  // namespace Runtime::Network
