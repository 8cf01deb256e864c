#pragma once

#include <memory>

namespace Utils::Encoding::Detail {

// A heap-held value with value semantics: copying copies the pointee. Keeps large alternatives
// out of the value tree's inline storage.
template <class T>
class Box {
public:
    explicit Box(T value) : _value(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : _value(other._value ? std::make_unique<T>(*other._value) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) _value = other._value ? std::make_unique<T>(*other._value) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;

    const T& operator*() const { return *_value; }
    T& operator*() { return *_value; }
    bool operator==(const Box& other) const { return *_value == *other._value; }

private:
    std::unique_ptr<T> _value;
};

}  // namespace Utils::Encoding::Detail
