// The stock request form holder against the demo inventory service: a new request of each kind a
// user creates (the ends, the date in UTC, the lines without ids), an edited request saved as it
// was (its amounts kept on the back end), the stock rule and a stale stock answer, the offered
// ingredients, the submit check against the source stock, and a failed save keeping every value.
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"

#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "support/async_test.h"

#include <QTimeZone>
#include <QUuid>
#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using EditJson = nlohmann::json;
using Type = TransactionTypeEnum;
namespace EX = RequestInboundEditStateX;

// What the submit answered: nothing yet, or once with nothing or a text.
struct EditAnswer {
    int calls = 0;
    std::optional<QString> error;
    RequestInboundEditCallback callback() {
        return [this](const std::optional<QString>& e) {
            ++calls;
            error = e;
        };
    }
};

std::optional<QString> editId(const char* id) { return QString::fromLatin1(id); }

class RequestInboundEditBlocTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        repository = std::make_shared<RequestInboundRepositoryImpl>(*client);
        bloc = std::make_shared<RequestInboundEditBloc>(repository);
    }
    void TearDown() override {
        if (bloc) {
            settle();
            bloc->close();
        }
    }
    void settle() {
        auto idle = [this] { return bloc->runningHandlers() == 0; };
        ASSERT_TRUE(test::waitUntil(idle, 10000));
    }
    void init(std::optional<Type> type, std::optional<RequestTransactionDetailModel> detail = std::nullopt) {
        bloc->add(InitRequestInboundEvent{std::move(detail), type});
        settle();
        ASSERT_FALSE(bloc->state().ingredients.empty()) << "the catalogue is loaded";
    }
    void choose(std::optional<QString> source, std::optional<QString> destination) {
        if (source) bloc->add(UpdateSourceDestinationEvent{.sourceId = [source] { return source; }});
        if (destination) bloc->add(UpdateSourceDestinationEvent{.destinationId = [destination] { return destination; }});
        settle();
    }
    void addLine(const char* ingredientId) {
        bloc->add(AddIngredientInboundEvent{QString::fromLatin1(ingredientId)});
        settle();
    }
    const TransactionItemModel& line(const char* ingredientId) {
        for (const auto& l : bloc->state().requestIngredients)
            if (l.ingredientId == QString::fromLatin1(ingredientId)) return l;
        throw std::runtime_error("no such line");
    }
    void setQuantity(const char* ingredientId, double quantity) {
        TransactionItemModel changed = line(ingredientId);
        changed.requestQuantity = quantity;
        bloc->add(UpdateIngredientInboundEvent{changed});
        settle();
    }
    // Submits the state's own ends and type with the date and code given.
    void submit(EditAnswer& answer, std::optional<DateTime> date, std::optional<QString> code) {
        const RequestInboundEditState& s = bloc->state();
        bloc->add(SubmitRequestInboundEvent{date, s.sourceId, s.destinationId, code, s.transactionType, answer.callback()});
        settle();
    }
    EditJson lastBodyOf(const std::string& operation) {
        EditJson last;
        for (const auto& r : service->requests()) {
            const auto body = EditJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) last = body;
        }
        return last;
    }
    int sent(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = EditJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }
    EditJson storedRequestWith(const char* key, const std::string& value) {
        const EditJson state = service->state(QStringLiteral("tenant-demo"));
        for (const auto& r : state["requestTransactions"])
            if (r.value(key, std::string()) == value) return r;
        return {};
    }
    EditJson storedRequest(const std::string& id) { return storedRequestWith("id", id); }
    EditJson storedRequestByCode(const std::string& code) { return storedRequestWith("code", code); }
    RequestTransactionDetailModel readDetail(const char* id) {
        return test::await(repository->getRequestTransactionDetail(QString::fromLatin1(id)));
    }
    std::vector<QString> offeredIds() {
        std::vector<QString> out;
        for (const auto& i : EX::inStockIngredients(bloc->state())) out.push_back(i.id.value_or(QString()));
        return out;
    }

    std::shared_ptr<RequestInboundRepositoryImpl> repository;
    std::shared_ptr<RequestInboundEditBloc> bloc;
};

// 14:30 on 4 May 2026 in a zone seven hours ahead of UTC.
DateTime halfPastTwoAtPlusSeven() {
    return DateTime::fromQDateTime(QDateTime(QDate(2026, 5, 4), QTime(14, 30), QTimeZone("Asia/Ho_Chi_Minh")));
}

