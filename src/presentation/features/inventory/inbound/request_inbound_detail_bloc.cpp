#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"

#include "common/core/async.h"
#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"

#include <exception>

namespace pos::inventory {
namespace {

using Status = RequestInboundDetailStatus;

const QString& refusedText() {
    static const QString text = QStringLiteral("error");
    return text;
}

QString detailErrorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The status's wire text; "unknown" for the member that has none.
QString requestStatusText(RequestTransactionStatusEnum status) {
    try {
        return value(status);
    } catch (const std::exception&) {
        return QStringLiteral("unknown");
    }
}

// Whether the request read back shows the change of its status.
QCoro::Task<MoveSeen> requestStatusSeen(std::shared_ptr<RequestInboundRepository> repository, StatusMove move) {
    auto [detail, failure] = co_await attempt(repository->getRequestTransactionDetail(move.id));
    std::optional<QString> now;
    if (!failure && detail->status) now = requestStatusText(*detail->status);
    co_return statusMoveSeen(move, now);
}

bool isApproved(const RequestInboundDetailState& s) {
    return s.transactionDetail && s.transactionDetail->status == RequestTransactionStatusEnum::approved;
}

}  // namespace

json::OJson confirmQuantityRequest(const RequestTransactionDetailModel& detail, const std::map<QString, double>& actual) {
    json::OJson out = json::OJson::object();
    out["id"] = json::str(detail.id);
    out["sourceId"] = json::str(detail.sourceId);
    out["destinationId"] = json::str(detail.destinationId);
    out["code"] = json::str(detail.code);
    // `unknown` has no wire text: asking for it raises, and the confirmation fails with that.
    out["transactionType"] = detail.transactionType ? json::str(value(*detail.transactionType)) : json::OJson(nullptr);
    out["execDate"] = json::str(detail.execDate);
    if (!detail.ingredients) {
        out["ingredients"] = nullptr;
        return out;
    }
    json::OJson lines = json::OJson::array();
    for (const TransactionItemModel& line : *detail.ingredients) {
        json::OJson l = json::OJson::object();
        l["id"] = json::str(line.id);
        l["ingredientId"] = json::str(line.ingredientId);
        l["sku"] = json::str(line.sku);
        l["unitCost"] = json::opt(line.unitCost);
        l["requestQuantity"] = json::opt(line.requestQuantity);
        l["isPercentageDiscount"] = json::opt(line.isPercentageDiscount);
        l["discountAmount"] = json::opt(line.discountAmount);
        l["measureUnitCode"] = json::str(line.measureUnitCode);
        l["ratio"] = json::opt(line.ratio);
        const auto it = line.ingredientId ? actual.find(*line.ingredientId) : actual.end();
        l["actualQuantity"] = it != actual.end() ? json::OJson(it->second) : json::OJson(nullptr);
        lines.push_back(std::move(l));
    }
    out["ingredients"] = std::move(lines);
    return out;
}

std::map<QString, double> initialActualQuantities(const RequestTransactionDetailModel& detail) {
    std::map<QString, double> actual;
    if (!detail.ingredients) return actual;
    for (const TransactionItemModel& line : *detail.ingredients)
        actual[line.ingredientId.value_or(QString())] = line.requestQuantity.value_or(0.0);
    return actual;
}

RequestInboundDetailBloc::RequestInboundDetailBloc(std::shared_ptr<RequestInboundRepository> repository)
    : Bloc(RequestInboundDetailState{}, QStringLiteral("RequestInboundDetailBloc")), repository_(std::move(repository)) {
    on<GetRequestInboundDetailEvent>(
        [this](GetRequestInboundDetailEvent e, Emit emit) { return load(std::move(e), std::move(emit)); });
    on<SetModifiedEvent>([](SetModifiedEvent, Emit emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.isModified = true}));
        co_return;
    });
    on<UpdateStatusRequestInboundEvent>(
        [this](UpdateStatusRequestInboundEvent e, Emit emit) { return updateStatus(std::move(e), std::move(emit)); });
    on<GetIngredientQuantityEvent>([this](GetIngredientQuantityEvent, Emit emit) { return loadStock(std::move(emit)); });
    on<InitIngredientActualQuantityEvent>([](InitIngredientActualQuantityEvent, Emit emit) -> QCoro::Task<> {
        const auto& detail = emit.state().transactionDetail;
        if (!detail) co_return;
        emit(emit.state().copyWith({.ingredientActualQuantities = initialActualQuantities(*detail)}));
    });
    on<UpdateIngredientActualQuantityEvent>([](UpdateIngredientActualQuantityEvent e, Emit emit) -> QCoro::Task<> {
        std::map<QString, double> actual = emit.state().ingredientActualQuantities;
        actual[e.ingredientId] = e.quantity;
        emit(emit.state().copyWith({.ingredientActualQuantities = std::move(actual)}));
        co_return;
    });
    on<ConfirmQuantityEvent>([this](ConfirmQuantityEvent e, Emit emit) { return confirm(std::move(e), std::move(emit)); });
}

RequestInboundDetailBloc::~RequestInboundDetailBloc() = default;

void RequestInboundDetailBloc::reloadChanged(const QString& id) {
    if (isClosed()) return;
    add(SetModifiedEvent{});
    add(GetRequestInboundDetailEvent{id});
}

