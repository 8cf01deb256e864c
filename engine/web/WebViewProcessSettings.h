#pragma once

#include <string>

namespace Engine::Web {

// How much the web-view backend itself writes to the log; Verbose is its most detailed level.
enum class WebViewLogLevel { Verbose, Debug, Info, Warning, Error };

// Settings shared by every web view of a world. Backends apply what their platform can honour;
// settings a backend reads when it creates a view reach only views created afterwards.
struct WebViewProcessSettings {
    // Lets a developer inspect and debug the pages' contents.
    bool webContentsDebugging = false;
    WebViewLogLevel logLevel = WebViewLogLevel::Warning;
    // Media in pages may start playing without a user gesture.
    bool allowAutoPlay = false;
    // Media in pages play inside the page instead of full screen.
    bool allowInlinePlay = false;
    // Navigations to "<messageScheme>:..." are page messages, never followed. Lower case.
    std::string messageScheme = "curova";
};

}  // namespace Engine::Web
