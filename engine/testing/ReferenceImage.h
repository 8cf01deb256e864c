#pragma once

#include <filesystem>

#include <gtest/gtest.h>

namespace Engine::Testing {

// Whether the PNG at `actual` matches the committed reference PNG `reference` within
// ImageDifference's tolerance, both `width` by `height`. With CUROVA_UPDATE_REFERENCE=1 the
// reference is written from `actual` first (after a deliberate change of the look). The failure
// message names both files and the difference.
::testing::AssertionResult MatchesReferenceImage(const std::filesystem::path& actual,
                                                 const std::filesystem::path& reference, int width, int height);

}  // namespace Engine::Testing
