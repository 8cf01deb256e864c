#pragma once

#include "framework/registry/Detail/FailureWithInner.h"

namespace Quen::SimpleIoC::Exceptions {

// A callback waiting for a dependence failed; `inner` is what it threw.
class InjectCallbackException : public Detail::FailureWithInner {
public:
    using FailureWithInner::FailureWithInner;
};

}  // namespace Quen::SimpleIoC::Exceptions
