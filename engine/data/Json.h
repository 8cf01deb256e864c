#pragma once

#include <nlohmann/json.hpp>

#include "engine/data/JsonFwd.h"
