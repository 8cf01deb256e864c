/*
 * Takes a signal's Hash from its most derived class through typeid, and keeps it in the object.
 */
#include "framework/signals/ABaseSignal.h"

#include <typeinfo>

#include "framework/signals/Detail/RegisteredName.h"

namespace Quen::SimpleIoC::Modules::Signals {

const std::string& ABaseSignal::Hash() const {
    return Detail::CachedName(_hash, typeid(*this));
}

}  // namespace Quen::SimpleIoC::Modules::Signals
