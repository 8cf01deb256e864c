/*
 * Keeps attachments in a map keyed by slot index and name, where the last write wins.
 */
#include "engine/skeleton/Skin.h"

namespace Engine::Skeletal {

void Skin::SetAttachment(int slot, const std::string& name, Attachment attachment) {
    _attachments[{slot, name}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slot, const std::string& name) const {
    auto found = _attachments.find({slot, name});
    return found != _attachments.end() ? &found->second : nullptr;
}

void Skin::AddSkin(const Skin& other) {
    // Assigning through the index overwrites an existing key, which insert would keep.
    for (const auto& [key, attachment] : other._attachments) _attachments[key] = attachment;
}

}  // namespace Engine::Skeletal
