/*
 * Forwards preference calls to a store held by a service of the current world. The service opens
 * the file store when it is constructed and saves on pause, on replacement and on destruction.
 * Between those points changes stay in memory unless Save is called.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefsStore.h"

namespace Engine {
namespace {

class PlayerPrefsService {
public:
    explicit PlayerPrefsService(World&)
        : _store(PlayerPrefsStore::AtFile(Application::persistentDataPath() / PlayerPrefs::kFileName)) {
        Application::pauseChanged().Add(this, &PlayerPrefsService::OnPauseChanged);
    }
    ~PlayerPrefsService() {
        // The delegate was given this object's address, so the listener is removed before the
        // object goes; a later pause could otherwise call a destroyed service.
        Application::pauseChanged().Remove(this, &PlayerPrefsService::OnPauseChanged);
        _store->Save();
    }

    PlayerPrefsStore& store() { return *_store; }
    void Replace(std::unique_ptr<PlayerPrefsStore> store) {
        // The assignment below destroys the old store, so its changes are saved while it still
        // exists.
        _store->Save();
        _store = std::move(store);
    }

private:
    void OnPauseChanged(bool paused) {
        // Only entering pause saves; resuming needs no write.
        if (paused) _store->Save();
    }

    std::unique_ptr<PlayerPrefsStore> _store;
};

}  // namespace

PlayerPrefsStore& PlayerPrefs::store() { return World::Current().Service<PlayerPrefsService>().store(); }

void PlayerPrefs::UseStore(std::unique_ptr<PlayerPrefsStore> store) {
    World::Current().Service<PlayerPrefsService>().Replace(std::move(store));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) { return store().GetString(key, fallback); }
int PlayerPrefs::GetInt(std::string_view key, int fallback) { return store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return store().GetFloat(key, fallback); }
void PlayerPrefs::SetString(std::string_view key, std::string value) { store().SetString(key, std::move(value)); }
void PlayerPrefs::SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { store().DeleteAll(); }
bool PlayerPrefs::Save() { return store().Save(); }

}  // namespace Engine
