#pragma once
// Runs an interface call to its end in the test's event loop and gives its result; a failure is
// thrown again here, so the test sees the error it would have seen.
#include <QCoroTask>
#include <exception>
#include <optional>

namespace pos::test {

template <class T>
T run(QCoro::Task<T>&& task) {
    std::optional<T> out;
    std::exception_ptr error;
    auto wrap = [](QCoro::Task<T> t, std::optional<T>* o, std::exception_ptr* e) -> QCoro::Task<> {
        try {
            *o = co_await t;
        } catch (...) {
            *e = std::current_exception();
        }
    };
    QCoro::waitFor(wrap(std::move(task), &out, &error));
    if (error) std::rethrow_exception(error);
    return std::move(*out);
}

}  // namespace pos::test
