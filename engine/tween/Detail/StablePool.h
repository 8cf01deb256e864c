#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Tween::Detail {

// Slots of T addressed by index, in blocks that never move, so a reference stays valid while
// callbacks create more slots. Released slots are reused first; T is kept (with the capacity of
// its vectors), so a steady state allocates nothing.
template <class T>
class StablePool {
public:
    static constexpr std::uint32_t kBlockSize = 256;

    // A free slot's index. The slot holds what the last release left: reset it before use.
    std::uint32_t Acquire() {
        if (!_free.empty()) {
            const std::uint32_t index = _free.back();
            _free.pop_back();
            return index;
        }
        if (_size == _blocks.size() * kBlockSize) _blocks.push_back(std::make_unique<T[]>(kBlockSize));
        return _size++;
    }
    void Release(std::uint32_t index) { _free.push_back(index); }

    T& operator[](std::uint32_t index) { return _blocks[index / kBlockSize][index % kBlockSize]; }
    const T& operator[](std::uint32_t index) const { return _blocks[index / kBlockSize][index % kBlockSize]; }
    // Number of slots ever acquired (free ones included): valid indices are below it.
    std::uint32_t size() const { return _size; }

private:
    std::vector<std::unique_ptr<T[]>> _blocks;
    std::vector<std::uint32_t> _free;
    std::uint32_t _size = 0;
};

}  // namespace Engine::Tween::Detail
