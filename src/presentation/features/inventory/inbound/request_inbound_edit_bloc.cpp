#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"

#include "common/core/async.h"
#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/money_format.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "presentation/features/inventory/common/unit_cost_text.h"

#include <QUuid>
#include <algorithm>
#include <cmath>
#include <exception>

namespace pos::inventory {
namespace {

namespace X = RequestInboundEditStateX;

const QString& editRefusedText() {
    static const QString text = QStringLiteral("error");
    return text;
}

json::OJson editDateText(const std::optional<DateTime>& date) {
    return date ? json::OJson(date->toUtc().toIso().toStdString()) : json::OJson(nullptr);
}

// The keys a create and an update share after the lines.
void putRequestEnds(json::OJson& out, const SubmitRequestInboundEvent& e) {
    out["sourceId"] = json::str(e.sourceId);
    out["destinationId"] = json::str(e.destinationId);
    // `unknown` has no wire text: asking for it raises, and the submit answers that text.
    out["transactionType"] = e.transactionType ? json::str(value(*e.transactionType)) : json::OJson(nullptr);
    out["execDate"] = editDateText(e.execDate);
    out["code"] = json::str(e.code);
}

}  // namespace

std::optional<QString> stockWarehouseOf(const RequestInboundEditState& s) {
    if (X::isFormWarehouse(s)) return s.sourceId ? s.sourceId : s.destinationId;
    return s.destinationId;
}

TransactionItemModel editableLine(const TransactionItemModel& stored) {
    TransactionItemModel line = stored;
    // A cost of a small measure holds fractions of a cent (0,015 đ a millilitre): kept as they are.
    line.unitCost = std::round(stored.unitCost.value_or(0) * 1e4) / 1e6;
    line.total = convertDollar(stored.total.value_or(0));
    // A percentage is no amount: dividing it would turn 10 % into 0.1 % on the next save.
    const bool percentage = stored.isPercentageDiscount.value_or(false);
    line.discountAmount = percentage ? stored.discountAmount.value_or(0) : convertDollar(stored.discountAmount.value_or(0));
    return line;
}

json::OJson createRequestInput(const RequestInboundEditState& s, const SubmitRequestInboundEvent& e) {
    json::OJson out = json::OJson::object();
    json::OJson lines = json::OJson::array();
    for (const TransactionItemModel& line : s.requestIngredients) {
        if (!X::isCompleteLine(line)) continue;
        json::OJson l = json::OJson::object();
        l["ingredientId"] = json::str(line.ingredientId);
        l["measureUnitCode"] = json::str(line.measureUnitCode);
        l["ratio"] = json::opt(line.ratio);
        l["requestQuantity"] = json::opt(line.requestQuantity);
        l["unitCost"] = json::opt(line.unitCost);
        l["isPercentageDiscount"] = json::opt(line.isPercentageDiscount);
        l["discountAmount"] = json::opt(line.discountAmount);
        l["sku"] = json::str(line.sku);
        lines.push_back(std::move(l));
    }
    out["ingredients"] = std::move(lines);
    putRequestEnds(out, e);
    return out;
}

json::OJson updateRequestInput(const RequestInboundEditState& s, const SubmitRequestInboundEvent& e) {
    json::OJson out = json::OJson::object();
    out["id"] = json::str(s.detail && s.detail->id ? *s.detail->id : QString());
    json::OJson lines = json::OJson::array();
    for (const TransactionItemModel& line : s.requestIngredients) {
        json::OJson l = json::OJson::object();
        l["id"] = json::str(line.id);
        l["ingredientId"] = json::str(line.ingredientId);
        l["measureUnitCode"] = json::str(line.measureUnitCode);
        l["ratio"] = json::opt(line.ratio);
        l["requestQuantity"] = json::opt(line.requestQuantity);
        l["unitCost"] = json::opt(line.unitCost);
        l["isPercentageDiscount"] = json::opt(line.isPercentageDiscount);
        l["discountAmount"] = json::opt(line.discountAmount);
        l["sku"] = json::str(line.sku);
        l["actualQuantity"] = json::opt(line.actualQuantity);
        lines.push_back(std::move(l));
    }
    out["ingredients"] = std::move(lines);
    putRequestEnds(out, e);
    return out;
}

RequestInboundEditBloc::RequestInboundEditBloc(std::shared_ptr<RequestInboundRepository> repository)
    : Bloc(RequestInboundEditState{}, QStringLiteral("RequestInboundEditBloc")), repository_(std::move(repository)) {
    on<InitRequestInboundEvent>([this](InitRequestInboundEvent e, Emit emit) { return init(std::move(e), std::move(emit)); });
    on<SubmitRequestInboundEvent>(
        [this](SubmitRequestInboundEvent e, Emit emit) { return submit(std::move(e), std::move(emit)); });
    on<UpdateRequestInboundEvent>([](UpdateRequestInboundEvent e, Emit emit) -> QCoro::Task<> {
        emit(emit.state().copyWithNullable({.transactionType = e.transactionType,
                                            .requestIngredients = e.requestIngredients,
                                            .sourceId = e.sourceId,
                                            .destinationId = e.destinationId}));
        co_return;
    });
    on<AddIngredientInboundEvent>([](AddIngredientInboundEvent e, Emit emit) -> QCoro::Task<> {
        const RequestInboundEditState& s = emit.state();
        const auto ingredient = std::find_if(s.ingredients.begin(), s.ingredients.end(),
                                             [&](const IngredientModel& i) { return i.id == e.ingredientId; });
        if (ingredient == s.ingredients.end()) co_return;
        const bool present = std::any_of(s.requestIngredients.begin(), s.requestIngredients.end(),
                                         [&](const TransactionItemModel& l) { return l.ingredientId == e.ingredientId; });
        if (present) co_return;
        const IngredientRecipeMeasureModel* measure = X::usableRecipeMeasure(*ingredient);
        if (!measure) co_return;
        TransactionItemModel line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.ingredientId = ingredient->id;
        // The cost of one unit of the line's measure, not of the purchase unit.
        line.unitCost = measureUnitCost(ingredient->costPerUnit.value_or(0), measure->ratio.value_or(1));
        line.requestQuantity = 1.0;
        line.measureUnitCode = measure->measureUnitCode;
        line.ratio = measure->ratio;
        line.discountAmount = 0.0;
        line.isPercentageDiscount = false;
        std::vector<TransactionItemModel> lines = s.requestIngredients;
        lines.push_back(std::move(line));
        emit(s.copyWith({.requestIngredients = std::move(lines)}));
    });
    on<UpdateIngredientInboundEvent>([](UpdateIngredientInboundEvent e, Emit emit) -> QCoro::Task<> {
        std::vector<TransactionItemModel> lines = emit.state().requestIngredients;
        for (TransactionItemModel& l : lines)
            if (l.ingredientId == e.item.ingredientId) l = e.item;
        emit(emit.state().copyWith({.requestIngredients = std::move(lines)}));
        co_return;
    });
    on<DeleteIngredientInboundEvent>([](DeleteIngredientInboundEvent e, Emit emit) -> QCoro::Task<> {
        std::vector<TransactionItemModel> lines = emit.state().requestIngredients;
        std::erase_if(lines, [&](const TransactionItemModel& l) { return l.ingredientId == e.ingredientId; });
        emit(emit.state().copyWith({.requestIngredients = std::move(lines)}));
        co_return;
    });
    on<UpdateSourceDestinationEvent>([this](UpdateSourceDestinationEvent e, Emit emit) -> QCoro::Task<> {
        RequestInboundEditState::NullablePatch patch{.sourceId = e.sourceId, .destinationId = e.destinationId};
        if (e.sourceId) patch.requestIngredients = [] { return std::vector<TransactionItemModel>{}; };
        emit(emit.state().copyWithNullable(patch));
        if (!isClosed()) add(GetIngredientQuantityEvent{});
        co_return;
    });
    on<GetIngredientQuantityEvent>([this](GetIngredientQuantityEvent, Emit emit) { return loadStock(std::move(emit)); });
}

RequestInboundEditBloc::~RequestInboundEditBloc() = default;

QCoro::Task<> RequestInboundEditBloc::init(InitRequestInboundEvent e, Emit emit) {
    auto repository = repository_;
    // Started together, awaited together.
    auto vendorsCall = repository->getAllVendors();
    auto warehousesCall = repository->getAllWarehouses();
    auto ingredientsCall = repository->getAllIngredients();
    auto vendors = co_await std::move(vendorsCall);
    auto warehouses = co_await std::move(warehousesCall);
    auto ingredients = co_await std::move(ingredientsCall);
    if (emit.isDone()) co_return;
    RequestInboundEditState next;
    if (vendors.failed() || warehouses.failed() || ingredients.failed()) {
        QStringList why;
        for (const auto* failure : {&vendors.failure, &warehouses.failure, &ingredients.failure})
            if (*failure) why << **failure;
        logger(lcApp()).e(QStringLiteral("RequestInboundEditBloc catalogues: ") + why.join(QStringLiteral("; ")));
    } else {
        next.vendors = vendors.value ? std::move(*vendors.value) : std::vector<VendorModel>{};
        next.warehouses = warehouses.value ? std::move(*warehouses.value) : std::vector<WarehouseModel>{};
        next.ingredients = ingredients.value ? std::move(*ingredients.value) : std::vector<IngredientModel>{};
    }
    next.detail = e.detail;
    next.transactionType = e.detail && e.detail->transactionType ? e.detail->transactionType : e.transactionType;
    if (e.detail && e.detail->ingredients)
        for (const TransactionItemModel& stored : *e.detail->ingredients) next.requestIngredients.push_back(editableLine(stored));
    if (e.detail) {
        next.sourceId = e.detail->sourceId;
        next.destinationId = e.detail->destinationId;
    }
    emit(std::move(next));
    if (!isClosed()) add(GetIngredientQuantityEvent{});
}

QCoro::Task<> RequestInboundEditBloc::loadStock(Emit emit) {
    const std::optional<QString> warehouseId = stockWarehouseOf(emit.state());
    if (!warehouseId) co_return;
    const QString id = *warehouseId;
    auto repository = repository_;
    gql::CallOutcome<std::vector<IngredientQuantityItemModel>> stock;
    try {
        auto read = co_await repository->getIngredientQuantityByWarehouseId(id);
        stock = std::move(read);
    } catch (const std::exception& error) {
        logger(lcApp()).e(QStringLiteral("RequestInboundEditBloc stock of ") + id + QStringLiteral(": ") +
                              QString::fromUtf8(error.what()),
                          error);
        co_return;
    }
    if (emit.isDone()) co_return;
    // The user may have moved to another warehouse meanwhile: its own load applies, not this one.
    if (stockWarehouseOf(emit.state()) != id) co_return;
    if (stock.failed())
        logger(lcApp()).e(QStringLiteral("RequestInboundEditBloc stock of ") + id + QStringLiteral(": ") +
                          stock.failure.value_or(QString()));
    emit(emit.state().copyWith(
        {.ingredientQuantities = stock.value ? std::move(*stock.value) : std::vector<IngredientQuantityItemModel>{}}));
}

namespace {
// How many stock requests the service holds; none when that cannot be read.
QCoro::Task<std::optional<double>> requestCount(std::shared_ptr<RequestInboundRepository> repository) {
    RequestTransactionsQuery query;
    query.limit = 1;
    auto [page, failure] = co_await attempt(repository->getRequestTransactions(query));
    if (failure || !page->value) co_return std::nullopt;
    co_return double(page->value->total);
}

// Whether the count of requests read now shows the new one.
QCoro::Task<MoveSeen> newRequestSeen(std::shared_ptr<RequestInboundRepository> repository, NewRecordMove move) {
    const std::optional<double> now = co_await requestCount(repository);
    co_return seenByChange(move.countBefore, now, 1, 0.5);
}
}  // namespace

QCoro::Task<> RequestInboundEditBloc::submit(SubmitRequestInboundEvent e, Emit emit) {
    const RequestInboundEditState s = emit.state();
    if (!X::validate(s)) co_return;
    const bool isUpdate = s.detail && s.detail->id && !s.detail->id->isEmpty();
    const RequestInboundEditCallback onResult = e.onResult;
    auto answer = [onResult](const std::optional<QString>& error) {
        if (onResult) onResult(error);
    };
    json::OJson input;
    try {
        input = isUpdate ? updateRequestInput(s, e) : createRequestInput(s, e);
    } catch (const std::exception& error) {
        logger(lcApp()).e(QStringLiteral("RequestInboundEditBloc submit: ") + QString::fromUtf8(error.what()), error);
        answer(QString::fromUtf8(error.what()));
        co_return;
    }
    auto repository = repository_;
    if (!isUpdate) {
        // A new request under the rule of unknown outcomes: the count of requests, read just
        // before it leaves and after an answer that does not tell, shows whether it was made.
        NewRecordMove move{QString::fromStdString(input.dump()), std::nullopt};
        move.countBefore = co_await requestCount(repository);
        auto send = [repository, input](const NewRecordMove&) {
            return mutationSeen(repository->createRequestTransaction(input), QStringLiteral("RequestInboundEditBloc submit: "));
        };
        auto read = [repository](const NewRecordMove& m) { return newRequestSeen(repository, m); };
        const MoveOutcome outcome = co_await settleMove(unsureCreate_, std::move(move), send, read);
        if (outcome == MoveOutcome::done) {
            answer(std::nullopt);
        } else {
            answer(outcome == MoveOutcome::unknown ? unsureMoveText() : editRefusedText());
        }
        co_return;
    }
    bool done = false;
    try {
        const auto result = co_await repository->updateRequestTransaction(std::move(input));
        done = result.value.value_or(false);
    } catch (const std::exception& error) {
        logger(lcApp()).e(QStringLiteral("RequestInboundEditBloc submit: ") + QString::fromUtf8(error.what()), error);
        answer(QString::fromUtf8(error.what()));
        co_return;
    }
    answer(done ? std::nullopt : std::optional<QString>(editRefusedText()));
}

}  // namespace pos::inventory