TEST_F(RequestInboundEditBlocTest, EachCreatableKindIsCreatedWithItsEndsDateAndLinesWithoutIds) {
    struct Case {
        Type type;
        const char* source;
        const char* destination;
        const char* wire;
        const char* stockOf;  // the warehouse whose stock the form read
    };
    const Case cases[] = {
        {Type::importFromVendorsToWarehouses, "vendor-dairy", "wh-main", "import_from_vendors_to_warehouses", "wh-main"},
        {Type::transferFromWarehousesToVendors, "wh-main", "vendor-dairy", "transfer_from_warehouses_to_vendors", "wh-main"},
        {Type::transferFromWarehousesToWarehouses, "wh-main", "wh-bar", "transfer_from_warehouses_to_warehouses", "wh-main"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        bloc->close();
        bloc = std::make_shared<RequestInboundEditBloc>(repository);
        init(c.type);
        EXPECT_EQ(bloc->state().transactionType, c.type);
        EXPECT_FALSE(EX::validate(bloc->state()));
        choose(editId(c.source), editId(c.destination));
        EXPECT_EQ(lastBodyOf("GetIngredientQuantityByWarehouseId")["variables"]["warehouseId"], c.stockOf);
        addLine("ing-milk");
        addLine("ing-sugar");
        ASSERT_EQ(bloc->state().requestIngredients.size(), 2u);
        EXPECT_TRUE(EX::validate(bloc->state()));

        const std::string code = "TEST-" + std::to_string(++n);
        EditAnswer answer;
        submit(answer, halfPastTwoAtPlusSeven(), QString::fromStdString(code));
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.error, std::nullopt);

        const EditJson input = lastBodyOf("CreateTransaction")["variables"]["request"];
        EXPECT_EQ(input["transferDate"], "2026-05-04T07:30:00.000Z");
        EXPECT_EQ(input["transactionType"], c.wire);
        ASSERT_EQ(input["ingredients"].size(), 2u);
        for (const auto& l : input["ingredients"]) EXPECT_FALSE(l.contains("id")) << l.dump();
        // A new line takes the catalogue's cost per unit as it is (milk 15, sugar 30).
        EXPECT_EQ(input["ingredients"][0]["unitCost"], 15);
        EXPECT_EQ(input["ingredients"][1]["unitCost"], 30);
        EXPECT_EQ(input["ingredients"][1]["measureUnitCode"], "kg");

        const EditJson stored = storedRequestByCode(code);
        ASSERT_TRUE(stored.is_object());
        EXPECT_EQ(stored["sourceId"], c.source);
        EXPECT_EQ(stored["destinationId"], c.destination);
        EXPECT_EQ(stored["transactionType"], c.wire);
        EXPECT_EQ(stored["execDate"], "2026-05-04T07:30:00.000Z");
        EXPECT_EQ(stored["ingredients"][0]["unitCost"], 1500) << "sent in currency units, kept in cents";
    }
}

TEST_F(RequestInboundEditBlocTest, AnEmptyCodeIsSavedEmpty) {
    init(Type::importFromVendorsToWarehouses);
    choose(editId("vendor-dairy"), editId("wh-main"));
    addLine("ing-milk");
    EditAnswer answer;
    submit(answer, halfPastTwoAtPlusSeven(), QString());
    ASSERT_EQ(answer.error, std::nullopt);
    EXPECT_EQ(lastBodyOf("CreateTransaction")["variables"]["request"]["code"], "");
}

TEST_F(RequestInboundEditBlocTest, ATypeChangeClearsTheEndsAndLinesAndKeepsTheStock) {
    init(Type::importFromVendorsToWarehouses);
    choose(editId("vendor-dairy"), editId("wh-main"));
    addLine("ing-milk");
    const auto stock = bloc->state().ingredientQuantities;
    ASSERT_FALSE(stock.empty());
    const int reads = sent("GetIngredientQuantityByWarehouseId");
    bloc->add(UpdateRequestInboundEvent{.transactionType = [] { return std::optional<Type>(Type::transferFromWarehousesToVendors); },
                                        .requestIngredients = [] { return std::vector<TransactionItemModel>{}; },
                                        .sourceId = [] { return std::optional<QString>(); },
                                        .destinationId = [] { return std::optional<QString>(); }});
    settle();
    const RequestInboundEditState& s = bloc->state();
    EXPECT_EQ(s.transactionType, Type::transferFromWarehousesToVendors);
    EXPECT_TRUE(s.requestIngredients.empty());
    EXPECT_EQ(s.sourceId, std::nullopt);
    EXPECT_EQ(s.destinationId, std::nullopt);
    EXPECT_EQ(s.ingredientQuantities, stock) << "the stock rows stay until an end is chosen";
    EXPECT_EQ(sent("GetIngredientQuantityByWarehouseId"), reads);
    EXPECT_FALSE(EX::validate(s));
}

