/*
 * Maps a tab button's type, button and label to content names, so a prefab decides which tab it
 * stands for.
 */
#include "parents/account/view/TabButtonView.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Monetization::Account::View {

void TabButtonView::Reflect(Engine::TypeBuilder<TabButtonView>& t) {
    t.Field("Type", &TabButtonView::Type).Field("Button", &TabButtonView::Button).Field("Text", &TabButtonView::Text);
}

}  // namespace Monetization::Account::View
