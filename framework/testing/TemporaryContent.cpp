/*
 * Swaps the content root for a temporary folder and back. The old root is read in the initializer,
 * before the body replaces it, and the destructor restores it before _folder is destroyed.
 */
#include "framework/testing/TemporaryContent.h"

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"

namespace Framework::Testing {

TemporaryContent::TemporaryContent() : _previousRoot(Engine::Assets::ContentRoot()) {
    Engine::Assets::SetContentRoot(_folder.path());
}

TemporaryContent::~TemporaryContent() {
    Engine::Assets::SetContentRoot(_previousRoot);
}

void TemporaryContent::Write(const std::string& path, const std::string& text) const {
    Engine::FileSystem::WriteAtomically(_folder / path, text);
}

}  // namespace Framework::Testing
