/*
 * Starts SDL with its image and font libraries, teaches Assets to load textures, sprites and fonts
 * through them, and links one World at a time to an SDL render backend. The constructor does the
 * process-wide part; Attach then gives the world its backend and an input-phase hook, through
 * which PumpEvents drains SDL's event queue. Detach undoes Attach and does nothing when no world
 * is attached. World and backend are held by address, so both must outlive the attachment.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/platform/sdl/SdlFontFace.h"
#include "engine/platform/sdl/SdlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

std::unique_ptr<Texture2D> LoadTexture(const std::string& path, const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) throw ContentError({path + ": not a readable image (" + IMG_GetError() + ")"});
    // RGBA32 puts the bytes of a pixel in the order R, G, B, A whatever the machine's byte order;
    // the copy below relies on these 4 bytes per pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) throw ContentError({path + ": cannot convert the image (" + SDL_GetError() + ")"});
    auto texture = std::make_unique<Texture2D>(surface->w, surface->h);
    texture->SetName(file.stem().string());
    auto target = texture->rawPixels();
    SDL_LockSurface(surface);
    // In an image 3 rows high, texture row 0 takes image row 2 and texture row 2 takes image row
    // 0. The source advances by pitch, which may include padding, the target by exactly width * 4
    // bytes.
    for (int y = 0; y < surface->h; ++y) {
        // Image rows run from the top; texture rows from the bottom.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
        std::copy_n(row, surface->w * 4, target.data() + static_cast<std::ptrdiff_t>(y) * surface->w * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    texture->Apply();
    return texture;
}

void RegisterLoaders() {
    Assets::RegisterLoader(typeid(Texture2D), [](const std::string& path, const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return LoadTexture(path, file);
    });
    Assets::RegisterLoader(typeid(Sprite), [](const std::string& path, const std::filesystem::path& file) -> std::unique_ptr<Object> {
        auto sprite = Sprite::Create(LoadTexture(path, file));
        sprite->SetName(file.stem().string());
        return sprite;
    });
    Assets::RegisterLoader(typeid(UI::Font), [](const std::string& path, const std::filesystem::path& file) -> std::unique_ptr<Object> {
        auto face = SdlFontFace::Open(file);
        if (face == nullptr) throw ContentError({path + ": not a readable font"});
        auto font = std::make_unique<UI::Font>(std::move(face));
        font->SetName(file.stem().string());
        return font;
    });
}

}  // namespace

SdlPlatform::SdlPlatform() {
    // When this fails, _ready is not set and the destructor skips the library shutdown. A failure
    // of SDL_ttf or SDL_image is only logged, and start-up goes on.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[SDL] cannot start: ") + SDL_GetError());
        return;
    }
    if (TTF_Init() != 0) Log::Error(std::string("[SDL] cannot start SDL_ttf: ") + TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Error(std::string("[SDL] cannot start SDL_image: ") + IMG_GetError());
    RegisterLoaders();
    UI::Font::SetDefaultFaceFactory([]() -> std::unique_ptr<UI::IFontFace> { return SdlFontFace::Open(SdlFontFace::kDefaultFontFile); });
    _ready = true;
}

SdlPlatform::~SdlPlatform() {
    // The hook has to leave the world's loop before SDL shuts down, since PumpEvents polls SDL.
    Detach();
    UI::Font::SetDefaultFaceFactory(nullptr);
    if (!_ready) return;
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

void SdlPlatform::Attach(World& world, SdlRenderBackend& backend) {
    // Attaching again moves the platform over; otherwise the earlier world would keep its hook and
    // backend.
    Detach();
    _world = &world;
    _backend = &backend;
    // A size event comes only with a change, so the starting size is set here.
    Screen::SetSize(backend.width(), backend.height());
    world.Service<RenderSystem>().SetBackend(&backend);
    _hook = world.loop().AddHook(FramePhase::Input, [this] { PumpEvents(); }, -100);
}

void SdlPlatform::Detach() {
    if (_world == nullptr) return;
    _world->loop().RemoveHook(_hook);
    _world->Service<RenderSystem>().SetBackend(nullptr);
    _world = nullptr;
    _backend = nullptr;
}

void SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                _world->loop().RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(_backend->width(), _backend->height());
                break;
            default:
                break;
        }
    }
}

}  // namespace Engine
