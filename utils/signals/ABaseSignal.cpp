/*
 * Names a signal by its dynamic type, worked out once and kept in `_hash`.
 */
#include "utils/signals/ABaseSignal.h"

#include <typeinfo>

#include "utils/extensions/SystemTypeExtension.h"

namespace Utils {

const std::string& ABaseSignal::Hash() {
    if (_hash.empty()) _hash = Extensions::SystemTypeExtension::GetFullName(typeid(*this));
    return _hash;
}

}  // namespace Utils
