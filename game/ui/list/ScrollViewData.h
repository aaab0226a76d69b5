#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace game {

/// The items of a ScrollView; every change tells the view, which shows it at once.
template <class T>
class ScrollViewData {
public:
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const std::vector<T>& items() const { return items_; }

    void ResetItems(std::vector<T> items) {
        items_ = std::move(items);
        Changed();
    }
    void Add(T item) {
        items_.push_back(std::move(item));
        Changed();
    }
    /// False (nothing changes) when `index` is past the end.
    bool Insert(std::size_t index, T item) {
        if (index > items_.size()) return false;
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        Changed();
        return true;
    }
    /// False (nothing changes) when there is no item `index`.
    bool RemoveAt(std::size_t index) {
        if (index >= items_.size()) return false;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        Changed();
        return true;
    }
    /// False (nothing changes) when there is no item `index`.
    bool Set(std::size_t index, T item) {
        if (index >= items_.size()) return false;
        items_[index] = std::move(item);
        Changed();
        return true;
    }
    void Clear() {
        items_.clear();
        Changed();
    }

    /// Told after every change.
    std::function<void()> onChanged;

private:
    void Changed() {
        if (onChanged) onChanged();
    }

    std::vector<T> items_;
};

}  // namespace game
