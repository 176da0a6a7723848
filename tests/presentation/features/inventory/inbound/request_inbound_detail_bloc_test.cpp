// The stock request detail holder against the demo inventory service, whose state moves the
// stock: approval and confirmation with the stock moved, rejection, refusals answered "error"
// without a call, the actual quantities checked against the warehouse stock, the confirmation
// input as sent, and the stock join shared by the states that keep its inputs.
#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"

#include "common/core/json_library.h"
#include "common/core/service_locator.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using DetailJson = nlohmann::json;
using DetailOJson = nlohmann::ordered_json;
using Status = RequestInboundDetailStatus;
namespace X = RequestInboundDetailStateX;

// What an action's callback answered: nothing yet, or once with nothing or a text.
struct Answer {
    int calls = 0;
    std::optional<QString> error;
    RequestInboundDetailCallback callback() {
        return [this](const std::optional<QString>& e) {
            ++calls;
            error = e;
        };
    }
};

class RequestInboundDetailBlocTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        bloc = std::make_shared<RequestInboundDetailBloc>(std::make_shared<RequestInboundRepositoryImpl>(*client));
        subscription = bloc->listen([this](const RequestInboundDetailState& s) { states.push_back(s); });
    }
    void TearDown() override {
        if (bloc) {
            settle();
            bloc->close();
        }
    }

    // Until no handler runs, follow-up events included.
    void settle() {
        auto idle = [this] { return bloc->runningHandlers() == 0; };
        ASSERT_TRUE(test::waitUntil(idle, 10000));
    }
    void open(const char* id) {
        bloc->add(GetRequestInboundDetailEvent{QString::fromLatin1(id)});
        settle();
        ASSERT_EQ(bloc->state().status, Status::success);
    }
    void act(RequestTransactionStatusEnum status, Answer& answer) {
        bloc->add(UpdateStatusRequestInboundEvent{answer.callback(), status});
        settle();
    }
    void confirm(Answer& answer) {
        bloc->add(ConfirmQuantityEvent{answer.callback()});
        settle();
    }
    void setActual(const char* ingredientId, double quantity) {
        bloc->add(UpdateIngredientActualQuantityEvent{QString::fromLatin1(ingredientId), quantity});
        settle();
    }
    // How many requests of the operation the service received since the last reset.
    int sent(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = DetailJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }
    DetailJson lastBodyOf(const std::string& operation) {
        DetailJson last;
        for (const auto& r : service->requests()) {
            const auto body = DetailJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) last = body;
        }
        return last;
    }
    double stockOf(const char* warehouse, const char* ingredient) {
        return service->state(QStringLiteral("tenant-demo"))["stock"][warehouse][ingredient]["qty"].get<double>();
    }
    RequestTransactionStatusEnum shownStatus() const { return bloc->state().transactionDetail->status.value(); }

    std::shared_ptr<RequestInboundDetailBloc> bloc;
    Subscription subscription;
    std::vector<RequestInboundDetailState> states;
};

