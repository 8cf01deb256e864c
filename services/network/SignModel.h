#pragma once

#include <string>

#include "engine/json/JsonTraits.h"
#include "services/network/BaseModel.h"

namespace Runtime::User {

// The answer of sign-up and e-mail log-in: the sign-in token.
struct SignModel : Network::BaseModel {
    std::string Ajwt;  // a JSON web token; a secret

    static void DescribeJson(Engine::Text::JsonRecord<SignModel>& r) {
        r.Base<Network::BaseModel>().Member("Ajwt", &SignModel::Ajwt);
    }
};

}  // namespace Runtime::User
