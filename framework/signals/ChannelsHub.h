#pragma once

#include <string_view>

#include "framework/signals/BaseChannel.h"
#include "framework/signals/Detail/InstanceTable.h"

namespace Quen::SimpleIoC::Modules::Signals {

// The table from channel class to its one instance. Main thread only.
class ChannelsHub {
public:
    ChannelsHub() : _channels("Channel", 10) {}

    template <class C>
    C& Get() {
        return _channels.Get<C>();
    }
    // A second Bind of a class logs "Channel already registered for type ..." and returns the
    // instance already there.
    template <class C>
    C& Bind() {
        return _channels.Bind<C>();
    }
    // Null when `type` is not a channel class.
    IChannel* Bind(const Engine::TypeInfo& type) { return _channels.Bind(type); }

    // The first channel created whose Hash is `hash`, or null.
    IChannel* GetChannelByHash(std::string_view hash) const { return _channels.FindByHash(hash); }

private:
    Detail::InstanceTable<BaseChannel> _channels;
};

}  // namespace Quen::SimpleIoC::Modules::Signals
