#pragma once

namespace TaskBasedGameplayFramework::CoreModule {

// What a task action, a purpose check and a visualization receive: each receiver asks it for the
// view it needs (an identifier, a collection of them, a component).
class ITaskPurposeData {
public:
    virtual ~ITaskPurposeData() = default;

    // This object itself viewed as T (a class or an interface). Throws std::bad_cast when it is
    // not a T: a carrier never converts or wraps.
    template <class T>
    T& GetData() {
        return dynamic_cast<T&>(*this);
    }
};

}  // namespace TaskBasedGameplayFramework::CoreModule