TEST_F(RequestInboundEditBlocTest, ANewSourceEmptiesTheLinesANewDestinationKeepsThem) {
    init(Type::transferFromWarehousesToWarehouses);
    choose(editId("wh-main"), editId("wh-bar"));
    addLine("ing-milk");
    choose(std::nullopt, editId("wh-old"));
    EXPECT_EQ(bloc->state().requestIngredients.size(), 1u);
    choose(editId("wh-bar"), std::nullopt);
    EXPECT_TRUE(bloc->state().requestIngredients.empty());
}

TEST_F(RequestInboundEditBlocTest, AnEditedRequestSavedUnchangedKeepsItsAmounts) {
    // A requested request with an amount discount and a percentage one.
    init(Type::importFromVendorsToWarehouses);
    choose(editId("vendor-dairy"), editId("wh-main"));
    addLine("ing-milk");
    addLine("ing-sugar");
    TransactionItemModel milk = line("ing-milk");
    milk.discountAmount = 2.5;
    bloc->add(UpdateIngredientInboundEvent{milk});
    TransactionItemModel sugar = line("ing-sugar");
    sugar.isPercentageDiscount = true;
    sugar.discountAmount = 10;
    bloc->add(UpdateIngredientInboundEvent{sugar});
    settle();
    EditAnswer created;
    submit(created, halfPastTwoAtPlusSeven(), QStringLiteral("KEEP-1"));
    ASSERT_EQ(created.error, std::nullopt);
    const EditJson before = storedRequestByCode("KEEP-1");
    ASSERT_TRUE(before.is_object());
    const std::string id = before["id"];

    const EditJson was = storedRequest(id);
    const RequestTransactionDetailModel detail = readDetail(id.c_str());
    bloc->close();
    bloc = std::make_shared<RequestInboundEditBloc>(repository);
    init(std::nullopt, detail);
    const RequestInboundEditState& s = bloc->state();
    EXPECT_EQ(s.transactionType, Type::importFromVendorsToWarehouses);
    EXPECT_EQ(s.sourceId, editId("vendor-dairy"));
    EXPECT_EQ(s.destinationId, editId("wh-main"));
    EXPECT_DOUBLE_EQ(line("ing-milk").unitCost.value_or(-1), 15);
    EXPECT_DOUBLE_EQ(line("ing-milk").discountAmount.value_or(-1), 2.5);
    EXPECT_DOUBLE_EQ(line("ing-sugar").discountAmount.value_or(-1), 10) << "a percentage stays a percentage";
    EXPECT_TRUE(EX::validate(s));
    EditAnswer saved;
    const DateTime date = DateTime::parse(detail.execDate.value_or(QString())).value();
    submit(saved, date, detail.code);
    EXPECT_EQ(saved.calls, 1);
    EXPECT_EQ(saved.error, std::nullopt);
    const EditJson input = lastBodyOf("UpdateRequestTransaction")["variables"]["request"];
    EXPECT_EQ(input["id"], id);
    ASSERT_EQ(input["ingredients"].size(), 2u);
    for (const auto& l : input["ingredients"]) {
        EXPECT_TRUE(l["id"].is_string()) << "an update sends every line with its id";
        EXPECT_TRUE(l.contains("actualQuantity"));
    }
    const EditJson after = storedRequest(id);
    ASSERT_EQ(after["ingredients"].size(), was["ingredients"].size());
    for (std::size_t i = 0; i < was["ingredients"].size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after["ingredients"][i]["unitCost"], was["ingredients"][i]["unitCost"]);
        EXPECT_EQ(after["ingredients"][i]["discountAmount"], was["ingredients"][i]["discountAmount"]);
        EXPECT_EQ(after["ingredients"][i]["id"], was["ingredients"][i]["id"]);
    }
    EXPECT_EQ(after["execDate"], was["execDate"]);
    EXPECT_EQ(after["code"], was["code"]);
}

