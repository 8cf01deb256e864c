/*
 * Declares the interface for making a TResult from a single argument.
 */
#pragma once

namespace CoreFramework::SpawnerModule {

template <class TResult, class TArgument>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual TResult Create(TArgument argument) = 0;
};

}  // namespace CoreFramework::SpawnerModule
