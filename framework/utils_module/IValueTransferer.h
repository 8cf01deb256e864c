#pragma once

namespace Quen::CoreFramework::UtilsModule::Transferers {

// Converts a value, such as a pointer's screen position into a world position.
template <class TIn, class TOut>
class IValueTransferer {
public:
    virtual ~IValueTransferer() = default;
    virtual TOut Transfer(TIn valueToTransfer) = 0;
};

}  // namespace Quen::CoreFramework::UtilsModule::Transferers