TEST_F(RequestInboundDetailBlocTest, ApprovingThenConfirmingOutOfAWarehouseMovesItsStock) {
    // RT0004: one litre of milk out of the bar (6 l) for destruction.
    open("rt-4");
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::requested);
    EXPECT_TRUE(bloc->state().ingredientQuantities.empty()) << "no stock is read for a requested request";
    EXPECT_FALSE(bloc->state().isModified);

    Answer approved;
    states.clear();
    act(RequestTransactionStatusEnum::approved, approved);
    EXPECT_EQ(approved.calls, 1);
    EXPECT_EQ(approved.error, std::nullopt);
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::approved);
    EXPECT_TRUE(bloc->state().isModified);
    // Marked modified before the request is read again.
    ASSERT_GE(states.size(), 3u);
    EXPECT_TRUE(states[0].isModified);
    EXPECT_EQ(states[0].status, Status::success);
    EXPECT_EQ(states[1].status, Status::loading);
    // The bar's stock came with the reload.
    const IngredientTransactionModel* milk = X::mapIngredients(bloc->state()).find(QStringLiteral("ing-milk"));
    ASSERT_NE(milk, nullptr);
    EXPECT_DOUBLE_EQ(milk->inStockQty, 6);
    EXPECT_EQ(lastBodyOf("GetIngredientQuantityByWarehouseId")["variables"]["warehouseId"], "wh-bar");

    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    EXPECT_EQ(bloc->state().ingredientActualQuantities, (std::map<QString, double>{{QStringLiteral("ing-milk"), 1.0}}));
    EXPECT_TRUE(X::validateConfirmQuantity(bloc->state()));
    Answer confirmed;
    confirm(confirmed);
    EXPECT_EQ(confirmed.calls, 1);
    EXPECT_EQ(confirmed.error, std::nullopt);
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::confirmed);
    EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 5);
    EXPECT_DOUBLE_EQ(bloc->state().transactionDetail->ingredients->at(0).actualQuantity.value_or(-1), 1);
    // A confirmed request has no join, and the entered quantities stay as they were.
    EXPECT_TRUE(X::mapIngredients(bloc->state()).empty());
    EXPECT_EQ(bloc->state().ingredientActualQuantities.size(), 1u);
}

TEST_F(RequestInboundDetailBlocTest, OutOfAWarehouseConfirmIsBlockedAboveTheStockAndOnZero) {
    open("rt-4");
    Answer approved;
    act(RequestTransactionStatusEnum::approved, approved);
    ASSERT_EQ(approved.error, std::nullopt);
    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    struct Case {
        const char* what;
        double actual;
        bool passes;
    };
    const Case cases[] = {
        {"the whole stock", 6, true},  {"half a litre above", 6.5, false}, {"the same at 2 decimals", 6.004, true},
        {"just above", 6.01, false},   {"zero", 0, false},                 {"below", 0.5, true},
        {"negative", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setActual("ing-milk", c.actual);
        EXPECT_EQ(X::validateConfirmQuantity(bloc->state()), c.passes);
        if (c.passes) continue;
        Answer refused;
        confirm(refused);
        EXPECT_EQ(refused.calls, 1);
        EXPECT_EQ(refused.error, QStringLiteral("error"));
        EXPECT_EQ(sent("ConfirmQuantityRequestTransaction"), 0) << "nothing is sent";
    }
    // An ingredient the catalogue lacks has no stock entry, so it blocks the confirmation.
    setActual("ing-milk", 1);
    setActual("ing-unknown", 1);
    EXPECT_FALSE(X::validateConfirmQuantity(bloc->state()));
    EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 6);
}

TEST_F(RequestInboundDetailBlocTest, FromAVendorAnyQuantityConfirmsAndTheStockGrows) {
    // RT0003: approved import of 5 kg coffee and 2 kg sugar from the roaster into the main kitchen.
    open("rt-3");
    EXPECT_EQ(lastBodyOf("GetIngredientQuantityByWarehouseId")["variables"]["warehouseId"], "wh-main");
    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    for (double q : {0.0, 1000.0, 12.5, 0.001}) {
        setActual("ing-coffee", q);
        EXPECT_TRUE(X::validateConfirmQuantity(bloc->state())) << q;
    }
    setActual("ing-coffee", 0);
    setActual("ing-sugar", 3);
    Answer confirmed;
    confirm(confirmed);
    EXPECT_EQ(confirmed.error, std::nullopt);
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::confirmed);
    EXPECT_TRUE(bloc->state().isModified);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-coffee"), 12.5);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 11);
    const auto body = lastBodyOf("ConfirmQuantityRequestTransaction");
    EXPECT_EQ(body["variables"]["request"]["transactionType"], "import_from_vendors_to_warehouses");
}

TEST_F(RequestInboundDetailBlocTest, RejectingEndsTheRequestWithoutMovingStock) {
    open("rt-4");
    Answer rejected;
    act(RequestTransactionStatusEnum::rejected, rejected);
    EXPECT_EQ(rejected.calls, 1);
    EXPECT_EQ(rejected.error, std::nullopt);
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::rejected);
    EXPECT_TRUE(bloc->state().isModified);
    EXPECT_TRUE(bloc->state().ingredientQuantities.empty());
    EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 6);
    Answer confirmed;
    confirm(confirmed);
    EXPECT_EQ(confirmed.error, QStringLiteral("error"));
}

