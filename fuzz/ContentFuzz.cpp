#include <cstddef>
#include <cstdint>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzFiles.h"
#include "app/composition/ContentTypes.h"

// Loads the input as a content file with every content type registered: the first byte picks a
// scene (loaded and run for a frame), a prefab (copied into the scene) or a data asset. Damaged
// content must end in a refusal with a log line, never in a crash or an escaping exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietLog quiet;
    static const bool ready = [] {
        Curova::RegisterContentTypes(Engine::TypeRegistry::Instance());
        Engine::Assets::SetContentRoot(FuzzFolder());
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const int kind = data[0] % 3;
    static const char* const kPaths[] = {"scenes/Fuzz.scene.json", "prefabs/Fuzz.prefab.json", "assets/Fuzz.asset.json"};
    WriteFuzzFile(FuzzFolder() / kPaths[kind], data + 1, size - 1);
    Engine::World world;
    if (kind == 0) {
        if (Engine::SceneManager::LoadSceneNow("Fuzz")) world.loop().Step(1.f / 60.f);
    } else if (kind == 1) {
        if (const auto* prefab = Engine::Assets::Current().Load<Engine::Prefab>(kPaths[1])) {
            Engine::Instantiate(*prefab, nullptr);
            world.loop().Step(1.f / 60.f);
        }
    } else {
        Engine::Assets::Current().Load<Engine::DataAsset>(kPaths[2]);
    }
    return 0;
}
