#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/LocalPose.h"

namespace Engine::Skeletal {

// What a slot shows: a sprite placed by an offset from the slot's bone.
struct Attachment {
    std::string name;
    Ref<Sprite> sprite;
    LocalPose offset;
};

// A named set of attachments, each under a slot index and an attachment name. Skins of a skeleton
// file are shared by every skeleton using it; skins made at run time (Combine) belong to their maker.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    // Replaces what the skin had under (slot, name).
    void SetAttachment(int slot, const std::string& name, Attachment attachment);
    // Null when the skin has nothing under (slot, name). Valid until the skin changes.
    const Attachment* GetAttachment(int slot, const std::string& name) const;
    // Copies every attachment of `other` in, replacing those under the same keys.
    void AddSkin(const Skin& other);
    const std::map<std::pair<int, std::string>, Attachment>& attachments() const { return _attachments; }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, Attachment> _attachments;
};

}  // namespace Engine::Skeletal