QCoro::Task<> RequestInboundDetailBloc::load(GetRequestInboundDetailEvent e, Emit emit) {
    emit(emit.state().copyWith({.status = Status::loading}));
    auto repository = repository_;
    std::optional<RequestTransactionDetailModel> detail;
    try {
        auto read = co_await repository->getRequestTransactionDetail(e.id);
        detail = std::move(read);
    } catch (const std::exception& error) {
        logger(lcApp()).e(QStringLiteral("RequestInboundDetailBloc load: ") + detailErrorText(error), error);
        emit(emit.state().copyWith({.status = Status::failure}));
        co_return;
    }
    // A failed catalogue read is an empty catalogue.
    auto catalogue = co_await repository->getAllIngredients();
    if (emit.isDone()) co_return;
    emit(emit.state().copyWith({.status = Status::success,
                                .transactionDetail = std::move(*detail),
                                .ingredients = catalogue.value ? std::move(*catalogue.value) : std::vector<IngredientModel>{}}));
    if (!isClosed()) add(GetIngredientQuantityEvent{});
}

QCoro::Task<> RequestInboundDetailBloc::updateStatus(UpdateStatusRequestInboundEvent e, Emit emit) {
    const auto& detail = emit.state().transactionDetail;
    if (!detail || !detail->id) {
        if (e.onComplete) e.onComplete(refusedText());
        co_return;
    }
    const QString id = *detail->id;
    auto repository = repository_;
    const RequestTransactionStatusEnum asked = e.status;
    const StatusMove move{id, detail->status ? requestStatusText(*detail->status) : QString(), requestStatusText(asked)};
    auto send = [repository, id, asked](const StatusMove&) {
        return mutationSeen(repository->updateRequestTransactionStatus(id, asked), QStringLiteral("RequestInboundDetailBloc status: "));
    };
    auto read = [repository](const StatusMove& m) { return requestStatusSeen(repository, m); };
    const MoveOutcome outcome = co_await settleMove(unsureStatus_, move, send, read);
    answerChange(outcome, id, e.onComplete, !emit.isDone());
}

bool RequestInboundDetailBloc::answerChange(MoveOutcome outcome, const QString& id, const RequestInboundDetailCallback& onComplete,
                                            bool reload) {
    switch (outcome) {
    case MoveOutcome::done:
        if (onComplete) onComplete(std::nullopt);
        if (reload) reloadChanged(id);
        return true;
    case MoveOutcome::unknown:
        if (onComplete) onComplete(unsureMoveText());
        // What the service holds is shown again as far as it can be read.
        if (reload) reloadChanged(id);
        return false;
    case MoveOutcome::refused:
    case MoveOutcome::notDone: break;
    }
    if (onComplete) onComplete(refusedText());
    return false;
}

QCoro::Task<> RequestInboundDetailBloc::loadStock(Emit emit) {
    const RequestInboundDetailState& s = emit.state();
    if (!isApproved(s)) co_return;
    const auto& detail = *s.transactionDetail;
    const bool fromWarehouse = RequestInboundDetailStateX::isFormWarehouse(s);
    const std::optional<QString> warehouseId = fromWarehouse && detail.sourceId ? detail.sourceId : detail.destinationId;
    if (!warehouseId) co_return;
    auto repository = repository_;
    const QString id = *warehouseId;
    auto stock = co_await repository->getIngredientQuantityByWarehouseId(id);
    if (emit.isDone()) co_return;
    if (stock.failed()) {
        logger(lcApp()).e(QStringLiteral("RequestInboundDetailBloc stock of ") + id + QStringLiteral(": ") +
                          stock.failure.value_or(QString()));
    }
    emit(emit.state().copyWith(
        {.ingredientQuantities = stock.value ? std::move(*stock.value) : std::vector<IngredientQuantityItemModel>{}}));
}

QCoro::Task<> RequestInboundDetailBloc::confirm(ConfirmQuantityEvent e, Emit emit) {
    const RequestInboundDetailState& s = emit.state();
    if (!isApproved(s) || !RequestInboundDetailStateX::validateConfirmQuantity(s)) {
        if (e.onComplete) e.onComplete(refusedText());
        co_return;
    }
    const RequestTransactionDetailModel detail = *s.transactionDetail;
    json::OJson request;
    try {
        request = confirmQuantityRequest(detail, s.ingredientActualQuantities);
    } catch (const std::exception& error) {
        logger(lcApp()).e(QStringLiteral("RequestInboundDetailBloc confirm: ") + detailErrorText(error), error);
        if (e.onComplete) e.onComplete(detailErrorText(error));
        co_return;
    }
    auto repository = repository_;
    // A confirmation books the actual quantities and closes the request as confirmed.
    const QString id = detail.id.value_or(QString());
    const StatusMove move{id, requestStatusText(RequestTransactionStatusEnum::approved),
                          requestStatusText(RequestTransactionStatusEnum::confirmed)};
    auto send = [repository, request](const StatusMove&) {
        return mutationSeen(repository->confirmQuantityRequestTransaction(request), QStringLiteral("RequestInboundDetailBloc confirm: "));
    };
    auto read = [repository](const StatusMove& m) { return requestStatusSeen(repository, m); };
    const MoveOutcome outcome = co_await settleMove(unsureConfirm_, move, send, read);
    answerChange(outcome, id, e.onComplete, !emit.isDone() && detail.id);
}

}  // namespace pos::inventory
