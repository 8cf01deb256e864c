/*
 * Logs each notification a scroll sends to an item, passing itself to the log call. The one value
 * kept between calls is the id, which OnCenterPosition prints.
 */
#include "utils/scroll/ContentView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace Scroll {

void ContentView::Reflect(Engine::TypeBuilder<ContentView>& t) {
    t.Base<Interfaces::IContentView>().Field("_objectIdentifier", &ContentView::_objectIdentifier);
}

void ContentView::SetIdOfObject(int id) {
    _objectIdentifier = id;
    Engine::Log::Info("Set scroll object id " + std::to_string(id), this);
}

void ContentView::OnStartScroll() {
    Engine::Log::Info("Start Scroll Move", this);
}

void ContentView::OnEndScroll() {
    Engine::Log::Info("End Scroll Move", this);
}

void ContentView::OnCenterPosition() {
    // Until SetIdOfObject runs, this is the id set in content, or 0 by default.
    Engine::Log::Info("ContentView with id " + std::to_string(_objectIdentifier) + ", on center of scroll",
                      this);
}

void ContentView::SubscribeToTap(Interfaces::ScrollToTargetCallback) {
    // Logged when the callback is handed over, not when a tap happens.
    Engine::Log::Info("On Tap", this);
}

}  // namespace Scroll
