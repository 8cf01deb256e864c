/*
 * Parses a skeleton document into SkeletonData and looks up its parts by name. Names in the
 * document are resolved to list indices while reading, so the order is fixed: bones, then slots,
 * which refer to bones, then skins and animations, which look up slots and bones in the data
 * filled so far. Problems are gathered in the ReadContext while reading goes on, so that one load
 * can report several. ThrowIfProblems at the end decides whether the result is handed out.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/anim/Detail/ContentReading.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"

namespace Engine::Skeletal {
namespace {

using Animation::Detail::CheckKeys;
using Animation::Detail::OpenObject;
using Animation::Detail::ReadList;
using Animation::Detail::ReadOptional;

// Callers pass a fresh LocalPose, so its initial values (offsets and rotation 0, scales 1) are the
// starting point for keys the document leaves out.
void ReadPose(const Json& value, LocalPose& pose, ReadContext& context) {
    ReadOptional(value, "x", pose.x, context);
    ReadOptional(value, "y", pose.y, context);
    ReadOptional(value, "rotation", pose.rotation, context);
    ReadOptional(value, "scaleX", pose.scaleX, context);
    ReadOptional(value, "scaleY", pose.scaleY, context);
}

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    // A linear search in which the first match wins; -1 means not found, and callers test for it
    // before using the index.
    auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

// Reads {"name": {...}, ...} in key order with read(name, value).
template <class Read>
void ReadNamed(const Json& document, const char* key, ReadContext& context, const Read& read) {
    auto found = document.find(key);
    // A missing section is allowed and reads as empty.
    if (found == document.end()) return;
    FieldScope scope(context, key);
    if (!found->is_object()) return Engine::Detail::ReportKind(context, "an object of named entries", *found);
    for (auto it = found->begin(); it != found->end(); ++it) {
        FieldScope entry(context, it.key());
        if (!it->is_object()) {
            Engine::Detail::ReportKind(context, "an object", *it);
            // Skips only the malformed entry, so the ones after it are still read and checked.
            continue;
        }
        read(it.key(), *it);
    }
}

// Reads single entries into values, using the data under construction for name lookups. It holds
// references, so the data and the context must outlive it.
class Reader {
public:
    Reader(SkeletonData& data, ReadContext& context) : _data(data), _context(context) {}

    BoneData ReadBone(const Json& value, const std::vector<BoneData>& earlier) {
        BoneData bone;
        if (!OpenObject(value, "bone", {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, _context)) return bone;
        ReadOptional(value, "name", bone.name, _context);
        // The list passed in holds only the bones before this one, so any match is a duplicate.
        if (bone.name.empty() || IndexByName(earlier, bone.name) >= 0) _context.Problem("a bone needs a name of its own");
        std::string parent;
        ReadOptional(value, "parent", parent, _context);
        if (!parent.empty()) {
            // Searching only earlier bones keeps every accepted parent index below the bone's own,
            // which rules out cycles and lets Skeleton update in one pass. With root and arm read,
            // a hand whose parent is "arm" gets 1; naming itself or a later bone gives -1 and a
            // problem.
            bone.parent = IndexByName(earlier, parent);
            if (bone.parent < 0) _context.Problem("parent \"" + parent + "\" is not a bone listed before");
        }
        ReadPose(value, bone.setup, _context);
        return bone;
    }

    SlotData ReadSlot(const Json& value, const std::vector<BoneData>& bones) {
        SlotData slot;
        if (!OpenObject(value, "slot", {"name", "bone", "attachment", "color"}, _context)) return slot;
        ReadOptional(value, "name", slot.name, _context);
        if (slot.name.empty()) _context.Problem("a slot needs a name");
        std::string bone;
        ReadOptional(value, "bone", bone, _context);
        // An unknown bone gives -1, raised to 0 so that the slot holds a non-negative index while
        // reading continues; the problem reported next marks the document as bad.
        slot.bone = std::max(0, IndexByName(bones, bone));
        if (IndexByName(bones, bone) < 0) _context.Problem("bone \"" + bone + "\" does not exist");
        ReadOptional(value, "attachment", slot.attachmentName, _context);
        ReadOptional(value, "color", slot.color, _context);
        return slot;
    }

    // {"slot": {"attachment": {"sprite": path, "x": ..}}}
    std::shared_ptr<const Skin> ReadSkin(const std::string& name, const Json& value) {
        auto skin = std::make_shared<Skin>(name);
        for (auto slot = value.begin(); slot != value.end(); ++slot) {
            FieldScope slotScope(_context, slot.key());
            // Skins store attachments by slot index, so the slots must have been read already.
            const int index = _data.FindSlot(slot.key());
            if (index < 0) _context.Problem("slot \"" + slot.key() + "\" does not exist");
            if (!slot->is_object()) {
                Engine::Detail::ReportKind(_context, "an object of attachments", *slot);
                continue;
            }
            for (auto entry = slot->begin(); entry != slot->end(); ++entry) {
                FieldScope entryScope(_context, entry.key());
                // Entries under an unknown slot are not read, as there is no index to store them
                // under.
                if (index >= 0) skin->SetAttachment(index, entry.key(), ReadAttachment(entry.key(), *entry));
            }
        }
        return skin;
    }

    SkeletonAnimationData ReadAnimation(const std::string& name, const Json& value) {
        SkeletonAnimationData animation;
        animation.name = name;
        CheckKeys(value, {"length", "bones"}, "animation", _context);
        ReadNamed(value, "bones", _context, [&](const std::string& boneName, const Json& curves) {
            BoneTimeline timeline;
            // The same placeholder as for slots: index 0 stands in for an unknown bone, together
            // with a reported problem.
            timeline.bone = std::max(0, _data.FindBone(boneName));
            if (_data.FindBone(boneName) < 0) _context.Problem("bone \"" + boneName + "\" does not exist");
            CheckKeys(curves, {"x", "y", "rotation", "scaleX", "scaleY"}, "bone curve", _context);
            ReadOptional(curves, "x", timeline.x, _context);
            ReadOptional(curves, "y", timeline.y, _context);
            ReadOptional(curves, "rotation", timeline.rotation, _context);
            ReadOptional(curves, "scaleX", timeline.scaleX, _context);
            ReadOptional(curves, "scaleY", timeline.scaleY, _context);
            for (const auto* curve : {&timeline.x, &timeline.y, &timeline.rotation, &timeline.scaleX, &timeline.scaleY}) {
                // The length grows to the latest final key of any curve: with x ending at 1.5 and
                // rotation at 2 it becomes 2. Curves without keys are passed over, because back()
                // on an empty list is undefined.
                if (!curve->keys().empty()) animation.length = std::max(animation.length, curve->keys().back().time);
            }
            animation.timelines.push_back(std::move(timeline));
        });
        // Read after the curves, so that a length given in the document replaces the derived one.
        // A longer value holds a loop past its last key, and a shorter one wraps it early.
        ReadOptional(value, "length", animation.length, _context);
        return animation;
    }

private:
    Attachment ReadAttachment(const std::string& name, const Json& value) {
        Attachment attachment;
        attachment.name = name;
        if (!OpenObject(value, "attachment", {"sprite", "x", "y", "rotation", "scaleX", "scaleY"}, _context)) return attachment;
        if (auto sprite = value.find("sprite"); sprite != value.end()) {
            // Adds the key to the path in the context, so a problem with the sprite is reported
            // under it.
            FieldScope scope(_context, "sprite");
            FieldTraits<Ref<Sprite>>::Read(*sprite, attachment.sprite, _context);
        }
        ReadPose(value, attachment.offset, _context);
        return attachment;
    }

    SkeletonData& _data;
    ReadContext& _context;
};

}  // namespace

std::unique_ptr<SkeletonData> SkeletonData::Load(const std::string& path, const std::filesystem::path& file) {
    return Read(Animation::Detail::ReadJsonFile(path, file), path);
}

std::unique_ptr<SkeletonData> SkeletonData::Read(const Json& document, const std::string& path) {
    auto data = std::make_unique<SkeletonData>();
    // The data is named after the file name without its folders, extension included.
    data->SetName(std::filesystem::path(path).filename().string());
    ReadContext context(path);
    context.SetObject("skeleton");
    CheckKeys(document, {"bones", "slots", "skins", "animations"}, "skeleton", context);
    Reader reader(*data, context);
    // Bones one by one: a parent must be among the bones read before.
    if (auto bones = document.find("bones"); bones != document.end()) {
        if (!bones->is_array()) {
            FieldScope scope(context, "bones");
            Engine::Detail::ReportKind(context, "an array", *bones);
        } else {
            for (std::size_t i = 0; i < bones->size(); ++i) {
                FieldScope scope(context, "bones[" + std::to_string(i) + "]");
                // The bone is read before push_back changes the list, so ReadBone sees exactly the
                // bones before it.
                data->_bones.push_back(reader.ReadBone((*bones)[i], data->_bones));
            }
        }
    }
    // Also catches a missing or malformed "bones" section, since both leave the list empty.
    if (data->_bones.empty()) context.Problem("a skeleton needs at least one bone");
    data->_slots = ReadList<SlotData>(document, "slots", context,
                                      [&](const Json& v, ReadContext&) { return reader.ReadSlot(v, data->_bones); });
    // Each skin is appended only once it is complete; from then on it is held as const and can be
    // shared with skeletons.
    ReadNamed(document, "skins", context,
              [&](const std::string& name, const Json& v) { data->_skins.push_back(reader.ReadSkin(name, v)); });
    ReadNamed(document, "animations", context,
              [&](const std::string& name, const Json& v) { data->_animations.push_back(reader.ReadAnimation(name, v)); });
    // Must stay ahead of the return: the placeholder indices above are acceptable only because a
    // document with problems is not handed out. On a throw the unique_ptr frees the partly filled
    // data.
    context.ThrowIfProblems();
    return data;
}

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(_bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(_slots, name); }

// Returns shared ownership, so a skeleton can go on wearing the skin independently of this list.
std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    auto found = std::find_if(_skins.begin(), _skins.end(), [&](const auto& skin) { return skin->name() == name; });
    return found != _skins.end() ? *found : nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    auto found = std::find_if(_animations.begin(), _animations.end(), [&](const auto& a) { return a.name == name; });
    // Points into the data's own vector, so the result is valid only while the data lives and its
    // animation list is unchanged.
    return found != _animations.end() ? &*found : nullptr;
}

}  // namespace Engine::Skeletal
