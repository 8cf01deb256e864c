/*
 * Keeps groups of settings in memory and moves them to and from disk, one encoded file for each
 * group. A Data decodes its file when constructed, changes its own map while marking itself dirty,
 * and encodes the map again in Save. Read and Write are the shared way to the files: both check
 * the id first and then ask GetPath where the file is. The static functions that take a key work
 * on one default group, which is held in State beside the folder overrides.
 */
#include "utils/storage/Prefs.h"

#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "utils/encoding/BinMsg.h"
#include "utils/storage/Detail/FileNamePart.h"

namespace Utils::Storage {
namespace {

constexpr std::size_t DefaultInitialSize = 256;
// Added to the loaded file's length for the second argument of Encode: a group that had no file
// passes 256 + 32 = 288.
constexpr std::size_t SizeMargin = 32;
constexpr const char* DefaultsId = "defaults";

struct State {
    // Empty: the application's folder.
    std::filesystem::path persistentDataPath;
    std::filesystem::path temporaryCachePath;
    // Empty until Defaults() first needs the group, and again after SetFolders.
    std::optional<Prefs::Data> defaults;
};

// The function-local static is built on first use, so callers that run during static
// initialisation find it ready.
State& GetState() {
    static State state;
    return state;
}

// Whether the id names a file; logs the refusal of an id that may not become a file name.
bool IsUsableId(std::string_view id) {
    if (id.empty()) return false;
    if (Detail::IsSafeFileNamePart(id)) return true;
    Engine::Log::Warning("[Prefs] Refused group id \"" + std::string(id) + "\": only A-Z a-z 0-9 _ . - are allowed");
    return false;
}

// nullopt stands for a refused id as well as for a file that gave no bytes; callers treat both as
// no data.
std::optional<std::vector<std::uint8_t>> Read(std::string_view id, bool temporary) {
    if (!IsUsableId(id)) return std::nullopt;
    const std::filesystem::path path = Prefs::GetPath(id, temporary);
    Engine::FileSystem::RemoveStrayTemporaries(path.parent_path(), path.filename().string());
    return Engine::FileSystem::ReadBytes(path);
}

bool Write(std::string_view id, const std::vector<std::uint8_t>& bytes, bool temporary) {
    if (!IsUsableId(id)) return false;
    return Engine::FileSystem::WriteAtomically(Prefs::GetPath(id, temporary), bytes);
}

}  // namespace

Prefs::Data::Data(std::string id, bool temporary) : _id(std::move(id)), _temporary(temporary) {
    // Reads through _id because the parameter id has already been moved from.
    std::optional<std::vector<std::uint8_t>> bytes = Read(_id, _temporary);
    _initialSize = bytes ? bytes->size() : DefaultInitialSize;
    DynamicValue root = bytes ? Encoding::BinMsg::Decode(*bytes) : DynamicValue();
    // TryAs points into root, so the map can be moved out instead of copied. A null root or one of
    // another kind gives no pointer, and the group starts empty.
    if (DynamicMap* map = root.TryAs<DynamicMap>()) {
        _data = std::move(*map);
    } else {
        _data.Reserve(16);
    }
}

const DynamicValue& Prefs::Data::operator[](std::u16string_view key) const {
    // One shared null value, so that an absent key can be answered by reference too.
    static const DynamicValue none;
    const DynamicValue* value = _data.Find(key);
    return value ? *value : none;
}

// The old value is not compared, so storing an equal one still marks the group dirty.
void Prefs::Data::Set(std::u16string_view key, DynamicValue value) {
    _data.Set(DynamicValue(key), std::move(value));
    _dirty = true;
}

void Prefs::Data::DeleteKey(std::u16string_view key) {
    if (_data.empty()) return;
    _data.Remove(DynamicValue(key));
    _dirty = true;
}

void Prefs::Data::DeleteAll() {
    if (_data.empty()) return;
    _data.Clear();
    _dirty = true;
}

void Prefs::Data::SetData(DynamicMap data) {
    if (_data.empty() && data.empty()) return;
    _data = std::move(data);
    _dirty = true;
}

void Prefs::Data::Save() {
    if (!_dirty) return;
    // Write also returns false for an empty or refused id, so such a group stays dirty after Save.
    if (Write(_id, Encoding::BinMsg::Encode(_data, _initialSize + SizeMargin), _temporary)) _dirty = false;
}

// Unsaved changes of the default group are dropped with it, so save them before changing folders.
void Prefs::SetFolders(std::filesystem::path persistentDataPath, std::filesystem::path temporaryCachePath) {
    State& state = GetState();
    state.persistentDataPath = std::move(persistentDataPath);
    state.temporaryCachePath = std::move(temporaryCachePath);
    state.defaults.reset();
}

Prefs::Data Prefs::Load(std::string_view id, bool temporary) { return Data(std::string(id), temporary); }

DynamicValue Prefs::ReadRoot(std::string_view id, bool temporary) {
    std::optional<std::vector<std::uint8_t>> bytes = Read(id, temporary);
    return bytes ? Encoding::BinMsg::Decode(*bytes) : DynamicValue();
}

// Data objects already loaded for this id keep their old map, and saving a dirty one later
// replaces what is written here.
void Prefs::Save(std::string_view id, const DynamicValue& value, bool temporary) {
    Write(id, Encoding::BinMsg::Encode(value), temporary);
}

// The first call reads the file, so even HasKey can throw DecodeError when that file is damaged.
// The optional then stays empty and the next call tries again.
Prefs::Data& Prefs::Defaults() {
    State& state = GetState();
    if (!state.defaults) state.defaults.emplace(DefaultsId, false);
    return *state.defaults;
}

void Prefs::Save(bool force) {
    Data& defaults = Defaults();
    // Data::Save returns early on a clean group, so forcing works by setting the mark; without
    // force an existing mark is kept.
    defaults._dirty = defaults._dirty || force;
    defaults.Save();
}

DynamicValue Prefs::Get(std::u16string_view key) { return Defaults()[key]; }
void Prefs::Set(std::u16string_view key, DynamicValue value) { Defaults().Set(key, std::move(value)); }
bool Prefs::HasKey(std::u16string_view key) { return Defaults().HasKey(key); }
void Prefs::DeleteKey(std::u16string_view key) { Defaults().DeleteKey(key); }
void Prefs::DeleteAll() { Defaults().DeleteAll(); }

std::filesystem::path Prefs::GetPath(std::string_view id, bool temporary) {
    // An empty id passes because it has a file name of its own below. The id "user-prefs" becomes
    // prefs-user-prefs.txt.
    if (!id.empty() && !Detail::IsSafeFileNamePart(id)) return {};
    const State& state = GetState();
    std::filesystem::path folder = temporary ? state.temporaryCachePath : state.persistentDataPath;
    if (folder.empty()) {
        folder = temporary ? Engine::Application::temporaryCachePath()
                           : Engine::Application::persistentDataPath();
    }
    return folder / (id.empty() ? std::string("prefs.txt") : "prefs-" + std::string(id) + ".txt");
}

void Prefs::Remove(std::string_view id, bool temporary) {
    if (!IsUsableId(id)) return;
    std::error_code error;
    // With an error_code, remove does not throw, and a file that does not exist is no error.
    std::filesystem::remove(GetPath(id, temporary), error);
    if (error) Engine::Log::Error("[Prefs] Cannot remove group " + std::string(id) + ": " + error.message());
}

}  // namespace Utils::Storage
