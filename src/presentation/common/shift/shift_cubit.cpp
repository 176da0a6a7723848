#include "presentation/common/shift/shift_cubit.h"

#include "common/core/async.h"
#include "common/core/json.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "common/utils/number_format.h"
#include "presentation/common/shift/shift_interactor.h"

#include <algorithm>

namespace pos {

namespace {

const QString kError = QStringLiteral("error");

const IngredientStock* startEntryOf(const std::vector<IngredientStock>& start, const std::optional<QString>& id) {
    const auto at = std::find_if(start.begin(), start.end(), [&](const IngredientStock& s) { return s.ingredientId == id; });
    return at == start.end() ? nullptr : &*at;
}

const StockDetail* firstDetailOf(const IngredientStock* entry) {
    if (!entry || !entry->stockDetail || entry->stockDetail->empty()) return nullptr;
    return &entry->stockDetail->front();
}

// What a refused recording answers: the error body's code, else the failure's text; whether
// the failure is not the HTTP client's (it is logged).
struct FailureAnswer {
    QString text;
    bool foreign = false;
};

FailureAnswer answerOf(std::exception_ptr failure) {
    if (const auto code = replyErrorCode(failure)) return {*code, false};
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        return {f.message().isEmpty() ? kError : f.message(), false};
    } catch (...) {}
    const QString text = describeException(failure);
    return {text.isEmpty() ? kError : text, true};
}

QString requestTextOf(const json::OJson& body) { return QString::fromStdString(body.dump()); }

void answer(const ShiftResultCallback& callback, std::optional<QString> error) {
    if (callback) callback(std::move(error));
}

// A record that raised on the way: the failure's text, or "error".
void answerRaised(const ShiftResultCallback& callback, std::exception_ptr raised) {
    logger().e(QStringLiteral("Shift: a cash record raised"), raised);
    const QString text = describeException(raised);
    answer(callback, text.isEmpty() ? kError : text);
}

std::optional<TipDistributionRequest> tipOf(const json::OJson& entry) {
    if (!entry.is_object()) return std::nullopt;
    TipDistributionRequest t;
    if (const auto it = entry.find("employeeId"); it != entry.end() && it->is_string())
        t.employeeId = QString::fromStdString(it->get<std::string>());
    if (const auto it = entry.find("tip"); it != entry.end() && it->is_number()) t.tip = it->get<double>();
    return t;
}

}  // namespace

QString toString(ShiftStatus v) {
    switch (v) {
    case ShiftStatus::loading: return QStringLiteral("ShiftStatus.loading");
    case ShiftStatus::success: return QStringLiteral("ShiftStatus.success");
    case ShiftStatus::failure: return QStringLiteral("ShiftStatus.failure");
    }
    return {};
}

ShiftState ShiftState::copyWith(const Patch& p) const {
    ShiftState next = *this;
    if (p.shift) next.shift = p.shift;
    if (p.status) next.status = p.status;
    if (p.stockPrint) next.stockPrint = *p.stockPrint;
    return next;
}

std::vector<IngredientStockToPrint> ShiftStock::linesOf(const std::optional<Shift>& shift) {
    std::vector<IngredientStockToPrint> lines;
    if (!shift || !shift->stockLog) return lines;
    const StockLog& log = *shift->stockLog;
    const std::vector<IngredientStock> none;
    const auto& start = log.startStock ? *log.startStock : none;
    const auto& current = log.currentStock ? *log.currentStock : none;
    lines.reserve(current.size());
    for (const IngredientStock& now : current) {
        const StockDetail* nowDetail = firstDetailOf(&now);
        const StockDetail* startDetail = firstDetailOf(startEntryOf(start, now.ingredientId));
        IngredientStockToPrint line;
        line.ingredientId = now.ingredientId;
        line.ingredientName = now.ingredientName;
        if (startDetail) line.startUnitName = startDetail->unitName;
        if (nowDetail) line.currentUnitName = nowDetail->unitName;
        line.startAmount = toQuantityFormat(startDetail ? startDetail->amount.value_or(0) : 0);
        line.currentAmount = toQuantityFormat(nowDetail ? nowDetail->amount.value_or(0) : 0);
        lines.push_back(std::move(line));
    }
    return lines;
}

BatchCloseRequest ShiftBatchClose::requestOf(const std::optional<DistributionData>& distribution,
                                             const std::optional<QString>& storedTerminal) {
    BatchCloseRequest r;
    r.provider = PaymentProviderMethod::finix;
    r.deviceSerialNumber = distribution && distribution->terminal ? distribution->terminal : storedTerminal;
    if (distribution) {
        if (distribution->timeCloseBatch) r.timeCloseBatch = distribution->timeCloseBatch->toIso();
        if (distribution->tipDistributions) {
            std::vector<TipDistributionRequest> tips;
            for (const auto& entry : *distribution->tipDistributions)
                if (auto t = tipOf(entry)) tips.push_back(std::move(*t));
            r.tipDistributions = std::move(tips);
        }
    }
    return r;
}

ShiftCubit::ShiftCubit(std::shared_ptr<ShiftInteractor> interactor, std::function<std::optional<QString>()> storedTerminal)
    : Cubit(ShiftState{}, QStringLiteral("ShiftCubit")),
      interactor_(std::move(interactor)),
      storedTerminal_(std::move(storedTerminal)),
      moves_(interactor_),
      batches_(interactor_) {}

