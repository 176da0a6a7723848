#pragma once
// A list member a record may hold in the form it was read from (its JSON text or its stored
// bytes) until someone looks at it: a catalogue keeps tens of thousands of products whose option
// groups and linked groups only a product's sheet and a cart line ever open, and built as records
// those groups were most of what a catalogue held and most of the time its read took.
//
// It answers to the calls of std::vector<T> that records are used with (size, empty, iteration,
// [], at, front, back, push_back, emplace_back, insert, erase, clear, reserve, assignment from a
// vector, comparison, conversion to const std::vector<T>&), so code that reads or sets the member
// does not change. The first look decodes the held form and keeps the list; a change (any access
// that may change it) lets the held form go. Its size is known without decoding. Copies of an
// undecoded list share the held form; copies of a decoded one copy the list.
//
// Decoding on a look from several threads at once is safe (one decoded list wins, the others are
// dropped); changing it needs the record to oneself, as for any vector.
#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace pos {

template <class T>
class LazyList {
public:
    using Vector = std::vector<T>;
    using value_type = T;
    using size_type = typename Vector::size_type;
    using reference = typename Vector::reference;
    using const_reference = typename Vector::const_reference;
    using iterator = typename Vector::iterator;
    using const_iterator = typename Vector::const_iterator;

    // The held form of a list. decode() makes a list of its own on every call; it never throws
    // for a form its reader accepted (a reader checks the form when it takes it).
    class Source {
    public:
        explicit Source(std::size_t count) : count_(count) {}
        virtual ~Source() = default;
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
        virtual Vector decode() const = 0;
        std::size_t count() const { return count_; }

    private:
        std::size_t count_;
    };

    LazyList() noexcept = default;
    LazyList(const Vector& v) : list_(v.empty() ? nullptr : new Vector(v)) {}        // NOLINT: as a vector
    LazyList(Vector&& v) : list_(v.empty() ? nullptr : new Vector(std::move(v))) {}  // NOLINT: as a vector
    LazyList(std::initializer_list<T> items) : LazyList(Vector(items)) {}            // NOLINT: as a vector
    LazyList(const LazyList& o) : source_(o.source_) {
        if (const Vector* v = o.loaded()) list_.store(new Vector(*v), std::memory_order_relaxed);
    }
    LazyList(LazyList&& o) noexcept : source_(std::move(o.source_)) {
        list_.store(o.list_.exchange(nullptr, std::memory_order_relaxed), std::memory_order_relaxed);
    }
    ~LazyList() { delete list_.load(std::memory_order_relaxed); }

    // A list held in its read form until it is looked at (an empty form holds nothing).
    static LazyList deferred(std::shared_ptr<const Source> source) {
        LazyList l;
        if (source && source->count() > 0) l.source_ = std::move(source);
        return l;
    }

    LazyList& operator=(const LazyList& o) {
        if (this != &o) {
            const Vector* v = o.loaded();
            Vector* copy = v ? new Vector(*v) : nullptr;
            delete list_.exchange(copy, std::memory_order_relaxed);
            source_ = o.source_;
        }
        return *this;
    }
    LazyList& operator=(LazyList&& o) noexcept {
        if (this != &o) {
            delete list_.exchange(o.list_.exchange(nullptr, std::memory_order_relaxed), std::memory_order_relaxed);
            source_ = std::move(o.source_);
        }
        return *this;
    }
    LazyList& operator=(const Vector& v) {
        edit() = v;
        return *this;
    }
    LazyList& operator=(Vector&& v) {
        edit() = std::move(v);
        return *this;
    }
    LazyList& operator=(std::initializer_list<T> items) {
        edit() = items;
        return *this;
    }

    // ---- Looking (decodes once, keeps the list) ----
    const Vector& get() const {
        if (const Vector* v = loaded()) return *v;
        if (!source_) return none();
        auto* made = new Vector(source_->decode());
        Vector* expected = nullptr;
        if (!list_.compare_exchange_strong(expected, made, std::memory_order_acq_rel, std::memory_order_acquire)) {
            delete made;  // another thread decoded it first
            return *expected;
        }
        return *made;
    }
    operator const Vector&() const { return get(); }  // NOLINT: as a vector

    size_type size() const {
        if (const Vector* v = loaded()) return v->size();
        return source_ ? source_->count() : 0;
    }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return get().begin(); }
    const_iterator end() const { return get().end(); }
    const_iterator cbegin() const { return get().begin(); }
    const_iterator cend() const { return get().end(); }
    const_reference operator[](size_type i) const { return get()[i]; }
    const_reference at(size_type i) const { return get().at(i); }
    const_reference front() const { return get().front(); }
    const_reference back() const { return get().back(); }

    // The list for one read without keeping a decoded copy (what a writer of the whole record
    // wants: saving a catalogue should not leave every product's list decoded).
    class View {
    public:
        View(const View&) = delete;
        View& operator=(const View&) = delete;
        const Vector& operator*() const { return *list_; }
        const Vector* operator->() const { return list_; }

    private:
        friend class LazyList;
        explicit View(const Vector* held) : list_(held) {}
        explicit View(Vector&& made) : own_(std::move(made)), list_(&own_) {}
        Vector own_;
        const Vector* list_;
    };
    View view() const {
        if (const Vector* v = loaded()) return View(v);
        if (!source_) return View(&none());
        return View(source_->decode());
    }
    // The held read form while the list is as it was read (null once changed, or when the list
    // was never deferred).
    const Source* source() const { return source_.get(); }
    bool isDecoded() const { return loaded() != nullptr; }

    // ---- Changing (decodes, lets the read form go) ----
    Vector& edit() {
        Vector* v = list_.load(std::memory_order_acquire);
        if (!v) {
            v = source_ ? new Vector(source_->decode()) : new Vector();
            list_.store(v, std::memory_order_release);
        }
        source_.reset();
        return *v;
    }
    operator Vector&() { return edit(); }  // NOLINT: as a vector
    iterator begin() { return edit().begin(); }
    iterator end() { return edit().end(); }
    reference operator[](size_type i) { return edit()[i]; }
    reference at(size_type i) { return edit().at(i); }
    reference front() { return edit().front(); }
    reference back() { return edit().back(); }
    void push_back(const T& v) { edit().push_back(v); }
    void push_back(T&& v) { edit().push_back(std::move(v)); }
    template <class... A>
    reference emplace_back(A&&... args) {
        return edit().emplace_back(std::forward<A>(args)...);
    }
    template <class... A>
    iterator insert(const_iterator at, A&&... args) {
        Vector& v = edit();
        return v.insert(at, std::forward<A>(args)...);
    }
    iterator erase(const_iterator at) { return edit().erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return edit().erase(first, last); }
    void reserve(size_type n) { edit().reserve(n); }
    void resize(size_type n) { edit().resize(n); }
    void clear() {
        delete list_.exchange(nullptr, std::memory_order_relaxed);
        source_.reset();
    }

    friend bool operator==(const LazyList& a, const LazyList& b) {
        if (a.size() != b.size()) return false;
        if (a.source_ && a.source_ == b.source_) return true;  // one read form, unchanged on both sides
        return *a.view() == *b.view();
    }
    friend bool operator==(const LazyList& a, const Vector& b) { return a.size() == b.size() && *a.view() == b; }

private:
    const Vector* loaded() const { return list_.load(std::memory_order_acquire); }
    static const Vector& none() {
        static const Vector empty;
        return empty;
    }

    mutable std::atomic<Vector*> list_{nullptr};
    std::shared_ptr<const Source> source_;
};

}  // namespace pos
