#include <cstddef>
#include <cstdint>

#include "engine/platform/PlayerPrefsStore.h"
#include "fuzz/FuzzFiles.h"

// Opens the input as a preferences file, reads it, changes it and saves it. A damaged file must
// read as empty with a log line and be replaced whole, never crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietLog quiet;
    const auto file = FuzzFolder() / "PlayerPrefs.json";
    WriteFuzzFile(file, data, size);
    const auto store = Engine::PlayerPrefsStore::AtFile(file);
    store->GetString("name");
    store->GetInt("count");
    store->GetFloat("volume");
    store->SetInt("count", store->GetInt("count") + 1);
    store->Save();
    Engine::PlayerPrefsStore::AtFile(file);
    return 0;
}
