#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/data/TypeRegistry.h"
#include "framework/signals/ABaseSignal.h"
#include "framework/signals/BaseChannel.h"

namespace Quen::SimpleIoC::Modules::Signals {

// Registers a channel class under its qualified name ("Namespace.Channel"): the name becomes its
// Hash and the bridges find it by that name. Only registered classes resolve from scene data.
template <class C>
void RegisterChannel(Engine::TypeRegistry& registry, std::string name) {
    static_assert(std::is_base_of_v<BaseChannel, C>, "RegisterChannel<C>: C must derive from BaseChannel");
    registry.Register<C>(std::move(name), [](Engine::TypeBuilder<C>& t) { t.template Base<BaseChannel>(); });
}

// Registers a signal class under its qualified name ("Namespace.Channel+Signal").
template <class S>
void RegisterSignal(Engine::TypeRegistry& registry, std::string name) {
    static_assert(std::is_base_of_v<ABaseSignal, S>, "RegisterSignal<S>: S must derive from an ASignal<...>");
    registry.Register<S>(std::move(name), [](Engine::TypeBuilder<S>& t) { t.template Base<ABaseSignal>(); });
}

// Registers a channel class and its signal classes, writing each name once: the channel under
// `channelName` and each signal under the channel's name, "+" and the signal's short name.
//     ChannelRegistration<TrayChannel>(registry, "Curova.Tray.TrayChannel")
//         .Signal<TrayChannel::ShowTraySignal>("ShowTraySignal")
//         .Signal<TrayChannel::HideTraySignal>("HideTraySignal");
template <class C>
class ChannelRegistration {
public:
    ChannelRegistration(Engine::TypeRegistry& registry, std::string channelName)
        : _registry(registry), _channelName(std::move(channelName)) {
        RegisterChannel<C>(_registry, _channelName);
    }

    template <class S>
    ChannelRegistration& Signal(std::string_view signalName) {
        RegisterSignal<S>(_registry, _channelName + "+" + std::string(signalName));
        return *this;
    }

private:
    Engine::TypeRegistry& _registry;
    std::string _channelName;
};

// Registers the bridge components "SimpleIoC.Modules.Signals.SignalToInspectorEvent" and
// "SimpleIoC.Modules.Signals.InspectorEventToSignal".
void RegisterSignalsTypes(Engine::TypeRegistry& registry);

}  // namespace Quen::SimpleIoC::Modules::Signals
