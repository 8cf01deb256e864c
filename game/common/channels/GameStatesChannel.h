/*
 * Groups five signals for the course of a game, from start and restart to finish, return and next.
 * None carries data, so the signal's type is the whole message.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::Messaging {

class GameStatesChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct StartedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct RestartedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct FinishedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ReturnSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct NextSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::Messaging
