#include "common/core/bound_task.h"

namespace pos::detail {

QCoro::Task<> discardResult(QCoro::Task<bool> task) { (void)co_await std::move(task); }

}  // namespace pos::detail