TEST_F(RequestInboundDetailBlocTest, ASecondApprovalIsRefused) {
    open("rt-4");
    Answer first;
    act(RequestTransactionStatusEnum::approved, first);
    ASSERT_EQ(first.error, std::nullopt);
    Answer again;
    act(RequestTransactionStatusEnum::approved, again);
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.error, QStringLiteral("error"));
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::approved);

    // A double tap on a requested request: the back end takes one, refuses the other.
    service->reset();
    auto fresh = std::make_shared<RequestInboundDetailBloc>(std::make_shared<RequestInboundRepositoryImpl>(*client));
    std::swap(bloc, fresh);
    fresh->close();
    open("rt-4");
    Answer tapA;
    Answer tapB;
    bloc->add(UpdateStatusRequestInboundEvent{tapA.callback(), RequestTransactionStatusEnum::approved});
    bloc->add(UpdateStatusRequestInboundEvent{tapB.callback(), RequestTransactionStatusEnum::approved});
    settle();
    EXPECT_EQ(tapA.calls + tapB.calls, 2);
    EXPECT_NE(tapA.error.has_value(), tapB.error.has_value()) << "exactly one is refused";
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::approved);
}

TEST_F(RequestInboundDetailBlocTest, AnApprovalAnsweredFalseReloadsNothing) {
    open("rt-4");
    const int reads = sent("GetRequestTransactionDetail");
    service->fault({{"operationName", "UpdateRequestTransactionStatus"},
                    {"kind", "answer"},
                    {"body", {{"data", {{"updateRequestTransactionStatus", false}, {"__typename", "Mutation"}}}}},
                    {"times", 1}});
    states.clear();
    Answer approved;
    act(RequestTransactionStatusEnum::approved, approved);
    EXPECT_EQ(approved.calls, 1);
    EXPECT_EQ(approved.error, QStringLiteral("error"));
    EXPECT_TRUE(states.empty()) << "nothing is emitted";
    EXPECT_FALSE(bloc->state().isModified);
    EXPECT_EQ(sent("GetRequestTransactionDetail"), reads);
    EXPECT_EQ(shownStatus(), RequestTransactionStatusEnum::requested);
}

TEST_F(RequestInboundDetailBlocTest, ActionsWithoutALoadedRequestAnswerErrorWithoutACall) {
    Answer approved;
    act(RequestTransactionStatusEnum::approved, approved);
    Answer confirmed;
    confirm(confirmed);
    EXPECT_EQ(approved.error, QStringLiteral("error"));
    EXPECT_EQ(confirmed.error, QStringLiteral("error"));
    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    EXPECT_EQ(bloc->state(), RequestInboundDetailState{});
    EXPECT_TRUE(service->requests().empty());
}

TEST_F(RequestInboundDetailBlocTest, ConfirmingARequestedRequestAnswersError) {
    open("rt-4");
    EXPECT_TRUE(X::mapIngredients(bloc->state()).empty());
    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    EXPECT_TRUE(X::validateConfirmQuantity(bloc->state()));
    Answer confirmed;
    confirm(confirmed);
    EXPECT_EQ(confirmed.calls, 1);
    EXPECT_EQ(confirmed.error, QStringLiteral("error"));
    EXPECT_EQ(sent("ConfirmQuantityRequestTransaction"), 0);
    EXPECT_EQ(sent("GetIngredientQuantityByWarehouseId"), 0);
}

TEST_F(RequestInboundDetailBlocTest, ReopeningTheSheetStartsEveryLineFromItsRequestedQuantity) {
    open("rt-3");
    const std::map<QString, double> requested{{QStringLiteral("ing-coffee"), 5.0}, {QStringLiteral("ing-sugar"), 2.0}};
    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    EXPECT_EQ(bloc->state().ingredientActualQuantities, requested);
    setActual("ing-coffee", 3);
    setActual("ing-extra", 1);
    EXPECT_EQ(bloc->state().ingredientActualQuantities.at(QStringLiteral("ing-coffee")), 3);
    // Cancel, then open again.
    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    EXPECT_EQ(bloc->state().ingredientActualQuantities, requested);
}

