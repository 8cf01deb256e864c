#pragma once

#include "engine/data/JsonFwd.h"

namespace Engine {

class ReadContext;
class WriteContext;

// How a field type reads from and writes to content; see engine/data/FieldTraits.h. A value type
// declares its specialisation next to itself with this header alone and defines the members in its
// source, so the headers of components that hold it stay free of the JSON library.
template <class T, class Enable = void>
struct FieldTraits;

}  // namespace Engine
