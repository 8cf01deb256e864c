/*
 * Turns the class names held in scene data into channels and signals through the type registry.
 * Both paths use FindClass, which wants a registered name and the right base, so a signal's name
 * given for a channel fails just as an unknown one does. A channel is made new for its caller,
 * while a signal is asked of that channel and then narrowed to the wanted kind by FindSignal in
 * the header.
 */
#include "framework/signals/Detail/SignalResolver.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace Quen::SimpleIoC::Modules::Signals::Detail {
namespace {

const Engine::TypeInfo* FindClass(const std::string& name, std::type_index base) {
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    const Engine::TypeInfo* info = registry.Find(name);
    return info != nullptr && registry.IsA(*info, base) ? info : nullptr;
}

void LogProblem(const char* tag, const std::string& text, const Engine::Object& context) {
    Engine::Log::Error(std::string("[") + tag + "] " + text, &context);
}

}  // namespace

std::unique_ptr<BaseChannel> SignalResolver::CreateChannel(const std::string& channelDesc, const char* tag,
                                                           const Engine::Object& context) {
    const Engine::TypeInfo* info = FindClass(channelDesc, typeid(BaseChannel));
    if (info == nullptr) {
        LogProblem(tag, "\"" + channelDesc + "\" is not a registered channel class", context);
        return nullptr;
    }
    return Engine::TypeRegistry::Instance().Create<BaseChannel>(*info);
}

ISignal* SignalResolver::FindAnySignal(BaseChannel* channel, const std::string& signalDesc, const char* tag,
                                       const Engine::Object& context) {
    // CreateChannel has already logged a channel name that does not resolve, so this return adds
    // no second error.
    if (channel == nullptr) return nullptr;
    const Engine::TypeInfo* info = FindClass(signalDesc, typeid(ABaseSignal));
    if (info == nullptr) {
        LogProblem(tag, "\"" + signalDesc + "\" is not a registered signal class", context);
        return nullptr;
    }
    return channel->GetSignal(*info);
}

void SignalResolver::LogWrongKind(const std::string& signalDesc, const char* tag,
                                  const Engine::Object& context) {
    LogProblem(tag, "\"" + signalDesc + "\" does not carry the argument kind asked for", context);
}

}  // namespace Quen::SimpleIoC::Modules::Signals::Detail