TEST_F(RequestInboundEditBlocTest, ALoadedRequestIsEditedInCurrencyUnits) {
    // RT0004: 150000 cents a litre of milk, no total stored, taken out of the bar for destruction.
    init(std::nullopt, readDetail("rt-4"));
    const RequestInboundEditState& s = bloc->state();
    EXPECT_EQ(s.transactionType, Type::transferFromWarehousesToDestruction);
    ASSERT_EQ(s.requestIngredients.size(), 1u);
    const TransactionItemModel& milk = s.requestIngredients[0];
    EXPECT_DOUBLE_EQ(milk.unitCost.value_or(-1), 1500);
    EXPECT_DOUBLE_EQ(milk.discountAmount.value_or(-1), 0);
    EXPECT_EQ(milk.id, QStringLiteral("rtl-5"));
    // The bar's stock is read for it; without a destination it cannot be submitted.
    EXPECT_EQ(lastBodyOf("GetIngredientQuantityByWarehouseId")["variables"]["warehouseId"], "wh-bar");
    EXPECT_FALSE(s.ingredientQuantities.empty());
    EXPECT_FALSE(EX::validate(s));

    TransactionItemModel stored;
    stored.unitCost = 150000;
    stored.total = 300000;
    const TransactionItemModel edited = editableLine(stored);
    EXPECT_DOUBLE_EQ(edited.unitCost.value_or(-1), 1500);
    EXPECT_DOUBLE_EQ(edited.total.value_or(-1), 3000);
    EXPECT_DOUBLE_EQ(edited.discountAmount.value_or(-1), 0);
}

