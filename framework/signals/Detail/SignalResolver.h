#pragma once

#include <memory>
#include <string>

#include "framework/signals/BaseChannel.h"

namespace Engine {
class Object;
}

namespace Quen::SimpleIoC::Modules::Signals::Detail {

// Name resolution shared by the bridge components. Names resolve only against the classes
// registered with RegisterChannel / RegisterSignal; a name that does not resolve is logged with
// `tag` and the component as context, and yields null.
class SignalResolver {
public:
    // A new instance of the channel class named `channelDesc`.
    static std::unique_ptr<BaseChannel> CreateChannel(const std::string& channelDesc, const char* tag,
                                                      const Engine::Object& context);

    // The signal named `signalDesc` fetched through `channel`, as S (the base its argument kind
    // implies). Null when the channel is missing, the name is not a signal class, or the signal
    // is of another kind.
    template <class S>
    static S* FindSignal(BaseChannel* channel, const std::string& signalDesc, const char* tag,
                         const Engine::Object& context) {
        ISignal* signal = FindAnySignal(channel, signalDesc, tag, context);
        if (signal == nullptr) return nullptr;
        auto* typed = dynamic_cast<S*>(signal);
        if (typed == nullptr) LogWrongKind(signalDesc, tag, context);
        return typed;
    }

private:
    static ISignal* FindAnySignal(BaseChannel* channel, const std::string& signalDesc, const char* tag,
                                  const Engine::Object& context);
    static void LogWrongKind(const std::string& signalDesc, const char* tag, const Engine::Object& context);
};

// The channel instance of a bridge component, made on first use (its Awake, or an earlier
// dispatch) from the channel class name and kept.
class LazyChannel {
public:
    BaseChannel* Get(const std::string& channelDesc, const char* tag, const Engine::Object& context) {
        if (!_resolved) {
            _channel = SignalResolver::CreateChannel(channelDesc, tag, context);
            _resolved = true;
        }
        return _channel.get();
    }

private:
    std::unique_ptr<BaseChannel> _channel;
    bool _resolved = false;
};

}  // namespace Quen::SimpleIoC::Modules::Signals::Detail
