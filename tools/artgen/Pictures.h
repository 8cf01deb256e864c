#pragma once

#include "tools/artgen/Canvas.h"

namespace Artgen {

// Each function fills the whole canvas it is given; the sizes it is drawn for are in the output table.

// Backgrounds.
void DrawMenuSky(Canvas& canvas);
void DrawMenuFarLayer(Canvas& canvas);
void DrawMenuNearLayer(Canvas& canvas);
void DrawClinicRoom(Canvas& canvas);

// User interface.
void DrawBackButton(Canvas& canvas);
void DrawSettingsButton(Canvas& canvas);
void DrawLoadingScreen(Canvas& canvas);
void DrawMenuItemFrame(Canvas& canvas);

// Effects.
void DrawTransitionMask(Canvas& canvas);

}  // namespace Artgen
