/*
 * Gives JSON kinds the wording used in error messages; signed and unsigned integers share one
 * phrase, as the difference is only one of storage.
 */
#include "engine/json/JsonKind.h"

namespace Engine {

const char* DescribeJsonKind(nlohmann::json::value_t kind) {
    using Kind = nlohmann::json::value_t;
    switch (kind) {
        case Kind::null: return "null";
        case Kind::boolean: return "a boolean";
        case Kind::number_integer:
        case Kind::number_unsigned: return "an integer";
        case Kind::number_float: return "a number";
        case Kind::string: return "a string";
        case Kind::array: return "an array";
        case Kind::object: return "an object";
        case Kind::discarded: return "nothing";
        // Kinds without a case, such as nlohmann's binary, end here.
        default: return "an unsupported value";
    }
}

}  // namespace Engine
