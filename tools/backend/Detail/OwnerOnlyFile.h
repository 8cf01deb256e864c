#pragma once

#include <filesystem>
#include <string_view>

namespace Backend::Detail {

// Replaces `file` atomically with `bytes`, readable and writable by the owner only (0600): a
// temporary file made with those rights beside it, flushed to disk, renamed over the target.
// Throws std::runtime_error naming the file on failure.
void WriteOwnerOnly(const std::filesystem::path& file, std::string_view bytes);

// Creates `folder` (and its parents) when missing and sets it to 0700. Throws
// std::runtime_error when it cannot.
void MakeOwnerOnlyFolder(const std::filesystem::path& folder);

}  // namespace Backend::Detail
