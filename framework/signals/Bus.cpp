/*
 * Holds the channel table as a function-local static, built on first call.
 */
#include "framework/signals/Bus.h"

namespace Quen::SimpleIoC::Modules::Signals {

ChannelsHub& Bus::channels() {
    static ChannelsHub hub;
    return hub;
}

}  // namespace Quen::SimpleIoC::Modules::Signals
