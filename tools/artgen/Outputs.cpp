/*
 * Lists the files the tool generates as pairs of a path and a closure that makes the bytes, then
 * writes them out under a root folder. Small helpers wrap a drawing function, a patient figure or
 * a sound function into such a pair, and one long table puts them in order, with the patients'
 * pictures and skeleton files added by loops at its end. Nothing is drawn or synthesised for the
 * helpers' entries while the table is built; that happens each time a closure is called. The table
 * is built once and shared, while the bytes are not kept, so every caller that needs them makes
 * them anew.
 */
#include "tools/artgen/Outputs.h"

#include "engine/audio/Detail/ClipFormats.h"
#include "engine/core/FileSystem.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/PatientRigs.h"
#include "tools/artgen/Patients.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Sounds.h"

namespace Artgen {
namespace {

// The closure holds its own copies of the size and the drawing function, because it runs long
// after this call has returned. The plain drawing functions and the small lambdas in the table
// both fit `draw`.
Output Picture(std::string path, int width, int height, std::function<void(Canvas&)> draw) {
    return {std::move(path), [width, height, draw] {
                // A new canvas for each call means nothing from an earlier run shows through,
                // which is part of why a second run gives the same bytes.
                Canvas canvas(width, height);
                draw(canvas);
                return canvas.EncodePng();
            }};
}

// Like Picture, but the size is not given in the table: it comes from the figure itself, so a
// change to a figure's width or height changes its picture without an edit here.
Output FigurePicture(std::string path, Figure (*figure)(), FigureLayer::Kind kind) {
    return {std::move(path), [figure, kind] {
                // The figure is built when the picture is made, not when the table is. Only the
                // function pointer and the layer kind are stored until then.
                const Figure f = figure();
                Canvas canvas(f.width, f.height);
                DrawFigure(canvas.context(), f, kind);
                return canvas.EncodePng();
            }};
}

// `make` returns bare samples with no rate or channel count attached. They are encoded as one
// channel at kSampleRate, so every sound function has to produce mono samples meant for that rate.
Output Sound(std::string path, std::vector<std::int16_t> (*make)()) {
    return {std::move(path), [make] { return Engine::Audio::Detail::EncodeWav16(make(), 1, kSampleRate); }};
}

// The order of the entries is the order in which files are made, written and logged. Paths must
// differ from each other, since a later entry with the same path would replace the earlier file on
// disk. A new picture or sound needs one line here, and its path has to keep to the folders and
// endings that OutputsTest.cpp accepts.
std::vector<Output> MakeTable() {
    std::vector<Output> table = {
        Picture("sprites/backgrounds/menu.png", 1920, 1080, DrawMenuSky),
        Picture("sprites/backgrounds/menu_far.png", 3840, 720, DrawMenuFarLayer),
        Picture("sprites/backgrounds/menu_near.png", 3840, 360, DrawMenuNearLayer),
        Picture("sprites/backgrounds/clinic.png", 1920, 1080, DrawClinicRoom),
        Picture("sprites/ui/button_back.png", 200, 200, DrawBackButton),
        Picture("sprites/ui/button_settings.png", 200, 200, DrawSettingsButton),
        Picture("sprites/ui/loading.png", 1920, 1080, DrawLoadingScreen),
        Picture("sprites/ui/menu_item_frame.png", 480, 200, DrawMenuItemFrame),
        // The parents' area: the rate star button and the busy overlay's dots.
        Picture("sprites/ui/button_rate_star.png", 220, 220, [](Canvas& c) { DrawSticker(c, StickerShape::Star); }),
        Picture("sprites/ui/processing_dot.png", 96, 96, [](Canvas& c) { DrawSticker(c, StickerShape::Heart); }),
        // The parents' area screen and the account tab.
        Picture("sprites/ui/parents_board.png", 1600, 900, DrawParentsBoard),
        Picture("sprites/ui/popup_card.png", 1000, 600, DrawPopupCard),
        Picture("sprites/ui/button_wide.png", 480, 140, DrawWideButton),
        Picture("sprites/ui/icon_account.png", 200, 200, DrawAccountIcon),
        Picture("sprites/fx/transition_mask.png", 480, 270, DrawTransitionMask),
        Sound("sounds/tap.wav", TapSound),
        Sound("sounds/success.wav", SuccessSound),
        Sound("sounds/whoosh.wav", WhooshSound),
        Picture("sprites/tools/spray.png", 200, 320, DrawSpray),
        Picture("sprites/tools/syringe.png", 140, 420, DrawSyringe),
        Picture("sprites/tools/thermometer.png", 120, 380, DrawThermometer),
        Picture("sprites/tools/pipette.png", 120, 380, DrawPipette),
        Picture("sprites/tools/tongs.png", 120, 380, DrawTongs),
        Picture("sprites/tools/flashlight.png", 160, 360, DrawFlashlight),
        Picture("sprites/tools/bandage.png", 260, 230, DrawBandageRoll),
        Picture("sprites/tools/napkin.png", 240, 200, DrawNapkin),
        Picture("sprites/props/patch_plain.png", 240, 100, [](Canvas& c) { DrawPatch(c, PatchPattern::Plain); }),
        Picture("sprites/props/patch_hearts.png", 240, 100, [](Canvas& c) { DrawPatch(c, PatchPattern::Hearts); }),
        Picture("sprites/props/patch_stars.png", 240, 100, [](Canvas& c) { DrawPatch(c, PatchPattern::Stars); }),
        Picture("sprites/props/sticker_star.png", 160, 160, [](Canvas& c) { DrawSticker(c, StickerShape::Star); }),
        Picture("sprites/props/sticker_heart.png", 160, 160, [](Canvas& c) { DrawSticker(c, StickerShape::Heart); }),
        Picture("sprites/props/sticker_flower.png", 160, 160, [](Canvas& c) { DrawSticker(c, StickerShape::Flower); }),
        Picture("sprites/props/sticker_paw.png", 160, 160, [](Canvas& c) { DrawSticker(c, StickerShape::Paw); }),
        Picture("sprites/props/germ_green.png", 160, 160, [](Canvas& c) { DrawGerm(c, GermKind::Green); }),
        Picture("sprites/props/germ_purple.png", 160, 160, [](Canvas& c) { DrawGerm(c, GermKind::Purple); }),
        Picture("sprites/props/germ_blue.png", 160, 160, [](Canvas& c) { DrawGerm(c, GermKind::Blue); }),
        Picture("sprites/props/dirt_1.png", 200, 160, [](Canvas& c) { DrawDirt(c, 0); }),
        Picture("sprites/props/dirt_2.png", 200, 160, [](Canvas& c) { DrawDirt(c, 1); }),
        Picture("sprites/props/splinter.png", 120, 40, DrawSplinter),
        Picture("sprites/props/sweat_drop.png", 60, 90, DrawSweatDrop),
        Picture("sprites/props/tray.png", 1000, 220, DrawTray),
        Picture("sprites/props/rubbish_box.png", 260, 280, DrawRubbishBox),
        Picture("sprites/props/xray_board.png", 600, 600, DrawXRayBoard),
        Picture("sprites/props/xray_piece_1.png", 300, 300, [](Canvas& c) { DrawXRayPiece(c, 0); }),
        Picture("sprites/props/xray_piece_2.png", 300, 300, [](Canvas& c) { DrawXRayPiece(c, 1); }),
        Picture("sprites/props/xray_piece_3.png", 300, 300, [](Canvas& c) { DrawXRayPiece(c, 2); }),
        Picture("sprites/props/xray_piece_4.png", 300, 300, [](Canvas& c) { DrawXRayPiece(c, 3); }),
        Picture("sprites/props/xray_cell.png", 300, 300, DrawXRayCell),
        Picture("sprites/fx/star.png", 160, 160, DrawStar),
        Picture("sprites/fx/sparkle.png", 96, 96, DrawSparkle),
        Picture("sprites/fx/finger.png", 200, 260, DrawTutorialFinger),
        Picture("sprites/activities/colouring.png", 1024, 1024, DrawColouringPage),
        Picture("sprites/activities/puzzle.png", 1200, 900, DrawPuzzlePicture),
        Picture("sprites/activities/puzzle_cell.png", 400, 450, DrawPuzzleCell),
        Picture("sprites/activities/puzzle_icon.png", 460, 500, DrawPuzzleIcon),
        Picture("sprites/backgrounds/puzzle_table.png", 1920, 1080, DrawPuzzleTable),
        Picture("sprites/fx/paint_dot.png", 64, 64, DrawPaintDot),
        Picture("sprites/paint/brush_soft.png", 64, 64, DrawSoftBrush),
        Picture("sprites/paint/brush_spray.png", 64, 64, DrawSprayBrush),
        Picture("sprites/paint/brush_star.png", 48, 48, DrawStarBrush),
        Picture("sprites/paint/brush_heart.png", 48, 48, DrawHeartBrush),
        Picture("sprites/paint/pattern_rail.png", 64, 64, DrawRailPattern),
        Picture("sprites/paint/pattern_sand.png", 64, 64, DrawSandPattern),
        Picture("sprites/paint/pattern_rainbow.png", 96, 96, DrawRainbowPattern),
        Picture("sprites/paint/tool_pencil.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Pencil); }),
        Picture("sprites/paint/tool_brush.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Brush); }),
        Picture("sprites/paint/tool_spray.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Spray); }),
        Picture("sprites/paint/tool_scatter.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Scatter); }),
        Picture("sprites/paint/tool_scatter_pro.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::ScatterPro); }),
        Picture("sprites/paint/tool_rail.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Rail); }),
        Picture("sprites/paint/tool_sand.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Sand); }),
        Picture("sprites/paint/tool_pattern.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Pattern); }),
        Picture("sprites/paint/tool_paster.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Paster); }),
        Picture("sprites/paint/tool_rainbow.png", 200, 200, [](Canvas& c) { DrawBrushButton(c, BrushIcon::Rainbow); }),
        Picture("sprites/paint/crayon.png", 190, 320, DrawCrayon),
        Picture("sprites/paint/button_clear.png", 200, 200, DrawClearButton),
        Picture("sprites/paint/button_restore.png", 200, 200, DrawRestoreButton),
        Picture("sprites/activities/easel.png", 460, 500, DrawEasel),
        Picture("sprites/backgrounds/art_room.png", 1920, 1080, DrawArtRoom),
        Sound("resources/Tintora/pencil.wav", PencilSound),
        Sound("resources/Tintora/brush.wav", BrushSound),
        Sound("resources/Tintora/spray.wav", SpraySound),
        Sound("sounds/wipe.wav", WipeSound),
        Sound("sounds/pop.wav", PopSound),
        Sound("sounds/stars.wav", StarsSound),
        Sound("sounds/voice/parents_en.wav", ParentsCallEnglish),
        Sound("sounds/voice/parents_de.wav", ParentsCallGerman),
    };
    // The name becomes part of the file names and the function supplies the drawing, so one row
    // yields two pictures: "dog" gives sprites/patients/dog.png and sprites/patients/dog_sick.png.
    // OutputsTest.cpp looks the healthy pictures up by these paths.
    const struct {
        const char* name;
        Figure (*figure)();
    } patients[] = {{"dog", DogFigure},           {"rabbit", RabbitFigure}, {"fox", FoxFigure},   {"cat", CatFigure},
                    {"elephant", ElephantFigure}, {"panda", PandaFigure},   {"tiger", TigerFigure}};
    for (const auto& p : patients) {
        const std::string base = std::string("sprites/patients/") + p.name;
        // Both layers are drawn from the same figure function and take their canvas size from it,
        // so the sick picture has the same size as the healthy one and can be laid over it at the
        // same position.
        table.push_back(FigurePicture(base + ".png", p.figure, FigureLayer::Kind::Healthy));
        table.push_back(FigurePicture(base + "_sick.png", p.figure, FigureLayer::Kind::SickMark));
    }
    // The same patients as skeletons: their parts, and each sick mark in a skin of its own.
    const PatientRig rigs[] = {
        {"dog", DogFigure, {{"sick_nose", "red_nose"}, {"sick_bandage", "bandage", true}}},
        {"rabbit", RabbitFigure, {{"sick_nose", "red_nose"}, {"sick_spots", "spots"}}},
        {"fox", FoxFigure, {{"sick_nose", "red_nose"}, {"sick_fever", "fever"}}},
        {"cat", CatFigure, {{"sick_nose", "red_nose"}, {"sick_sore_paw", "sore_paw", true}}},
        {"elephant", ElephantFigure, {{"sick_nose", "red_nose"}, {"sick_spots", "spots", true}}},
        {"panda", PandaFigure, {{"sick_nose", "red_nose"}, {"sick_dirt", "dirt", true}}},
        {"tiger", TigerFigure, {{"sick_nose", "red_nose"}, {"sick_plaster", "plaster"}}},
    };
    // The rigs are locals of this function, while the closures in the table run after it has
    // returned. The outputs made from a rig must therefore hold copies of what they need, never a
    // reference to the rig.
    for (const PatientRig& rig : rigs) {
        // One rig can give several outputs. The loop variable is a non-const reference so that
        // each path and closure is moved into the table instead of copied.
        for (Output& output : PatientRigOutputs(rig)) table.push_back(std::move(output));
    }
    return table;
}

}  // namespace

const std::vector<Output>& AllOutputs() {
    // Built on the first call, and the language makes that safe even when several threads call at
    // once. The reference handed out stays valid until the program ends, and the const keeps
    // callers from changing the shared table.
    static const std::vector<Output> table = MakeTable();
    return table;
}

// Works through the table one file at a time and stops at the first failed write. Files written
// before that stay in place, so after a false result the folder can hold a mix of new and old
// files; a full run writes all of them again.
bool WriteOutputs(const std::filesystem::path& root, std::ostream& log) {
    for (const Output& output : AllOutputs()) {
        // Held for one turn of the loop only, so the bytes of just one file are in memory at a
        // time, not those of the whole table.
        const std::vector<std::uint8_t> bytes = output.make();
        // Joining with `/` works only for relative paths: a table path that began with a slash
        // would replace the root instead of being added to it.
        if (!Engine::FileSystem::WriteAtomically(root / output.path, bytes)) return false;
        // Logged only after the write has succeeded, so on failure the last line names the last
        // file that was written and the failing one does not appear.
        log << output.path << " (" << bytes.size() << " bytes)\n";
    }
    return true;
}

}  // namespace Artgen
