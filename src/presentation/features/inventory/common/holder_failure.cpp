#include "presentation/features/inventory/common/holder_failure.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

namespace pos::inventory {

QString holderFailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QCoro::Task<bool> holderFlagOf(QCoro::Task<bool> call, QString what) {
    auto [done, failure] = co_await attempt(std::move(call));
    if (failure) {
        logger(lcApp()).e(what + holderFailureText(failure));
        co_return false;
    }
    const bool answer = *done;
    co_return answer;
}

}  // namespace pos::inventory
