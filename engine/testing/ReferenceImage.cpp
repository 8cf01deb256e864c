/*
 * Compares a rendered picture file with a stored reference and explains any mismatch in a gtest
 * result. Both files are decoded, checked against the expected size, then compared pixel by pixel
 * within a tolerance. An environment variable first overwrites the reference with the actual
 * picture.
 */
#include "engine/testing/ReferenceImage.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ImageDifference.h"
#include "engine/render/Texture2D.h"

namespace Engine::Testing {
namespace {

// An unreadable file gives null, and the decoder's error text is dropped, so the caller reports
// only which picture is lacking.
std::unique_ptr<Texture2D> ReadPicture(const std::filesystem::path& file) {
    const auto bytes = FileSystem::ReadBytes(file);
    if (!bytes) return nullptr;
    std::string error;
    return ImageConversion::Decode(*bytes, error);
}

}  // namespace

::testing::AssertionResult MatchesReferenceImage(const std::filesystem::path& actual,
                                                 const std::filesystem::path& reference, int width, int height) {
    // Only the exact value "1" updates. The comparison still runs afterwards, so a new reference
    // must also decode and have the expected size. A missing actual picture makes copy_file throw.
    if (const char* update = std::getenv("CUROVA_UPDATE_REFERENCE"); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(reference.parent_path());
        std::filesystem::copy_file(actual, reference, std::filesystem::copy_options::overwrite_existing);
    }
    const auto drawn = ReadPicture(actual);
    const auto expected = ReadPicture(reference);
    if (drawn == nullptr) return ::testing::AssertionFailure() << "no picture at " << actual;
    if (expected == nullptr) {
        return ::testing::AssertionFailure() << "no reference " << reference << " (CUROVA_UPDATE_REFERENCE=1 writes it)";
    }
    // Checked before the raw data is compared, so both buffers describe pictures of the same
    // dimensions.
    if (expected->width() != width || expected->height() != height || drawn->width() != width ||
        drawn->height() != height) {
        return ::testing::AssertionFailure() << "pictures are not " << width << " by " << height << ": " << actual << ", "
                                             << reference;
    }
    const auto difference = ImageDifference::Between(drawn->GetRawTextureData(), expected->GetRawTextureData());
    if (difference.IsWithinTolerance()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference.differingPixels << " pixels far from " << reference
                                         << ", mean difference " << difference.meanDifference << "; this frame is at "
                                         << actual;
}

}  // namespace Engine::Testing
