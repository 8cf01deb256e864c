/*
 * Takes a channel's Hash from its most derived class, and holds the one signal table that channels
 * share.
 */
#include "framework/signals/BaseChannel.h"

#include <typeinfo>

#include "framework/signals/Detail/RegisteredName.h"

namespace Quen::SimpleIoC::Modules::Signals {

const std::string& BaseChannel::Hash() const {
    return Detail::CachedName(_hash, typeid(*this));
}

SignalsHub& BaseChannel::signals() {
    static SignalsHub hub;
    return hub;
}

}  // namespace Quen::SimpleIoC::Modules::Signals
