/*
 * Holds the one SignalHub behind Signals, constructed when hub() first runs.
 */
#include "utils/signals/Signals.h"

namespace Utils {

SignalHub& Signals::hub() {
    static SignalHub instance;
    return instance;
}

}  // namespace Utils