TEST_F(RequestInboundEditBlocTest, TheStockRulePicksTheWarehouseOfTheType) {
    struct Case {
        const char* what;
        Type type;
        std::optional<QString> source;
        std::optional<QString> destination;
        std::optional<QString> warehouse;
    };
    const Case cases[] = {
        {"import: the destination", Type::importFromVendorsToWarehouses, std::nullopt, editId("wh-main"), editId("wh-main")},
        {"to vendors: the source", Type::transferFromWarehousesToVendors, editId("wh-bar"), std::nullopt, editId("wh-bar")},
        {"out without source: the destination", Type::transferFromWarehousesToDestruction, std::nullopt, editId("wh-bar"),
         editId("wh-bar")},
        {"neither", Type::transferFromWarehousesToWarehouses, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RequestInboundEditState s;
        s.transactionType = c.type;
        s.sourceId = c.source;
        s.destinationId = c.destination;
        EXPECT_EQ(stockWarehouseOf(s), c.warehouse);
    }
    // On the service: the bar's stock for a transfer out of it, nothing read with no end.
    init(Type::transferFromWarehousesToDestruction);
    EXPECT_EQ(sent("GetIngredientQuantityByWarehouseId"), 0);
    EXPECT_TRUE(bloc->state().ingredientQuantities.empty());
    choose(std::nullopt, editId("wh-bar"));
    EXPECT_EQ(lastBodyOf("GetIngredientQuantityByWarehouseId")["variables"]["warehouseId"], "wh-bar");
    ASSERT_EQ(bloc->state().ingredientQuantities.size(), 1u);
    EXPECT_EQ(bloc->state().ingredientQuantities[0].ingredientId, QStringLiteral("ing-milk"));
}

TEST_F(RequestInboundEditBlocTest, AStockAnswerForAWarehouseLeftMeanwhileIsDropped) {
    init(Type::transferFromWarehousesToWarehouses);
    // The main kitchen's answer comes late; the bar, picked after it, answers at once.
    service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"}, {"kind", "delay"}, {"delayMs", 600}, {"times", 1}});
    bloc->add(UpdateSourceDestinationEvent{.sourceId = [] { return editId("wh-main"); }});
    ASSERT_TRUE(test::waitUntil([this] { return sent("GetIngredientQuantityByWarehouseId") == 1; }, 5000));
    bloc->add(UpdateSourceDestinationEvent{.sourceId = [] { return editId("wh-bar"); }});
    settle();
    // The main kitchen (read after the bar's answer) holds 153 rows, the bar its milk only.
    ASSERT_EQ(bloc->state().ingredientQuantities.size(), 1u);
    EXPECT_EQ(bloc->state().ingredientQuantities[0].ingredientId, QStringLiteral("ing-milk"));
}

TEST_F(RequestInboundEditBlocTest, TheOfferedIngredientsFollowTheTypeAndTheStock) {
    // Out of a warehouse whose stock is not loaded yet: nothing.
    init(Type::transferFromWarehousesToWarehouses);
    EXPECT_TRUE(EX::isIngredientInvalid(bloc->state()));
    EXPECT_TRUE(offeredIds().empty());
    // A new transfer out of the bar: only what it holds above 0 (milk).
    choose(editId("wh-bar"), std::nullopt);
    EXPECT_EQ(offeredIds(), std::vector<QString>{QStringLiteral("ing-milk")});
    // Every active ingredient for an import from vendors, inactive ones left out.
    bloc->add(UpdateRequestInboundEvent{.transactionType = [] { return std::optional<Type>(Type::importFromVendorsToWarehouses); }});
    settle();
    const auto all = offeredIds();
    std::size_t active = 0;
    for (const auto& i : bloc->state().ingredients) active += i.active ? 1 : 0;
    EXPECT_EQ(all.size(), active);
    EXPECT_LT(active, bloc->state().ingredients.size()) << "the catalogue holds inactive ingredients";

    // The old store room holds generated rows, some at 0: a new request leaves those out, an
    // edited one keeps every row.
    RequestInboundEditState s = bloc->state();
    s.transactionType = Type::transferFromWarehousesToVendors;
    s.ingredientQuantities.clear();
    IngredientQuantityItemModel empty;
    empty.ingredientId = QStringLiteral("ing-sugar");
    empty.inStockQty = 0;
    IngredientQuantityItemModel held;
    held.ingredientId = QStringLiteral("ing-coffee");
    held.inStockQty = 2;
    s.ingredientQuantities = {empty, held};
    auto ids = [](const std::vector<IngredientModel>& list) {
        std::vector<QString> out;
        for (const auto& i : list) out.push_back(*i.id);
        return out;
    };
    EXPECT_EQ(ids(EX::inStockIngredients(s)), std::vector<QString>{QStringLiteral("ing-coffee")});
    s.detail = RequestTransactionDetailModel{};
    s.detail->id = QStringLiteral("rt-5");
    EXPECT_EQ(ids(EX::inStockIngredients(s)), (std::vector<QString>{QStringLiteral("ing-coffee"), QStringLiteral("ing-sugar")}));
}

TEST_F(RequestInboundEditBlocTest, OutOfAWarehouseALineAboveTheStockCannotBeSubmitted) {
    // The bar holds 6 l of milk.
    init(Type::transferFromWarehousesToWarehouses);
    choose(editId("wh-bar"), editId("wh-main"));
    addLine("ing-milk");
    struct Case {
        double quantity;
        bool passes;
    };
    for (const Case c : {Case{5, true}, Case{6, true}, Case{6.01, false}, Case{0, false}, Case{6.004, true}}) {
        SCOPED_TRACE(c.quantity);
        setQuantity("ing-milk", c.quantity);
        EXPECT_EQ(EX::validate(bloc->state()), c.passes);
        if (c.passes) continue;
        EditAnswer refused;
        submit(refused, halfPastTwoAtPlusSeven(), QStringLiteral("X"));
        EXPECT_EQ(refused.calls, 0) << "a form that does not validate gets no answer";
        EXPECT_EQ(sent("CreateTransaction"), 0);
    }
    // An import checks no stock: 0 passes.
    bloc->close();
    bloc = std::make_shared<RequestInboundEditBloc>(repository);
    init(Type::importFromVendorsToWarehouses);
    choose(editId("vendor-dairy"), editId("wh-bar"));
    addLine("ing-sugar");
    setQuantity("ing-sugar", 0);
    EXPECT_TRUE(EX::validate(bloc->state()));
    // A line without its unit cost blocks it.
    TransactionItemModel noCost = line("ing-sugar");
    noCost.unitCost.reset();
    bloc->add(UpdateIngredientInboundEvent{noCost});
    settle();
    EXPECT_FALSE(EX::validate(bloc->state()));
}

TEST_F(RequestInboundEditBlocTest, AddingKeepsOneLinePerIngredientInItsFirstUsableMeasure) {
    init(Type::importFromVendorsToWarehouses);
    addLine("ing-sugar");
    addLine("ing-sugar");
    addLine("ing-nothing");
    ASSERT_EQ(bloc->state().requestIngredients.size(), 1u);
    const TransactionItemModel& sugar = line("ing-sugar");
    EXPECT_DOUBLE_EQ(sugar.requestQuantity.value_or(-1), 1);
    EXPECT_EQ(sugar.measureUnitCode, QStringLiteral("kg"));
    EXPECT_DOUBLE_EQ(sugar.ratio.value_or(-1), 1);
    EXPECT_DOUBLE_EQ(sugar.unitCost.value_or(-1), 30);
    EXPECT_EQ(sugar.isPercentageDiscount, false);
    EXPECT_EQ(sugar.sku, std::nullopt);
    ASSERT_TRUE(sugar.id.has_value());
    EXPECT_EQ(QUuid::fromString(*sugar.id).version(), QUuid::Random);
    bloc->add(DeleteIngredientInboundEvent{QStringLiteral("ing-sugar")});
    settle();
    EXPECT_TRUE(bloc->state().requestIngredients.empty());

    // An ingredient whose recipe measures all lack a unit or a ratio is refused.
    RequestInboundEditState s = bloc->state();
    IngredientModel broken;
    broken.id = QStringLiteral("ing-broken");
    broken.recipeMeasures = std::vector<IngredientRecipeMeasureModel>{{.measureUnitCode = QStringLiteral("kg")},
                                                                      {.ratio = 2.0}};
    EXPECT_EQ(EX::usableRecipeMeasure(broken), nullptr);
    broken.recipeMeasures->push_back({.measureUnitCode = QStringLiteral("g"), .ratio = 0.001});
    ASSERT_NE(EX::usableRecipeMeasure(broken), nullptr);
    EXPECT_EQ(EX::usableRecipeMeasure(broken)->measureUnitCode, QStringLiteral("g"));
}

TEST_F(RequestInboundEditBlocTest, AFailedSaveKeepsEveryValue) {
    init(Type::importFromVendorsToWarehouses);
    choose(editId("vendor-dairy"), editId("wh-main"));
    addLine("ing-milk");
    setQuantity("ing-milk", 3);
    const RequestInboundEditState before = bloc->state();
    struct Case {
        const char* what;
        EditJson fault;
    };
    const Case cases[] = {
        {"refused", {{"operationName", "CreateTransaction"}, {"kind", "answer"}, {"body", {{"data", {{"createTransaction", false}}}}}}},
        {"failed", {{"operationName", "CreateTransaction"}, {"kind", "errors"}, {"message", "Back end down"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditJson fault = c.fault;
        fault["times"] = 1;
        service->fault(fault);
        EditAnswer answer;
        submit(answer, halfPastTwoAtPlusSeven(), QStringLiteral("FAIL"));
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.error, QStringLiteral("error"));
        EXPECT_EQ(bloc->state(), before);
    }
    EXPECT_FALSE(storedRequestByCode("FAIL").is_object());
    // The same form saves once the back end takes it.
    EditAnswer answer;
    submit(answer, halfPastTwoAtPlusSeven(), QStringLiteral("FAIL"));
    EXPECT_EQ(answer.error, std::nullopt);
    EXPECT_EQ(storedRequestByCode("FAIL")["ingredients"][0]["requestQuantity"], 3);
}

TEST_F(RequestInboundEditBlocTest, AFailedCatalogueLeavesEveryListEmpty) {
    service->fault({{"operationName", "GetVendors"}, {"kind", "errors"}, {"times", 1}});
    bloc->add(InitRequestInboundEvent{std::nullopt, Type::importFromVendorsToWarehouses});
    settle();
    const RequestInboundEditState& s = bloc->state();
    EXPECT_TRUE(s.vendors.empty());
    EXPECT_TRUE(s.warehouses.empty());
    EXPECT_TRUE(s.ingredients.empty());
    EXPECT_EQ(s.transactionType, Type::importFromVendorsToWarehouses);
    EXPECT_TRUE(EX::inStockIngredients(s).empty());
}

}  // namespace
}  // namespace pos::inventory
