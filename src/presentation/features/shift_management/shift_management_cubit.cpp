#include "presentation/features/shift_management/shift_management_cubit.h"

#include "common/core/async.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/features/shift/shift_cubit.h"
#include "presentation/mixins/error_handler_mixin.h"

namespace pos {

namespace {

const QString kShiftMgmError = QStringLiteral("error");
const QString kShiftMgmNotInShift = QStringLiteral("not_in_shift");

void answerShiftMgm(const ShiftMgmCallback& callback, std::optional<QString> error) {
    if (callback) callback(std::move(error));
}

// The shared error handler's answer, except that "not_in_shift" is answered too: the caller
// waits for one answer, and the shift interceptor has already asked for the shift's renewal.
void answerShiftMgmFailure(const ShiftMgmCallback& callback, std::exception_ptr failure) {
    if (replyErrorCode(failure) == kShiftMgmNotInShift) {
        answerShiftMgm(callback, kShiftMgmNotInShift);
        return;
    }
    bool answered = false;
    ErrorHandling handling;
    handling.callback = [&](const QString& text) {
        answered = true;
        answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
    };
    ErrorHandlerMixin{}.handleError(failure, handling);
    if (!answered) answerShiftMgm(callback, kShiftMgmError);
}

// A withdrawal's failures are mapped here: the error body's code (any code, "not_in_shift"
// too), else the failure's own text; only failures that are not the HTTP client's are logged.
void answerWithdrawalFailure(const ShiftMgmCallback& callback, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure&) {
        const QString text = failureCodeOrText(failure);
        answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
        return;
    } catch (...) {}
    logger().e(QStringLiteral("Shift management: a manager withdrawal failed"), failure);
    const QString text = describeException(failure);
    answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
}

}  // namespace

QString toString(ShiftMgmStatus v) {
    switch (v) {
    case ShiftMgmStatus::loading: return QStringLiteral("ShiftMgmStatus.loading");
    case ShiftMgmStatus::success: return QStringLiteral("ShiftMgmStatus.success");
    case ShiftMgmStatus::failure: return QStringLiteral("ShiftMgmStatus.failure");
    }
    return {};
}

ShiftManagementState ShiftManagementState::copyWith(const Patch& p) const {
    ShiftManagementState next = *this;
    if (p.shift) next.shift = p.shift;
    if (p.status) next.status = p.status;
    if (p.stockPrint) next.stockPrint = *p.stockPrint;
    if (p.cashSafeSetting) next.cashSafeSetting = p.cashSafeSetting;
    if (p.shopId) next.shopId = p.shopId;
    return next;
}

ShiftManagementCubit::ShiftManagementCubit(std::shared_ptr<ShiftInteractor> interactor,
                                           std::function<std::optional<QString>()> storedTerminal)
    : Cubit(ShiftManagementState{}, QStringLiteral("ShiftManagementCubit")),
      interactor_(std::move(interactor)),
      storedTerminal_(std::move(storedTerminal)) {}

std::shared_ptr<ShiftManagementCubit> ShiftManagementCubit::of(QObject* object) {
    auto* cubit = qobject_cast<ShiftManagementCubit*>(object);
    if (!cubit) return nullptr;
    return std::static_pointer_cast<ShiftManagementCubit>(cubit->weak_from_this().lock());
}

double ShiftManagementCubit::netCash() const { return state().shift ? state().shift->netCash : 0; }

bool ShiftManagementCubit::isActiveCashSafe() const {
    return state().cashSafeSetting ? state().cashSafeSetting->isActive : false;
}