DetailJson approvedWithoutLines() {
    return {{"data",
             {{"getRequestTransaction",
               {{"id", "rt-made"},
                {"code", "RTM"},
                {"execDate", "2026-04-05T10:00:00.000Z"},
                {"sourceId", "vendor-roaster"},
                {"destinationId", "wh-main"},
                {"transactionType", "import_from_vendors_to_warehouses"},
                {"totalAmount", 0},
                {"sourceName", nullptr},
                {"destinationName", nullptr},
                {"deletedSource", false},
                {"deletedDestination", false},
                {"status", "approved"},
                {"ingredients", nullptr},
                {"__typename", "RequestTransaction"}}},
              {"__typename", "Query"}}}};
}

TEST_F(RequestInboundDetailBlocTest, ARequestWithoutLinesStartsEmptyAndCannotBeConfirmed) {
    // RT0005 has no lines.
    open("rt-5");
    setActual("ing-old", 9);
    bloc->add(InitIngredientActualQuantityEvent{});
    settle();
    EXPECT_TRUE(bloc->state().ingredientActualQuantities.empty());
    // Approved without lines: the confirmation carries none, which the input refuses.
    service->fault({{"operationName", "GetRequestTransactionDetail"}, {"kind", "answer"}, {"body", approvedWithoutLines()}, {"times", 1}});
    open("rt-made");
    Answer confirmed;
    confirm(confirmed);
    EXPECT_EQ(confirmed.calls, 1);
    EXPECT_EQ(confirmed.error, QStringLiteral("error"));
    EXPECT_EQ(sent("ConfirmQuantityRequestTransaction"), 0);
}

TEST_F(RequestInboundDetailBlocTest, AFailedReadKeepsTheRequestOnShow) {
    open("rt-3");
    const auto shown = bloc->state().transactionDetail;
    service->fault({{"operationName", "GetRequestTransactionDetail"},
                    {"kind", "errors"},
                    {"message", "Boom"},
                    {"code", "INTERNAL"},
                    {"times", 1}});
    bloc->add(GetRequestInboundDetailEvent{QStringLiteral("rt-3")});
    settle();
    EXPECT_EQ(bloc->state().status, Status::failure);
    EXPECT_EQ(bloc->state().transactionDetail, shown);
    // An id the back end does not know is a failure too, with nothing ever shown.
    auto fresh = std::make_shared<RequestInboundDetailBloc>(std::make_shared<RequestInboundRepositoryImpl>(*client));
    std::swap(bloc, fresh);
    fresh->close();
    bloc->add(GetRequestInboundDetailEvent{QStringLiteral("rt-none")});
    settle();
    EXPECT_EQ(bloc->state().status, Status::failure);
    EXPECT_FALSE(bloc->state().transactionDetail.has_value());
}

// ---- The state alone ------------------------------------------------------------------------

IngredientModel catalogueIngredient(const char* id) {
    IngredientModel i;
    i.id = QString::fromLatin1(id);
    i.name = QString::fromLatin1(id);
    i.purchaseMeasureCode = QStringLiteral("l");
    return i;
}

IngredientQuantityItemModel stockRow(const char* id, double qty) {
    IngredientQuantityItemModel r;
    r.ingredientId = QString::fromLatin1(id);
    r.inStockQty = qty;
    r.ratio = 1;
    r.measureUnitCode = QStringLiteral("l");
    return r;
}

RequestTransactionDetailModel transferDetail(RequestTransactionStatusEnum status) {
    RequestTransactionDetailModel d;
    d.id = QStringLiteral("rt-w");
    d.code = QStringLiteral("RTW");
    d.execDate = QStringLiteral("2026-05-01T08:00:00.000Z");
    d.transactionType = TransactionTypeEnum::transferFromWarehousesToWarehouses;
    d.status = status;
    d.sourceId = QStringLiteral("wh-a");
    d.destinationId = QStringLiteral("wh-b");
    TransactionItemModel line;
    line.id = QStringLiteral("l-1");
    line.ingredientId = QStringLiteral("ing-a");
    line.requestQuantity = 3;
    line.measureUnitCode = QStringLiteral("ml");
    line.ratio = 1000;
    line.unitCost = 25;
    TransactionItemModel bare;
    d.ingredients = std::vector<TransactionItemModel>{line, bare};
    return d;
}

