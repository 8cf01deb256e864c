/*
 * Replays a figure's layers of one kind in stack order, each within its own saved cairo state.
 */
#include "tools/artgen/Figure.h"

namespace Artgen {

void DrawFigure(cairo_t* cr, const Figure& figure, FigureLayer::Kind kind) {
    for (const FigureLayer& layer : figure.layers) {
        if (layer.kind != kind) continue;
        cairo_save(cr);
        // Saving the state does not cover the path, so any leftover path is dropped here.
        cairo_new_path(cr);
        layer.draw(cr);
        cairo_restore(cr);
    }
}

}  // namespace Artgen