QCoro::Task<> ShiftManagementCubit::getShift(QString shopId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = ++loads_;
    emitState(state().copyWith({.status = ShiftMgmStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getShiftV2(shopId));
    // A later load has started since: its answer decides, this one is dropped.
    if (isClosed() || load != loads_) co_return;
    if (failure) {
        ErrorHandlerMixin{}.handleError(failure);
        emitState(state().copyWith({.status = ShiftMgmStatus::failure}));
        co_return;
    }
    // A reply without data keeps the shift held before (copyWith never clears it).
    std::vector<IngredientStockToPrint> rows =
        reply->data ? ShiftModelX::stockPrint(*reply->data) : std::vector<IngredientStockToPrint>{};
    emitState(state().copyWith({.shift = reply->data,
                                .status = ShiftMgmStatus::success,
                                .stockPrint = std::move(rows),
                                .cashSafeSetting = std::nullopt,
                                .shopId = shopId}));
}

QCoro::Task<> ShiftManagementCubit::getCashSafeSetting() {
    const auto keep = weak_from_this().lock();
    auto [reply, failure] = co_await attempt(interactor_->getCashSafeSetting());
    if (isClosed()) co_return;
    if (failure) {
        ErrorHandlerMixin{}.handleError(failure);
        co_return;
    }
    if (reply->isSuccess && reply->data) emitState(state().copyWith({.cashSafeSetting = reply->data}));
}

void ShiftManagementCubit::reloadInBackground(const QString& shopId) {
    if (isClosed()) return;
    spawn(getShift(shopId), QStringLiteral("ShiftManagementCubit.getShift"));
}

QCoro::Task<> ShiftManagementCubit::addCashCount(ShiftMgmCallback callback, ShiftAddCashCountRequest request) {
    const auto keep = weak_from_this().lock();
    const QString shopId = request.shopId;
    auto [reply, failure] = co_await attempt(interactor_->addCashCount(std::move(request)));
    if (failure) {
        answerShiftMgmFailure(callback, failure);
        co_return;
    }
    if (!reply->isSuccess) {
        answerShiftMgm(callback, kShiftMgmError);
        co_return;
    }
    // The callback runs first, while the state still holds the shift from before the count.
    answerShiftMgm(callback, std::nullopt);
    reloadInBackground(shopId);
}

QCoro::Task<> ShiftManagementCubit::addCashSafe(double amount, QString approvedById, ShiftMgmCallback callback, QString reason,
                                                CashSafeTransactionType direction, CashSafeType actionType) {
    const auto keep = weak_from_this().lock();
    CashSafeRequest request;
    request.type = direction;
    request.actionType = actionType;
    request.amount = amount;
    request.reason = std::move(reason);
    request.approvedById = std::move(approvedById);
    auto [reply, failure] = co_await attempt(interactor_->addCashSafe(request));
    if (failure) {
        answerShiftMgmFailure(callback, failure);
        co_return;
    }
    if (!reply->data.value_or(false)) {
        answerShiftMgm(callback, kShiftMgmError);
        co_return;
    }
    answerShiftMgm(callback, std::nullopt);
    if (state().shopId) reloadInBackground(*state().shopId);
}

QCoro::Task<> ShiftManagementCubit::addManagerWithdrawal(ShiftMgmCallback callback, ShiftAddWithdrawalRequest request) {
    const auto keep = weak_from_this().lock();
    const QString shopId = request.shopId;
    auto [reply, failure] = co_await attempt(interactor_->addManagerWithdrawal(std::move(request)));
    if (failure) {
        answerWithdrawalFailure(callback, failure);
        co_return;
    }
    if (!reply->isSuccess) {
        answerShiftMgm(callback, kShiftMgmError);
        co_return;
    }
    answerShiftMgm(callback, std::nullopt);
    reloadInBackground(shopId);
}

QCoro::Task<> ShiftManagementCubit::batchClose(ShiftMgmCallback callback, std::optional<DistributionData> distribution,
                                               PaymentProviderMethod provider) {
    // The caller's loader waits for an answer: a provider this holder cannot close still gets one.
    if (provider != PaymentProviderMethod::finix) {
        answerShiftMgm(callback, kShiftMgmError);
        co_return;
    }
    const auto keep = weak_from_this().lock();
    const std::optional<QString> stored = storedTerminal_ ? storedTerminal_() : std::nullopt;
    BatchCloseRequest request = ShiftBatchClose::requestOf(distribution, stored);
    auto [reply, failure] = co_await attempt(interactor_->batchClose(std::move(request)));
    if (failure) {
        const QString text = describeException(failure);
        answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
        co_return;
    }
    answerShiftMgm(callback, reply->data.value_or(false) ? std::nullopt : std::optional<QString>(kShiftMgmError));
}

}  // namespace pos
