#pragma once
#include <memory>
#include <type_traits>

namespace pos::test {

// A condition to poll, referred to and not copied: it lives until the wait that takes it returns.
// Every test waits on lambdas of its own; held by reference each one costs a single small
// function, where a std::function would cost its whole machinery in every test batch.
class Condition {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Condition> && std::is_invocable_r_v<bool, F&>) Condition(F&& condition)
    noexcept  // NOLINT(google-explicit-constructor): callers pass lambdas
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(condition)))),
          call_([](void* object) -> bool { return (*static_cast<std::remove_reference_t<F>*>(object))(); }) {}
    bool operator()() const { return call_(object_); }

private:
    void* object_;
    bool (*call_)(void*);
};

}  // namespace pos::test
