#pragma once
// A first-in, first-out queue in one growing array, so that a steady flow of pushes and pops allocates
// nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace lf {

template <typename T>
class RingQueue {
public:
    bool Empty() const { return _count == 0; }
    size_t Size() const { return _count; }

    void Push(T value) {
        if (_count == _items.size()) Grow();
        _items[(_head + _count) % _items.size()] = std::move(value);
        ++_count;
    }

    T Pop() {
        T value = std::move(_items[_head]);
        _items[_head] = T();
        _head = (_head + 1) % _items.size();
        --_count;
        return value;
    }

    void Clear() {
        while (!Empty()) Pop();
        _head = 0;
    }

private:
    void Grow() {
        std::vector<T> grown(std::max<size_t>(16, _items.size() * 2));
        for (size_t i = 0; i < _count; ++i) grown[i] = std::move(_items[(_head + i) % _items.size()]);
        _items = std::move(grown);
        _head = 0;
    }

    std::vector<T> _items;
    size_t _head = 0, _count = 0;
};

}  // namespace lf
