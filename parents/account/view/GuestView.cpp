/*
 * Maps the guest view's two buttons to the field names used in content; the class has no behaviour
 * of its own.
 */
#include "parents/account/view/GuestView.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Monetization::Account::View {

void GuestView::Reflect(Engine::TypeBuilder<GuestView>& t) {
    t.Field("CreateAccountButton", &GuestView::CreateAccountButton).Field("LogInButton", &GuestView::LogInButton);
}

}  // namespace Monetization::Account::View
