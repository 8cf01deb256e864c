#pragma once

#include <nlohmann/json.hpp>

#include "engine/data/JsonFwd.h"
#include "engine/json/JsonKind.h"
