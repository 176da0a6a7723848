#pragma once
// An optional whose value lives on the heap: one pointer in the record, the value's full size only
// when it is there. For the large members a catalogue record nearly always leaves absent (a
// product's own discount, the manual discount and billing data that only a cart line gets): held
// inline as std::optional they made up a good part of every product a catalogue keeps.
//
// It answers to the same calls as std::optional (has_value, bool, *, ->, value, value_or, reset,
// emplace, assignment and comparison with T, std::optional<T> and std::nullopt) and converts to
// std::optional<T>, so code that reads or sets the member does not change; the record codec and
// the stored forms read and write it exactly as they do std::optional<T>. A copy copies the value
// (the two never share it); a move hands the value over and leaves the source absent.
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace pos {

template <class T>
class HeapOptional {
public:
    using value_type = T;

    constexpr HeapOptional() noexcept = default;
    constexpr HeapOptional(std::nullopt_t) noexcept {}  // NOLINT: as std::optional
    HeapOptional(const HeapOptional& o) : p_(o.p_ ? new T(*o.p_) : nullptr) {}
    HeapOptional(HeapOptional&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    HeapOptional(const std::optional<T>& o) : p_(o ? new T(*o) : nullptr) {}        // NOLINT: as std::optional
    HeapOptional(std::optional<T>&& o) : p_(o ? new T(std::move(*o)) : nullptr) {}  // NOLINT
    template <class U = T>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, HeapOptional> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> && !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>)
        HeapOptional(U&& v)
        : p_(new T(std::forward<U>(v))) {}  // NOLINT: as std::optional
    ~HeapOptional() { delete p_; }

    HeapOptional& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    HeapOptional& operator=(const HeapOptional& o) {
        if (this != &o) assign(o.p_);
        return *this;
    }
    HeapOptional& operator=(HeapOptional&& o) noexcept {
        if (this != &o) {
            delete p_;
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    // Templates, as std::optional's own: `x = {}` then picks the move above and empties x.
    template <class O>
    requires std::is_same_v<O, std::optional<T>> HeapOptional& operator=(const O& o) {
        assign(o ? &*o : nullptr);
        return *this;
    }
    template <class O>
    requires std::is_same_v<O, std::optional<T>> HeapOptional& operator=(O&& o) {
        if (!o)
            reset();
        else if (p_)
            *p_ = std::move(*o);
        else
            p_ = new T(std::move(*o));
        return *this;
    }
    template <class U = T>
    requires(std::is_constructible_v<T, U&&>&& std::is_assignable_v<T&, U&&> &&
             !std::is_same_v<std::remove_cvref_t<U>, HeapOptional> && !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>) HeapOptional&
    operator=(U&& v) {
        if (p_)
            *p_ = std::forward<U>(v);
        else
            p_ = new T(std::forward<U>(v));
        return *this;
    }

    template <class... A>
    T& emplace(A&&... args) {
        reset();
        p_ = new T(std::forward<A>(args)...);
        return *p_;
    }
    void reset() noexcept {
        delete p_;
        p_ = nullptr;
    }
    void swap(HeapOptional& o) noexcept { std::swap(p_, o.p_); }

    bool has_value() const noexcept { return p_ != nullptr; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    T& operator*() & noexcept { return *p_; }
    const T& operator*() const& noexcept { return *p_; }
    T&& operator*() && noexcept { return std::move(*p_); }
    T* operator->() noexcept { return p_; }
    const T* operator->() const noexcept { return p_; }

    T& value() & { return p_ ? *p_ : throwEmpty(); }
    const T& value() const& { return p_ ? *p_ : throwEmpty(); }
    T&& value() && { return std::move(p_ ? *p_ : throwEmpty()); }
    template <class U>
    T value_or(U&& fallback) const& {
        return p_ ? *p_ : static_cast<T>(std::forward<U>(fallback));
    }

    // For code that takes a std::optional<T>: a copy of the value.
    operator std::optional<T>() const& { return p_ ? std::optional<T>(*p_) : std::nullopt; }  // NOLINT
    operator std::optional<T>() && {                                                          // NOLINT
        if (!p_) return std::nullopt;
        std::optional<T> out(std::move(*p_));
        reset();
        return out;
    }

    friend bool operator==(const HeapOptional& a, const HeapOptional& b) {
        if (a.p_ == nullptr || b.p_ == nullptr) return a.p_ == b.p_;
        return *a.p_ == *b.p_;
    }
    friend bool operator==(const HeapOptional& a, std::nullopt_t) noexcept { return a.p_ == nullptr; }
    friend bool operator==(const HeapOptional& a, const std::optional<T>& b) {
        if (a.p_ == nullptr || !b) return (a.p_ == nullptr) == !b;
        return *a.p_ == *b;
    }
    template <class U>
    requires(!std::is_same_v<U, HeapOptional> && !std::is_same_v<U, std::optional<T>> && !std::is_same_v<U, std::nullopt_t> &&
             requires(const T& t, const U& u) {
                 { t == u } -> std::convertible_to<bool>;
             }) friend bool
    operator==(const HeapOptional& a, const U& b) {
        return a.p_ != nullptr && *a.p_ == b;
    }

private:
    void assign(const T* from) {
        if (!from)
            reset();
        else if (p_)
            *p_ = *from;
        else
            p_ = new T(*from);
    }
    [[noreturn]] static T& throwEmpty() { throw std::bad_optional_access(); }

    T* p_ = nullptr;
};

}  // namespace pos
