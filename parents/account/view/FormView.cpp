/*
 * Shows and hides a form by switching its whole object on or off; the optional back button calls
 * Hide, which content can also reach by name.
 */
#include "parents/account/view/FormView.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Monetization::Account::View {

void FormView::Reflect(Engine::TypeBuilder<FormView>& t) {
    t.Field("BackButton", &FormView::BackButton).Method("Show", &FormView::Show).Method("Hide", &FormView::Hide);
}

void FormView::Show() { gameObject().SetActive(true); }

void FormView::Hide() { gameObject().SetActive(false); }

void FormView::Awake() {
    if (BackButton) BackButton->onClick().AddListener(this, &FormView::Hide);
}

void FormView::OnDestroy() {
    // Names the same object and method as Awake, so only this form's listener is removed.
    if (BackButton) BackButton->onClick().RemoveListener(this, &FormView::Hide);
}

}  // namespace Monetization::Account::View