std::shared_ptr<ShiftCubit> ShiftCubit::of(QObject* object) {
    auto* cubit = qobject_cast<ShiftCubit*>(object);
    if (!cubit) return nullptr;
    return std::static_pointer_cast<ShiftCubit>(cubit->weak_from_this().lock());
}

QCoro::Task<std::optional<Shift>> ShiftCubit::getShift(QString shopId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return std::nullopt;
    emitState(state().copyWith({.status = ShiftStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getShift(shopId));
    if (isClosed()) co_return std::nullopt;
    if (failure) {
        logger().e(QStringLiteral("Shift: the shift of the shop cannot be loaded"), failure);
        emitState(state().copyWith({.status = ShiftStatus::failure}));
        co_return std::nullopt;
    }
    std::optional<Shift> shift = reply->data;
    // A reply without a shift keeps the one shown, and with it its stock lines: the stock
    // printout always matches the shift on screen.
    const std::optional<Shift> shown = shift ? shift : state().shift;
    emitState(state().copyWith({.shift = shift, .status = ShiftStatus::success, .stockPrint = ShiftStock::linesOf(shown)}));
    co_return shift;
}

QCoro::Task<> ShiftCubit::reload(QString shopId) {
    const auto keep = weak_from_this().lock();
    std::optional<Shift> loaded = co_await getShift(std::move(shopId));
    Q_UNUSED(loaded);
}

template <class Call>
QCoro::Task<> ShiftCubit::record(ShiftResultCallback callback, ShiftMoneyMove move, Call call) {
    const auto keep = weak_from_this().lock();
    auto refusal = std::make_shared<std::exception_ptr>();
    const QString shopId = move.shopId;
    auto [settled, raised] =
        co_await attempt(moves_.settle(std::move(move), call, ShiftMoveDoneWhen::successAndDataNotFalse, refusal));
    if (raised) {
        // A raise on the way (the read back included) ends the record as a failure; a move that
        // had left stays unsure, so its next try reads first.
        answerRaised(callback, raised);
        co_return;
    }
    const MoveOutcome outcome = *settled;
    switch (outcome) {
    case MoveOutcome::done:
    case MoveOutcome::unknown:
        answer(callback, outcome == MoveOutcome::done ? std::nullopt : std::optional<QString>(ShiftMoneyMoveBook::unknownCode()));
        if (!isClosed()) spawn(reload(shopId), QStringLiteral("ShiftCubit.reload"));
        break;
    case MoveOutcome::notDone: answer(callback, ShiftMoneyMoveBook::notSavedCode()); break;
    case MoveOutcome::refused: {
        if (!*refusal) {
            answer(callback, kError);
            break;
        }
        const FailureAnswer a = answerOf(*refusal);
        if (a.foreign) logger().e(QStringLiteral("Shift: a cash record failed"), *refusal);
        answer(callback, a.text);
        break;
    }
    }
}

QCoro::Task<> ShiftCubit::addWithdrawal(ShiftResultCallback callback, ShiftAddWithdrawalRequest request) {
    const auto keep = weak_from_this().lock();
    // Where the shift cannot be read just before, the withdrawals the screen shows count as before.
    std::optional<ShiftModel> shown;
    if (state().shift) {
        shown.emplace();
        shown->totalAmountWithdrawal = state().shift->totalWithdrawalsAmount;
    }
    auto [move, raised] = co_await attempt(moves_.prepare(ShiftFigure::allWithdrawals, request.amount.value_or(0),
                                                         request.shopId, requestTextOf(request.toJson()), std::move(shown)));
    if (raised) {
        answerRaised(callback, raised);
        co_return;
    }
    auto call = [this, request] { return interactor_->addWithdrawal(request); };
    co_await record(std::move(callback), std::move(*move), call);
}

QCoro::Task<> ShiftCubit::addCashCount(ShiftResultCallback callback, ShiftAddCashCountRequest request) {
    const auto keep = weak_from_this().lock();
    auto [move, raised] = co_await attempt(moves_.prepare(ShiftFigure::cashCount, request.cashCount.value_or(0), request.shopId,
                                                         requestTextOf(request.toJson()), std::nullopt));
    if (raised) {
        answerRaised(callback, raised);
        co_return;
    }
    auto call = [this, request] { return interactor_->addCashCount(request); };
    co_await record(std::move(callback), std::move(*move), call);
}

QCoro::Task<> ShiftCubit::batchClose(ShiftResultCallback callback, std::optional<DistributionData> distribution,
                                     PaymentProviderMethod provider) {
    // The caller's loader waits for an answer: a provider this holder cannot close still gets one.
    if (provider != PaymentProviderMethod::finix) {
        answer(callback, kError);
        co_return;
    }
    const auto keep = weak_from_this().lock();
    const std::optional<QString> stored = storedTerminal_ ? storedTerminal_() : std::nullopt;
    BatchCloseRequest request = ShiftBatchClose::requestOf(distribution, stored);
    QCoro::Task<std::optional<QString>> closing =
        batches_.close(std::move(request), [](std::exception_ptr f) { return answerOf(f).text; });
    const std::optional<QString> closed = co_await std::move(closing);
    answer(callback, closed);
}

}  // namespace pos
