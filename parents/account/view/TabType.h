#pragma once

namespace Monetization::Account::View {

// The two tabs of the parents' area screen.
enum class TabType { Main = 0, Account };

}  // namespace Monetization::Account::View
