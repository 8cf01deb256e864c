#include "tools/artgen/Outputs.h"

#include "engine/audio/Detail/ClipFormats.h"
#include "engine/core/FileSystem.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Patients.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Sounds.h"

namespace Artgen {
namespace {

Output Picture(std::string path, int width, int height, void (*draw)(Canvas&)) {
    return {std::move(path), [width, height, draw] {
                Canvas canvas(width, height);
                draw(canvas);
                return canvas.EncodePng();
            }};
}

Output FigurePicture(std::string path, Figure (*figure)(), FigureLayer::Kind kind) {
    return {std::move(path), [figure, kind] {
                const Figure f = figure();
                Canvas canvas(f.width, f.height);
                DrawFigure(canvas.context(), f, kind);
                return canvas.EncodePng();
            }};
}

Output Sound(std::string path, std::vector<std::int16_t> (*make)()) {
    return {std::move(path), [make] { return Engine::Audio::Detail::EncodeWav16(make(), 1, kSampleRate); }};
}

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
        Picture("sprites/fx/transition_mask.png", 480, 270, DrawTransitionMask),
        Sound("sounds/tap.wav", TapSound),
        Sound("sounds/success.wav", SuccessSound),
        Sound("sounds/whoosh.wav", WhooshSound),
    };
    const struct {
        const char* name;
        Figure (*figure)();
    } patients[] = {{"dog", DogFigure},           {"rabbit", RabbitFigure}, {"fox", FoxFigure},   {"cat", CatFigure},
                    {"elephant", ElephantFigure}, {"panda", PandaFigure},   {"tiger", TigerFigure}};
    for (const auto& p : patients) {
        const std::string base = std::string("sprites/patients/") + p.name;
        table.push_back(FigurePicture(base + ".png", p.figure, FigureLayer::Kind::Healthy));
        table.push_back(FigurePicture(base + "_sick.png", p.figure, FigureLayer::Kind::SickMark));
    }
    return table;
}

}  // namespace

const std::vector<Output>& AllOutputs() {
    static const std::vector<Output> table = MakeTable();
    return table;
}

bool WriteOutputs(const std::filesystem::path& root, std::ostream& log) {
    for (const Output& output : AllOutputs()) {
        const std::vector<std::uint8_t> bytes = output.make();
        if (!Engine::FileSystem::WriteAtomically(root / output.path, bytes)) return false;
        log << output.path << " (" << bytes.size() << " bytes)\n";
    }
    return true;
}

}  // namespace Artgen
