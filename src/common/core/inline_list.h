#pragma once
// A list whose first N elements lie inside the record that holds it: a list of one (a product's
// sale hours, its one price schedule, the one window of a day, the one size price of a window)
// costs no allocation of its own; a longer one moves to the heap as std::vector would.
//
// It answers to the calls of std::vector that records and their readers make (begin/end, size,
// empty, data, [], at, front/back, reserve, push_back, emplace_back, clear, shrink_to_fit, comparison)
// and is made from an initializer list or a std::vector, so code that fills or walks the list
// does not change; the record codec and the stored forms read and write it as a list. Its
// elements are contiguous, so it is a std::span's range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace pos {

template <class T, std::size_t N = 1>
class InlineList {
    static_assert(N >= 1, "at least one element lies inline");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() noexcept {}
    InlineList(std::initializer_list<T> items) {
        reserve(items.size());
        for (const T& e : items) emplace_back(e);
    }
    InlineList(const std::vector<T>& items) {  // NOLINT: a list is one either way
        reserve(items.size());
        for (const T& e : items) emplace_back(e);
    }
    InlineList(std::vector<T>&& items) {  // NOLINT
        reserve(items.size());
        for (T& e : items) emplace_back(std::move(e));
    }
    InlineList(const InlineList& o) {
        reserve(o.size_);
        for (const T& e : o) emplace_back(e);
    }
    InlineList(InlineList&& o) noexcept(std::is_nothrow_move_constructible_v<T>) { take(o); }
    ~InlineList() { release(); }

    InlineList& operator=(const InlineList& o) {
        if (this != &o) {
            InlineList copy(o);
            release();
            take(copy);
        }
        return *this;
    }
    InlineList& operator=(InlineList&& o) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &o) {
            release();
            take(o);
        }
        return *this;
    }

    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }
    iterator begin() noexcept { return data_; }
    iterator end() noexcept { return data_ + size_; }
    const_iterator begin() const noexcept { return data_; }
    const_iterator end() const noexcept { return data_ + size_; }
    const_iterator cbegin() const noexcept { return data_; }
    const_iterator cend() const noexcept { return data_ + size_; }
    size_type size() const noexcept { return size_; }
    size_type capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return size_ == 0; }
    T& operator[](size_type i) { return data_[i]; }
    const T& operator[](size_type i) const { return data_[i]; }
    T& at(size_type i) { return data_[checked(i)]; }
    const T& at(size_type i) const { return data_[checked(i)]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void reserve(size_type n) {
        if (n > capacity_) moveTo(n);
    }
    template <class... A>
    T& emplace_back(A&&... args) {
        if (size_ == capacity_) moveTo(std::max<size_type>(2 * capacity_, size_ + 1));
        T* at = ::new (static_cast<void*>(data_ + size_)) T(std::forward<A>(args)...);
        ++size_;
        return *at;
    }
    void push_back(const T& v) { emplace_back(v); }
    void push_back(T&& v) { emplace_back(std::move(v)); }
    void clear() noexcept {
        std::destroy(data_, data_ + size_);
        size_ = 0;
    }
    // Gives back the room a list grew into: back inside when it fits there.
    void shrink_to_fit() {
        if (isInline() || size_ == capacity_) return;
        moveTo(size_);
    }

    friend bool operator==(const InlineList& a, const InlineList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InlineList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    size_type checked(size_type i) const {
        if (i >= size_) throw std::out_of_range("InlineList::at");
        return i;
    }
    T* inlineData() noexcept { return std::launder(reinterpret_cast<T*>(storage_)); }
    bool isInline() const noexcept { return data_ == reinterpret_cast<const T*>(storage_); }

    // The elements moved to room for `n` (inside when n fits there).
    void moveTo(size_type n) {
        T* to = n <= N ? inlineData() : std::allocator<T>().allocate(n);
        if (to == data_) return;
        std::uninitialized_move(data_, data_ + size_, to);
        std::destroy(data_, data_ + size_);
        if (!isInline()) std::allocator<T>().deallocate(data_, capacity_);
        data_ = to;
        capacity_ = std::uint32_t(n <= N ? N : n);
    }
    // The elements destroyed and any heap room given back, left empty and inside.
    void release() noexcept {
        clear();
        if (!isInline()) std::allocator<T>().deallocate(data_, capacity_);
        data_ = inlineData();
        capacity_ = N;
    }
    // Takes o's elements (o is empty and inside after): its heap room as it is, its inline
    // elements moved one by one. This list is empty and inside before.
    void take(InlineList& o) {
        if (o.isInline()) {
            std::uninitialized_move(o.data_, o.data_ + o.size_, inlineData());
            size_ = o.size_;
            o.clear();
            return;
        }
        data_ = std::exchange(o.data_, o.inlineData());
        size_ = std::exchange(o.size_, 0);
        capacity_ = std::exchange(o.capacity_, std::uint32_t(N));
    }

    T* data_ = inlineData();
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    alignas(T) std::byte storage_[N * sizeof(T)];
};

}  // namespace pos
