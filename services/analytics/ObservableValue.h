#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Analytics {

// What readers of an observable value may do: read it and follow its assignments.
template <class T>
class IReadOnlyObservableValue {
public:
    using Observer = std::function<void(const T&)>;

    virtual ~IReadOnlyObservableValue() = default;
    virtual const T& Value() const = 0;
    // Hands the held value to `observer` at once, then every value assigned later. Returns the
    // handle that Unsubscribe takes.
    virtual std::size_t Subscribe(Observer observer) = 0;
    virtual void Unsubscribe(std::size_t handle) = 0;
};

// A held value whose every assignment notifies, also of a value equal to the held one. Changing
// the held value in place (Mutable) tells nobody. Main thread.
template <class T>
class ObservableValue final : public IReadOnlyObservableValue<T> {
public:
    using typename IReadOnlyObservableValue<T>::Observer;

    explicit ObservableValue(T value = {}) : _value(std::move(value)) {}

    const T& Value() const override { return _value; }
    T& Mutable() { return _value; }

    void Assign(T value) {
        _value = std::move(value);
        // Copied: an observer may subscribe or unsubscribe while being told.
        const auto observers = _observers;
        for (const auto& [handle, observer] : observers) observer(_value);
    }

    std::size_t Subscribe(Observer observer) override {
        observer(_value);
        _observers.emplace_back(++_lastHandle, std::move(observer));
        return _lastHandle;
    }

    void Unsubscribe(std::size_t handle) override {
        std::erase_if(_observers, [handle](const auto& entry) { return entry.first == handle; });
    }

private:
    T _value;
    std::vector<std::pair<std::size_t, Observer>> _observers;
    std::size_t _lastHandle = 0;
};

}  // namespace Analytics
