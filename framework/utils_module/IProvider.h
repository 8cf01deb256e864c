/*
 * An interface for handing out a T on request; callers need not know its source.
 */
#pragma once

namespace Quen::CoreFramework::UtilsModule::Providers {

template <class T>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual T Get() = 0;
};

}  // namespace Quen::CoreFramework::UtilsModule::Providers
