#pragma once

#include "tools/artgen/Figure.h"

namespace Artgen {

// The clinic's patients, each a stack of parts with its sick marks as separate layers.
Figure DogFigure();
Figure RabbitFigure();
Figure CatFigure();
Figure FoxFigure();
Figure ElephantFigure();
Figure PandaFigure();
Figure TigerFigure();

}  // namespace Artgen