TEST(RequestInboundDetailState, TheStockJoinIsWorkedOutOncePerStateAndFollowsItsInputs) {
    const RequestInboundDetailState approved = RequestInboundDetailState{}.copyWith(
        {.transactionDetail = transferDetail(RequestTransactionStatusEnum::approved),
         .ingredients = std::vector<IngredientModel>{catalogueIngredient("ing-a")},
         .ingredientQuantities = std::vector<IngredientQuantityItemModel>{stockRow("ing-a", 2)}});
    const IngredientStockMap& join = X::mapIngredients(approved);
    EXPECT_EQ(&X::mapIngredients(approved), &join) << "the same join at every use";
    ASSERT_NE(join.find(QStringLiteral("ing-a")), nullptr);
    EXPECT_DOUBLE_EQ(join.find(QStringLiteral("ing-a"))->inStockQty, 2000) << "2 l is 2000 ml";

    // Each keystroke of the sheet keeps the join; a new stock makes a new one.
    RequestInboundDetailState typed = approved;
    for (double q : {1.0, 10.0, 100.0}) {
        typed = typed.copyWith({.ingredientActualQuantities = std::map<QString, double>{{QStringLiteral("ing-a"), q}}});
        EXPECT_EQ(&X::mapIngredients(typed), &join);
    }
    EXPECT_FALSE(X::validateConfirmQuantity(approved.copyWith(
        {.ingredientActualQuantities = std::map<QString, double>{{QStringLiteral("ing-a"), 2000.01}}})));
    EXPECT_TRUE(X::validateConfirmQuantity(typed));
    const RequestInboundDetailState restocked =
        typed.copyWith({.ingredientQuantities = std::vector<IngredientQuantityItemModel>{stockRow("ing-a", 0.05)}});
    EXPECT_NE(&X::mapIngredients(restocked), &join);
    EXPECT_DOUBLE_EQ(X::mapIngredients(restocked).find(QStringLiteral("ing-a"))->inStockQty, 50);
    EXPECT_FALSE(X::validateConfirmQuantity(restocked));
    EXPECT_DOUBLE_EQ(join.find(QStringLiteral("ing-a"))->inStockQty, 2000) << "the earlier state keeps its own";
    // Equality looks at the fields, not at the join.
    EXPECT_EQ(restocked.copyWith({}), restocked);
}

