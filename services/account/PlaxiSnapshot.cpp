#include "services/account/PlaxiSnapshot.h"

#include <utility>

namespace Runtime::User {
namespace {

PlaxiSnapshot::Sender& CurrentSender() {
    static PlaxiSnapshot::Sender sender;
    return sender;
}

}  // namespace

void PlaxiSnapshot::SetSender(Sender sender) {
    CurrentSender() = std::move(sender);
}

void PlaxiSnapshot::Send() {
    const Sender sender = CurrentSender();  // a sender may clear itself while it runs
    if (sender) sender();
}

}  // namespace Runtime::User
