#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

// A field that holds either a reference to an object implementing T (a component, an asset) or
// an inline polymorphic record implementing T, the way content chooses; see
// docs/content-format.md. The record is shared: copies of the value reach the same record, and
// keep it alive, so the value can stand as the identity of what it holds (a key of a cache) as
// long as it lives. A reference reads as none once its target is destroyed.
template <class T>
class RefOrRecord {
public:
    RefOrRecord() = default;
    RefOrRecord(std::nullptr_t) {}
    RefOrRecord(Ref<T> reference) : _reference(std::move(reference)) {}
    RefOrRecord(T* target) : _reference(target) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefOrRecord(std::shared_ptr<U> record)
        : _record(std::move(record)) {}

    // The record, or the live target of the reference; null when there is neither. Valid during
    // the current call only, like Ref::Get.
    T* Get() const { return _record ? _record.get() : _reference.Get(); }
    T* operator->() const {
        T* target = Get();
        assert(target != nullptr && "dereferencing an empty RefOrRecord: test it first");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool HoldsRecord() const { return static_cast<bool>(_record); }
    const Ref<T>& reference() const { return _reference; }
    const std::shared_ptr<T>& record() const { return _record; }

    // Equal when both hold the same record object, or reach the same live target (so a
    // destroyed target equals none).
    friend bool operator==(const RefOrRecord& a, const RefOrRecord& b) {
        if (a._record || b._record) return a._record == b._record;
        return a._reference == b._reference;
    }

private:
    Ref<T> _reference;
    std::shared_ptr<T> _record;
};

}  // namespace Engine
