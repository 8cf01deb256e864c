#pragma once

#include "tools/artgen/Canvas.h"

namespace Artgen {

// Each function fills the whole canvas it is given; the sizes it is drawn for are in the output table.

// Backgrounds.
void DrawMenuSky(Canvas& canvas);
void DrawMenuFarLayer(Canvas& canvas);
void DrawMenuNearLayer(Canvas& canvas);
void DrawClinicRoom(Canvas& canvas);
void DrawArtRoom(Canvas& canvas);

// User interface.
void DrawBackButton(Canvas& canvas);
void DrawSettingsButton(Canvas& canvas);
void DrawLoadingScreen(Canvas& canvas);
void DrawMenuItemFrame(Canvas& canvas);
void DrawParentsBoard(Canvas& canvas);
void DrawPopupCard(Canvas& canvas);
void DrawWideButton(Canvas& canvas);
void DrawAccountIcon(Canvas& canvas);

// Medical tools.
void DrawSpray(Canvas& canvas);
void DrawSyringe(Canvas& canvas);
void DrawThermometer(Canvas& canvas);
void DrawPipette(Canvas& canvas);

// Care tools.
void DrawTongs(Canvas& canvas);
void DrawFlashlight(Canvas& canvas);
void DrawBandageRoll(Canvas& canvas);
void DrawNapkin(Canvas& canvas);

// Props.
enum class PatchPattern { Plain, Hearts, Stars };
enum class StickerShape { Star, Heart, Flower, Paw };
void DrawPatch(Canvas& canvas, PatchPattern pattern);
void DrawSticker(Canvas& canvas, StickerShape shape);
void DrawSplinter(Canvas& canvas);
void DrawSweatDrop(Canvas& canvas);

// Mess to clean away.
enum class GermKind { Green, Purple, Blue };
void DrawGerm(Canvas& canvas, GermKind kind);
void DrawDirt(Canvas& canvas, int variant);  // variant 0 or 1: two different splotches

// Containers.
void DrawTray(Canvas& canvas);
void DrawRubbishBox(Canvas& canvas);

// The x-ray: the whole film, one of its four quarters (0 top left, 1 top right, 2 bottom left,
// 3 bottom right) on a canvas half the film's size, and the cell a quarter goes into.
void DrawXRayBoard(Canvas& canvas);
void DrawXRayPiece(Canvas& canvas, int quarter);
void DrawXRayCell(Canvas& canvas);

// Effects.
void DrawTransitionMask(Canvas& canvas);
void DrawStar(Canvas& canvas);
void DrawSparkle(Canvas& canvas);
void DrawTutorialFinger(Canvas& canvas);

// Activities.
void DrawColouringPage(Canvas& canvas);
void DrawPuzzlePicture(Canvas& canvas);
// The puzzle activity: the table with the board and the tray of pieces, a cell of the picture cut
// in 3 x 2 parts, and the framed picture with a part lifted above its place, for the menu.
void DrawPuzzleTable(Canvas& canvas);
void DrawPuzzleCell(Canvas& canvas);
void DrawPuzzleIcon(Canvas& canvas);
// The paint activity in the menu: an easel with a bright painting and a palette at its foot.
void DrawEasel(Canvas& canvas);

// Painting: white brushes the paint surface recolours, patterns for its wipe brushes, and the dot
// of its particles.
void DrawPaintDot(Canvas& canvas);
void DrawSoftBrush(Canvas& canvas);
void DrawSprayBrush(Canvas& canvas);
void DrawStarBrush(Canvas& canvas);
void DrawHeartBrush(Canvas& canvas);
void DrawRailPattern(Canvas& canvas);
void DrawSandPattern(Canvas& canvas);
void DrawRainbowPattern(Canvas& canvas);

// The paint activity's buttons: a round button per brush kind showing what it paints, the crayon of
// the colour buttons (in greys, for the scene to tint), and the clear and restore buttons.
enum class BrushIcon { Pencil, Brush, Spray, Scatter, ScatterPro, Rail, Sand, Pattern, Paster, Rainbow };
void DrawBrushButton(Canvas& canvas, BrushIcon icon);
void DrawCrayon(Canvas& canvas);
void DrawClearButton(Canvas& canvas);
void DrawRestoreButton(Canvas& canvas);

}  // namespace Artgen
