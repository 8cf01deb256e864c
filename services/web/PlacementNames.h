#pragma once

// One definition of the placement names for the scenes and the web placements.
#include "game/shell/services/PlacementNames.h"
