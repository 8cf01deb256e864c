#include "engine/web/webkit/WebKitBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace Engine::Web::WebKit {
namespace {

// The pages themselves run in services_web_e2e, under a virtual display.
TEST(WebKitBackend, WithoutADisplayThereIsNoBackendAndTheLogSaysWhy) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Testing::TempFolder folder;
    Testing::LogCapture log;
    EXPECT_EQ(WebKitBackend::Create({folder / "data", folder / "cache", {}}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "[WebView] No display for web views"), 1);
}

}  // namespace
}  // namespace Engine::Web::WebKit
