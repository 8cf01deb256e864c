#pragma once

#include "framework/registry/Detail/FailureWithInner.h"

namespace Quen::SimpleIoC::Exceptions {

// Dependences that need each other. The registry itself never raises it.
class CircularDependencyException : public Detail::FailureWithInner {
public:
    using FailureWithInner::FailureWithInner;
};

}  // namespace Quen::SimpleIoC::Exceptions