TEST(RequestInboundDetailState, DerivedValuesByKindAndStatus) {
    struct Case {
        const char* what;
        std::optional<TransactionTypeEnum> type;
        RequestTransactionStatusEnum status;
        bool fromWarehouse;
        bool joined;
        bool valid;  // with an actual quantity of 3 ml against an empty stock
    };
    using T = TransactionTypeEnum;
    using St = RequestTransactionStatusEnum;
    const Case cases[] = {
        {"to a warehouse, approved", T::transferFromWarehousesToWarehouses, St::approved, true, false, false},
        {"to a vendor, approved", T::transferFromWarehousesToVendors, St::approved, true, false, false},
        {"to destruction, approved", T::transferFromWarehousesToDestruction, St::approved, true, false, false},
        {"to a warehouse, requested", T::transferFromWarehousesToWarehouses, St::requested, true, false, true},
        {"from a vendor, approved", T::importFromVendorsToWarehouses, St::approved, false, true, true},
        {"lost to warehouse, approved", T::importFromLostToWarehouses, St::approved, false, true, true},
        {"no kind, approved", std::nullopt, St::approved, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RequestTransactionDetailModel d = transferDetail(c.status);
        d.transactionType = c.type;
        const auto s = RequestInboundDetailState{}.copyWith(
            {.transactionDetail = d,
             .ingredients = std::vector<IngredientModel>{catalogueIngredient("ing-a")},
             .ingredientActualQuantities = std::map<QString, double>{{QStringLiteral("ing-a"), 3.0}}});
        EXPECT_EQ(X::isFormWarehouse(s), c.fromWarehouse);
        // Out of a warehouse nothing joins until its stock is known.
        EXPECT_EQ(!X::mapIngredients(s).empty(), c.joined);
        EXPECT_EQ(X::validateConfirmQuantity(s), c.valid);
    }
    EXPECT_FALSE(X::isFormWarehouse(RequestInboundDetailState{}));
    EXPECT_TRUE(X::validateConfirmQuantity(RequestInboundDetailState{}));
}

TEST(RequestInboundDetailState, TheSheetStartsFromTheRequestedQuantitiesOfTheLines) {
    auto line = [](std::optional<QString> ingredientId, std::optional<double> requested) {
        TransactionItemModel l;
        l.ingredientId = std::move(ingredientId);
        l.requestQuantity = requested;
        return l;
    };
    const QString a = QStringLiteral("ing-a");
    const QString b = QStringLiteral("ing-b");
    struct Case {
        const char* what;
        std::optional<std::vector<TransactionItemModel>> lines;
        std::map<QString, double> actual;
    };
    const Case cases[] = {
        {"a requested quantity and none", std::vector{line(a, 2), line(b, std::nullopt)}, {{a, 2.0}, {b, 0.0}}},
        {"two lines without an ingredient: the later wins",
         std::vector{line(std::nullopt, 4), line(std::nullopt, 7)},
         {{QString(), 7.0}}},
        {"one ingredient twice: the later wins", std::vector{line(a, 1), line(b, 3), line(a, 5)}, {{a, 5.0}, {b, 3.0}}},
        {"no lines", std::nullopt, {}},
        {"an empty list", std::vector<TransactionItemModel>{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RequestTransactionDetailModel d;
        d.ingredients = c.lines;
        EXPECT_EQ(initialActualQuantities(d), c.actual);
    }
}

TEST(RequestInboundDetailState, TheConfirmationCarriesTheRequestAndEveryLineWithItsActualQuantity) {
    const auto request =
        confirmQuantityRequest(transferDetail(RequestTransactionStatusEnum::approved), {{QStringLiteral("ing-a"), 2.5}});
    const DetailOJson expected = DetailOJson::parse(R"({
        "id": "rt-w", "sourceId": "wh-a", "destinationId": "wh-b", "code": "RTW",
        "transactionType": "transfer_from_warehouses_to_warehouses", "execDate": "2026-05-01T08:00:00.000Z",
        "ingredients": [
          {"id": "l-1", "ingredientId": "ing-a", "sku": null, "unitCost": 25.0, "requestQuantity": 3.0,
           "isPercentageDiscount": null, "discountAmount": null, "measureUnitCode": "ml", "ratio": 1000.0,
           "actualQuantity": 2.5},
          {"id": null, "ingredientId": null, "sku": null, "unitCost": null, "requestQuantity": null,
           "isPercentageDiscount": null, "discountAmount": null, "measureUnitCode": null, "ratio": null,
           "actualQuantity": null}]})");
    EXPECT_EQ(request.dump(), expected.dump());

    RequestTransactionDetailModel bare = transferDetail(RequestTransactionStatusEnum::approved);
    bare.ingredients.reset();
    EXPECT_TRUE(confirmQuantityRequest(bare, {}).at("ingredients").is_null());
    bare.transactionType = TransactionTypeEnum::unknown;
    EXPECT_THROW(confirmQuantityRequest(bare, {}), NoWireValue);
}

TEST(RequestInboundDetailRegistry, EachDetailScreenGetsAHolderOfItsOwn) {
    getIt().reset();
    test::await(InventoryDI::instance().provides());
    const auto first = getIt().get<RequestInboundDetailBloc>();
    const auto second = getIt().get<RequestInboundDetailBloc>();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, second);
    first->close();
    second->close();
    getIt().reset();
}

}  // namespace
}  // namespace pos::inventory
