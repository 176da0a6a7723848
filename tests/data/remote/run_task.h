#pragma once
// Runs an interface call to its end in the test's event loop and gives its result; a failure is
// thrown again here, so the test sees the error it would have seen.
#include "support/async_test.h"

namespace pos::test {

template <class T>
T run(QCoro::Task<T>&& task) {
    return await(std::move(task));
}

}  // namespace pos::test
