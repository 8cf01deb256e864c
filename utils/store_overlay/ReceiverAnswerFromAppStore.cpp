/*
 * Exposes the three report methods by name, so a sender that knows only a method name and a text
 * can reach the delegates behind them.
 */
#include "utils/store_overlay/ReceiverAnswerFromAppStore.h"

#include "engine/data/TypeBuilder.h"

namespace Utils::NativeStore {

void ReceiverAnswerFromAppStore::Reflect(Engine::TypeBuilder<ReceiverAnswerFromAppStore>& t) {
    t.Method("AppStoreClosed", &ReceiverAnswerFromAppStore::AppStoreClosed)
        .Method("SkShowStart", &ReceiverAnswerFromAppStore::SkShowStart)
        .Method("SkDismissFinish", &ReceiverAnswerFromAppStore::SkDismissFinish);
}

}  // namespace Utils::NativeStore
