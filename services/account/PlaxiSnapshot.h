#pragma once

#include <functional>

namespace Runtime::User {

// The placement page's data snapshot (sign-in token, device id, account id), which the account
// asks to be sent again after every sign-in. The web placement service lives in a library above
// the account: it sets itself as the sender while it lives and clears the sender when it goes.
// Without a sender, Send does nothing. Main thread.
class PlaxiSnapshot {
public:
    using Sender = std::function<void()>;

    // An empty sender clears it.
    static void SetSender(Sender sender);
    // Calls the sender when there is one; what it throws reaches the caller.
    static void Send();
};

}  // namespace Runtime::User
