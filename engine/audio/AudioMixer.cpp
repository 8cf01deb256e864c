/*
 * Builds a tree of mixer groups from JSON and looks groups up by the end of their path. Load
 * parses the file and hands it to Read, which creates the top group and lets ReadGroup fill in the
 * tree recursively. Mistakes in the content are gathered in one ReadContext and thrown together at
 * the end, so reading goes on past a bad group. Lookup relies on '/' appearing in child paths only
 * as a separator.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/SerializationContext.h"

namespace Engine::Audio {
namespace {

// Fills a group that already exists. "name" is accepted here but read by the caller, because a
// group needs its name when it is created.
void ReadGroup(const Json& value, AudioMixerGroup& group, ReadContext& context) {
    if (!value.is_object()) return Engine::Detail::ReportKind(context, "a group object", value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() != "name" && it.key() != "volume" && it.key() != "children") {
            context.Problem("unknown group key \"" + it.key() + "\"");
        }
    }
    if (auto volume = value.find("volume"); volume != value.end()) {
        FieldScope scope(context, "volume");
        float read = 1.f;
        FieldTraits<float>::Read(*volume, read, context);
        if (read < 0.f || read > 1.f) context.Problem("a volume lies in 0..1");
        // An out-of-range value is still set, clamped by SetVolume; the reported problem makes the
        // whole read fail later.
        group.SetVolume(read);
    }
    auto children = value.find("children");
    if (children == value.end()) return;
    FieldScope scope(context, "children");
    if (!children->is_array()) return Engine::Detail::ReportKind(context, "an array of groups", *children);
    for (std::size_t i = 0; i < children->size(); ++i) {
        FieldScope item(context, "[" + std::to_string(i) + "]");
        const Json& child = (*children)[i];
        std::string name;
        if (child.is_object() && child.contains("name")) FieldTraits<std::string>::Read(child["name"], name, context);
        // A '/' inside a name would look like two segments to FindMatchingGroups.
        if (name.empty() || name.find('/') != std::string::npos) context.Problem("a group needs a \"name\" without '/'");
        // The child is added even under a bad name, so that problems deeper in its subtree are
        // reported in the same run.
        ReadGroup(child, group.AddChild(std::move(name)), context);
    }
}

// Matches whole segments only. In "Master/SFX" the character before "SFX" is '/', so it matches;
// before "FX" it is 'S', so it does not. The length checks keep the index from dropping below
// zero.
bool EndsWithSegments(const std::string& path, std::string_view subPath) {
    if (subPath.size() > path.size()) return false;
    if (path.compare(path.size() - subPath.size(), subPath.size(), subPath) != 0) return false;
    return subPath.size() == path.size() || path[path.size() - subPath.size() - 1] == '/';
}

// Tests a group before its children, which gives the tree order of the results.
void Collect(AudioMixerGroup& group, std::string_view subPath, std::vector<AudioMixerGroup*>& found) {
    if (EndsWithSegments(group.path(), subPath)) found.push_back(&group);
    for (const auto& child : group.children()) Collect(*child, subPath, found);
}

}  // namespace

AudioMixer::AudioMixer(std::string topGroupName)
    : _master(std::make_unique<AudioMixerGroup>(*this, nullptr, std::move(topGroupName))) {}

std::unique_ptr<AudioMixer> AudioMixer::Load(const std::string& path, const std::filesystem::path& file) {
    std::string error;
    const std::optional<Json> document = ContentFile::ReadJson(path, file, error);
    if (!document) throw ContentError({error});
    if (!document->is_object()) throw ContentError({path + ": not a JSON object"});
    return Read(*document, path);
}

std::unique_ptr<AudioMixer> AudioMixer::Read(const Json& document, const std::string& path) {
    ReadContext context(path);
    context.SetObject("mixer");
    std::string name = "Master";
    if (document.is_object() && document.contains("name")) {
        FieldScope scope(context, "name");
        FieldTraits<std::string>::Read(document["name"], name, context);
    }
    auto mixer = std::make_unique<AudioMixer>(name);
    // The mixer is named after its file with extensions kept, such as "game.mixer.json", while
    // "name" in the document names the top group.
    mixer->SetName(std::filesystem::path(path).filename().string());
    ReadGroup(document, mixer->master(), context);
    context.ThrowIfProblems();
    return mixer;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    // The empty check must come first, since front() and back() need at least one character.
    if (!subPath.empty() && subPath.front() != '/' && subPath.back() != '/') Collect(*_master, subPath, found);
    return found;
}

}  // namespace Engine::Audio
