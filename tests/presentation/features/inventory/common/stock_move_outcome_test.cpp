// The stock moves of the inventory holders (a loss from the lost-goods create sheet, a make-up
// from its balance sheet, a stock request's approval, rejection and confirmed quantities, an audit's
// balance, a new stock request, a new audit) against the
// demo inventory service, each answer spoiled on the way back by a scripted proxy:
// a reply that is lost, cut, unreadable, a 5xx, errors beside the data or none within the time
// limit leaves the booking's outcome unknown, and the holder reads the warehouse's stock back
// before it answers. For every fault the stock moves exactly once and a booked row is shown as
// booked; one that was not booked is booked by the next Create.
#include "presentation/features/inventory/audit/audit_cubit.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"

#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "support/async_test.h"
#include "support/graphql_fault_proxy.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using test::await;

class StockMoveOutcomes : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        proxy = std::make_unique<test::GraphQLFaultProxy>(service->endpoint());
        InventoryClientOptions o;
        o.endpoint = proxy->endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        o.readTenantId = [] { return QStringLiteral("tenant-demo"); };
        o.timeoutMs = 1500;
        throughProxy = std::make_shared<InventoryGraphQLClient>(std::move(o));
    }
    void TearDown() override {
        if (cubit) cubit->close();
    }
    // A new holder of the lost-goods screens, on the client behind the proxy.
    void openLostGoods() {
        if (cubit) cubit->close();
        stock = std::make_shared<AuditDetailRepositoryImpl>(*throughProxy);
        cubit = std::make_shared<LostGoodsCubit>(stock, std::make_shared<InventoryRepositoryImpl>(throughProxy),
                                                 std::make_shared<LostGoodsRepositoryImpl>(*throughProxy));
    }
    double stockOf(const char* warehouse, const char* ingredient) {
        return service->state(QStringLiteral("tenant-demo"))["stock"][warehouse][ingredient]["qty"].get<double>();
    }
    // How many pages one read of the main kitchen's stock takes.
    int stockReadPages() {
        const int before = proxy->received(QStringLiteral("GetIngredientQuantityByWarehouseId"));
        EXPECT_TRUE(await(stockNow(*stock, QStringLiteral("wh-main"), QStringLiteral("ing-milk"))).has_value());
        const int pages = proxy->received(QStringLiteral("GetIngredientQuantityByWarehouseId")) - before;
        EXPECT_GE(pages, 1);
        return pages;
    }
    bool bookLoss(double qty) {
        return await(cubit->onCreateLostReport(QStringLiteral("ing-milk"), QStringLiteral("l"), QStringLiteral("wh-main"), qty, 1)).booked;
    }
    bool bookMakeUp(double qty) {
        return await(cubit->onCreateLostReport(QStringLiteral("ing-milk"), QStringLiteral("l"), QStringLiteral("wh-main"), qty, 1,
                                               QString::fromLatin1(kMakeUpStatus)))
            .booked;
    }

    std::unique_ptr<test::GraphQLFaultProxy> proxy;
    std::shared_ptr<InventoryGraphQLClient> throughProxy;
    std::shared_ptr<AuditDetailRepositoryImpl> stock;
    std::shared_ptr<LostGoodsCubit> cubit;
};

TEST_F(StockMoveOutcomes, ALossOrAMakeUpWhoseAnswerIsSpoiledIsBookedOnceAndShownAsTheStockShowsIt) {
    struct Booking {
        const char* name;
        bool makeUp;
    };
    for (const Booking booking : {Booking{"loss", false}, Booking{"make-up", true}}) {
        for (const test::StockMoveFault& f : test::stockMoveFaults()) {
            SCOPED_TRACE(std::string(booking.name) + ": " + f.name);
            service->reset();
            proxy->clear();
            openLostGoods();
            // A make-up puts back a loss booked before.
            if (booking.makeUp) {
                ASSERT_TRUE(bookLoss(2));
            }
            const double before = stockOf("wh-main", "ing-milk");
            const double after = booking.makeUp ? before + 1 : before - 1;
            const int sent = proxy->received(QStringLiteral("CreateLostReport"));
            proxy->spoilNext(QStringLiteral("CreateLostReport"), f.fault);

            const bool first = booking.makeUp ? bookMakeUp(1) : bookLoss(1);
            EXPECT_EQ(first, f.done) << "shown as booked only where the service booked it";
            EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), f.done ? after : before);
            EXPECT_FALSE(cubit->bookingUnsure(QStringLiteral("wh-main"), QStringLiteral("ing-milk")))
                << "the stock told what became of it";
            if (!f.done) {
                // The row stays picked and Create books it now: the stock showed it was not booked.
                EXPECT_TRUE(booking.makeUp ? bookMakeUp(1) : bookLoss(1));
            }
            EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), after) << "booked once";
            EXPECT_EQ(proxy->received(QStringLiteral("CreateLostReport")) - sent, f.done ? 1 : 2);
        }
    }
}

TEST_F(StockMoveOutcomes, ABookingTheStockCannotTellIsNotSentAgainUntilItCan) {
    openLostGoods();
    const int pages = stockReadPages();

    const double before = stockOf("wh-main", "ing-milk");
    proxy->spoilNext(QStringLiteral("CreateLostReport"), {{"kind", "status"}, {"status", 504}});
    // The read just before the booking passes; the read after it fails.
    proxy->spoilNext(QStringLiteral("GetIngredientQuantityByWarehouseId"), {{"kind", "status"}, {"status", 503}, {"skip", pages}});
    EXPECT_FALSE(bookLoss(1));
    EXPECT_TRUE(cubit->bookingUnsure(QStringLiteral("wh-main"), QStringLiteral("ing-milk")));
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), before - 1) << "the service booked it";

    // Create again: the stock is read first, shows the booking, and nothing is sent.
    EXPECT_TRUE(bookLoss(1));
    EXPECT_FALSE(cubit->bookingUnsure(QStringLiteral("wh-main"), QStringLiteral("ing-milk")));
    EXPECT_EQ(proxy->received(QStringLiteral("CreateLostReport")), 1);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), before - 1);
}

TEST_F(StockMoveOutcomes, RefusalsAreNotReadBackAndBookNothing) {
    openLostGoods();
    const int pagesPerRead = stockReadPages();
    const double before = stockOf("wh-main", "ing-milk");
    struct Refusal {
        const char* name;
        std::function<bool()> book;
    };
    const Refusal refusals[] = {
        {"more than the warehouse holds", [this] { return bookLoss(1000); }},
        {"a make-up beyond what is lost", [this] { return bookMakeUp(1000); }},
        {"an error without data",
         [this] {
             service->fault({{"operationName", "CreateLostReport"}, {"kind", "errors"}, {"message", "Boom"}, {"times", 1}});
             return bookLoss(1);
         }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const int reads = proxy->received(QStringLiteral("GetIngredientQuantityByWarehouseId"));
        EXPECT_FALSE(r.book());
        EXPECT_FALSE(cubit->bookingUnsure(QStringLiteral("wh-main"), QStringLiteral("ing-milk")));
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), before);
        // Only the read before the booking: a refusal is not read back.
        EXPECT_EQ(proxy->received(QStringLiteral("GetIngredientQuantityByWarehouseId")) - reads, pagesPerRead);
    }
}

// The request detail holder on the client behind the proxy, and the answers of its actions.
class RequestMoveOutcomes : public StockMoveOutcomes {
protected:
    void openRequest(const char* id) {
        if (bloc) bloc->close();
        bloc = std::make_shared<RequestInboundDetailBloc>(std::make_shared<RequestInboundRepositoryImpl>(*throughProxy));
        bloc->add(GetRequestInboundDetailEvent{QString::fromLatin1(id)});
        settle();
        ASSERT_EQ(bloc->state().status, RequestInboundDetailStatus::success);
    }
    void settle() { ASSERT_TRUE(test::waitUntil([this] { return bloc->runningHandlers() == 0; }, 15000)); }
    std::optional<QString> changeStatus(RequestTransactionStatusEnum to) {
        std::optional<QString> answered = QStringLiteral("<no answer>");
        bloc->add(UpdateStatusRequestInboundEvent{[&answered](const std::optional<QString>& e) { answered = e; }, to});
        settle();
        return answered;
    }
    std::optional<QString> approve() { return changeStatus(RequestTransactionStatusEnum::approved); }
    std::optional<QString> confirm() {
        bloc->add(InitIngredientActualQuantityEvent{});
        settle();
        std::optional<QString> answered = QStringLiteral("<no answer>");
        bloc->add(ConfirmQuantityEvent{[&answered](const std::optional<QString>& e) { answered = e; }});
        settle();
        return answered;
    }
    QString statusHeld(const char* id) {
        const nlohmann::json held = service->state(QStringLiteral("tenant-demo"));
        for (const auto& r : held["requestTransactions"])
            if (r.value("id", std::string()) == id) return QString::fromStdString(r.value("status", std::string()));
        return {};
    }
    void TearDown() override {
        if (bloc) {
            settle();
            bloc->close();
        }
        StockMoveOutcomes::TearDown();
    }

    std::shared_ptr<RequestInboundDetailBloc> bloc;
};

TEST_F(RequestMoveOutcomes, AnApprovalARejectionAndAConfirmationWhoseAnswerIsSpoiledAreDoneOnceAndShownAsTheRequestShowsThem) {
    struct Step {
        const char* name;
        const char* operation;
        RequestTransactionStatusEnum to;
        const char* held;
        double barMilkAfter;  // litres of milk left in the bar (6 before)
    };
    const Step steps[] = {
        {"approval", "UpdateRequestTransactionStatus", RequestTransactionStatusEnum::approved, "approved", 6},
        {"rejection", "UpdateRequestTransactionStatus", RequestTransactionStatusEnum::rejected, "rejected", 6},
        {"confirmation", "ConfirmQuantityRequestTransaction", RequestTransactionStatusEnum::confirmed, "confirmed", 5},
    };
    for (const Step& step : steps) {
        const bool confirming = step.to == RequestTransactionStatusEnum::confirmed;
        for (const test::StockMoveFault& f : test::stockMoveFaults()) {
            SCOPED_TRACE(std::string(step.name) + ": " + f.name);
            service->reset();
            proxy->clear();
            // RT0004: one litre of milk out of the bar (6 l).
            openRequest("rt-4");
            if (confirming) {
                ASSERT_EQ(approve(), std::nullopt);
            }
            const QString operation = QString::fromLatin1(step.operation);
            const auto act = [&] { return confirming ? confirm() : changeStatus(step.to); };
            proxy->spoilNext(operation, f.fault);
            const std::optional<QString> first = act();
            if (f.done) {
                EXPECT_EQ(first, std::nullopt) << "shown as done: " << first.value_or(QString()).toStdString();
            } else {
                EXPECT_EQ(first, QStringLiteral("error")) << "the request showed it was not done";
                EXPECT_NE(statusHeld("rt-4"), QString::fromLatin1(step.held));
                // The next tap sends it again.
                EXPECT_EQ(act(), std::nullopt);
            }
            EXPECT_EQ(statusHeld("rt-4"), QString::fromLatin1(step.held));
            EXPECT_EQ(bloc->state().transactionDetail->status, step.to) << "the screen shows what the service holds";
            EXPECT_EQ(proxy->received(operation), f.done ? 1 : 2);
            EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), step.barMilkAfter) << "the stock moved once";
        }
    }
}

TEST_F(StockMoveOutcomes, AnAuditBalanceWhoseAnswerIsSpoiledIsMadeOnceAndShownAsTheAuditShowsIt) {
    const auto auditStatus = [this](const char* id) {
        const nlohmann::json held = service->state(QStringLiteral("tenant-demo"));
        for (const auto& a : held["audits"])
            if (a.value("id", std::string()) == id) return a.value("status", std::string());
        return std::string();
    };
    // The balance from the audit's own screen, and from the list of audits.
    struct Road {
        const char* name;
        bool fromList;
    };
    for (const Road road : {Road{"the audit's screen", false}, Road{"the list", true}}) {
        for (const test::StockMoveFault& f : test::stockMoveFaults()) {
            SCOPED_TRACE(std::string(road.name) + ": " + f.name);
            service->reset();
            proxy->clear();
            // The finished count of the main kitchen.
            auto detail = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*throughProxy));
            auto list = std::make_shared<AuditCubit>(std::make_shared<AuditRepositoryImpl>(*throughProxy));
            if (road.fromList) await(list->fetchAudit(1));
            const auto balance = [&] {
                return road.fromList ? await(list->onBalanceAudit(QStringLiteral("audit-2")))
                                     : await(detail->updateBalanceAudit(QStringLiteral("audit-2")));
            };
            ASSERT_EQ(auditStatus("audit-2"), "success");
            proxy->spoilNext(QStringLiteral("UpdateBalanceAudit"), f.fault);
            EXPECT_EQ(balance(), f.done);
            if (!f.done) {
                EXPECT_EQ(auditStatus("audit-2"), "success");
                EXPECT_TRUE(balance()) << "balanced by the next tap";
            }
            EXPECT_EQ(auditStatus("audit-2"), "balance");
            EXPECT_EQ(proxy->received(QStringLiteral("UpdateBalanceAudit")), f.done ? 1 : 2);
            ASSERT_TRUE(test::waitUntil([&] { return detail->state().status != AuditDetailStatus::loading; }, 10000));
            detail->close();
            list->close();
        }
    }
}

// The audits of a warehouse by that name as the service holds them.
int auditsNamed(test::DemoInventory& service, const char* warehouse, const char* name) {
    const nlohmann::json held = service.state(QStringLiteral("tenant-demo"));
    int n = 0;
    for (const auto& a : held["audits"])
        n += a.value("warehouseId", std::string()) == warehouse && a.value("name", std::string()) == name ? 1 : 0;
    return n;
}

// A count of the main kitchen's milk, saved as finished from the audit form's holder.
MoveOutcome createNightCount(AuditDetailCubit& form) {
    const InventoryAuditItemModel milk{.ingredientId = QStringLiteral("ing-milk"), .inStockQty = 24, .actualQty = 20,
                                       .differenceQty = -4, .measureUnitCode = QStringLiteral("l")};
    return await(form.createAudit({milk}, QStringLiteral("Night count"), StatusAuditEnum::success, QStringLiteral("wh-main")));
}

TEST_F(StockMoveOutcomes, ANewAuditWhoseAnswerIsSpoiledIsCreatedOnceAndShownAsTheAuditsShowIt) {
    for (const test::StockMoveFault& f : test::stockMoveFaults()) {
        SCOPED_TRACE(f.name);
        service->reset();
        proxy->clear();
        auto form = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*throughProxy),
                                                       std::make_shared<AuditRepositoryImpl>(*throughProxy));
        ASSERT_EQ(auditsNamed(*service, "wh-main", "Night count"), 0);
        proxy->spoilNext(QStringLiteral("CreateInventoryAudit"), f.fault);
        const MoveOutcome first = createNightCount(*form);
        if (f.done) {
            EXPECT_EQ(first, MoveOutcome::done) << "shown as created where the service made it";
        } else {
            EXPECT_EQ(first, MoveOutcome::notDone) << "the audits showed it was not made";
            EXPECT_EQ(auditsNamed(*service, "wh-main", "Night count"), 0);
            EXPECT_EQ(createNightCount(*form), MoveOutcome::done) << "made by the next save";
        }
        EXPECT_EQ(auditsNamed(*service, "wh-main", "Night count"), 1) << "one audit for one form";
        EXPECT_EQ(proxy->received(QStringLiteral("CreateInventoryAudit")), f.done ? 1 : 2);
        form->close();
    }
}

// A change of a saved audit goes by the rule of a new one: for every spoiled answer the audit read
// back tells, so one the service made is shown as saved (not as failed) and one it did not is
// made by the next save, once.
TEST_F(StockMoveOutcomes, AnAuditUpdateWhoseAnswerIsSpoiledIsToldAsANewAuditIs) {
    const InventoryAuditItemModel milk{.ingredientId = QStringLiteral("ing-milk"), .inStockQty = 0, .actualQty = 3,
                                       .differenceQty = 3, .measureUnitCode = QStringLiteral("l")};
    for (const test::StockMoveFault& f : test::stockMoveFaults()) {
        SCOPED_TRACE(f.name);
        service->reset();
        proxy->clear();
        auto form = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*throughProxy),
                                                       std::make_shared<AuditRepositoryImpl>(*throughProxy));
        const auto update = [&] {
            return await(form->updateAudit(QStringLiteral("audit-3"), {milk}, QStringLiteral("Old store room, counted"),
                                           StatusAuditEnum::draft, QStringLiteral("wh-old")));
        };
        proxy->spoilNext(QStringLiteral("UpdateInventoryAudit"), f.fault);
        const MoveOutcome first = update();
        if (f.done) {
            EXPECT_EQ(first, MoveOutcome::done) << "shown as saved where the service made it";
        } else {
            EXPECT_EQ(first, MoveOutcome::notDone) << "the audit showed it was not changed";
            EXPECT_EQ(update(), MoveOutcome::done) << "made by the next save";
        }
        const auto audits = service->state(QStringLiteral("tenant-demo"))["audits"];
        for (const auto& a : audits)
            if (a.value("id", "") == "audit-3") {
                EXPECT_EQ(a.value("name", ""), "Old store room, counted");
                ASSERT_EQ(a["inventoryAuditItems"].size(), 1u);
                EXPECT_EQ(a["inventoryAuditItems"][0].value("actualQty", -1.0), 3);
            }
        EXPECT_EQ(proxy->received(QStringLiteral("UpdateInventoryAudit")), f.done ? 1 : 2);
        form->close();
    }
}

TEST_F(StockMoveOutcomes, ANewAuditTheAuditsCannotTellIsNotSentAgainUntilTheyCan) {
    auto form = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*throughProxy),
                                                   std::make_shared<AuditRepositoryImpl>(*throughProxy));
    proxy->spoilNext(QStringLiteral("CreateInventoryAudit"), {{"kind", "status"}, {"status", 504}});
    // The count just before the create passes; the read after it fails, and so does the next one.
    proxy->spoilNext(QStringLiteral("GetAudits"), {{"kind", "status"}, {"status", 503}, {"skip", 1}});
    EXPECT_EQ(createNightCount(*form), MoveOutcome::unknown);
    EXPECT_EQ(auditsNamed(*service, "wh-main", "Night count"), 1) << "the service made it";
    // The count before the next save and the read of the earlier one fail as well.
    proxy->spoilNext(QStringLiteral("GetAudits"), {{"kind", "status"}, {"status", 503}});
    proxy->spoilNext(QStringLiteral("GetAudits"), {{"kind", "status"}, {"status", 503}});
    EXPECT_EQ(createNightCount(*form), MoveOutcome::unknown) << "still not told: nothing sent";
    EXPECT_EQ(proxy->received(QStringLiteral("CreateInventoryAudit")), 1);

    // Saved again once the audits read: they show it, and nothing is sent.
    EXPECT_EQ(createNightCount(*form), MoveOutcome::done);
    EXPECT_EQ(proxy->received(QStringLiteral("CreateInventoryAudit")), 1);
    EXPECT_EQ(auditsNamed(*service, "wh-main", "Night count"), 1);

    // A holder with no way to read the audits never sends a create it could not tell of again.
    auto blind = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*throughProxy));
    proxy->spoilNext(QStringLiteral("CreateInventoryAudit"), {{"kind", "status"}, {"status", 504}});
    EXPECT_EQ(createNightCount(*blind), MoveOutcome::unknown);
    EXPECT_EQ(createNightCount(*blind), MoveOutcome::unknown);
    EXPECT_EQ(proxy->received(QStringLiteral("CreateInventoryAudit")), 2);
    form->close();
    blind->close();
}

TEST_F(StockMoveOutcomes, ARefusedNewAuditIsNotReadBackAndMakesNothing) {
    auto form = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*throughProxy),
                                                   std::make_shared<AuditRepositoryImpl>(*throughProxy));
    service->fault({{"operationName", "CreateInventoryAudit"}, {"kind", "errors"}, {"message", "Boom"}, {"times", 1}});
    EXPECT_EQ(createNightCount(*form), MoveOutcome::refused);
    EXPECT_EQ(proxy->received(QStringLiteral("GetAudits")), 1) << "only the count before it left";
    EXPECT_EQ(auditsNamed(*service, "wh-main", "Night count"), 0);
    EXPECT_EQ(createNightCount(*form), MoveOutcome::done) << "the next save sends it";
    EXPECT_EQ(auditsNamed(*service, "wh-main", "Night count"), 1);
    form->close();
}

TEST_F(RequestMoveOutcomes, ANewRequestWhoseAnswerIsSpoiledIsCreatedOnce) {
    const auto requestsWithCode = [this](const std::string& code) {
        const nlohmann::json held = service->state(QStringLiteral("tenant-demo"));
        int n = 0;
        for (const auto& r : held["requestTransactions"]) n += r.value("code", std::string()) == code ? 1 : 0;
        return n;
    };
    for (const test::StockMoveFault& f : test::stockMoveFaults()) {
        SCOPED_TRACE(f.name);
        service->reset();
        proxy->clear();
        // Three litres of milk from the dairy into the main kitchen.
        auto form = std::make_shared<RequestInboundEditBloc>(std::make_shared<RequestInboundRepositoryImpl>(*throughProxy));
        const auto idle = [&form] { return form->runningHandlers() == 0; };
        form->add(InitRequestInboundEvent{std::nullopt, TransactionTypeEnum::importFromVendorsToWarehouses});
        ASSERT_TRUE(test::waitUntil(idle, 10000));
        form->add(UpdateSourceDestinationEvent{.sourceId = [] { return std::optional<QString>(QStringLiteral("vendor-dairy")); }});
        form->add(UpdateSourceDestinationEvent{.destinationId = [] { return std::optional<QString>(QStringLiteral("wh-main")); }});
        form->add(AddIngredientInboundEvent{QStringLiteral("ing-milk")});
        ASSERT_TRUE(test::waitUntil(idle, 10000));
        ASSERT_EQ(form->state().requestIngredients.size(), 1u);
        TransactionItemModel line = form->state().requestIngredients.front();
        line.requestQuantity = 3;
        form->add(UpdateIngredientInboundEvent{line});
        ASSERT_TRUE(test::waitUntil(idle, 10000));
        const auto submit = [&] {
            std::optional<QString> answered = QStringLiteral("<no answer>");
            const RequestInboundEditState& st = form->state();
            form->add(SubmitRequestInboundEvent{DateTime::utcOf(2026, 5, 4, 7, 30), st.sourceId, st.destinationId, QStringLiteral("NEW-1"),
                                                st.transactionType, [&answered](const std::optional<QString>& e) { answered = e; }});
            EXPECT_TRUE(test::waitUntil(idle, 15000));
            return answered;
        };
        proxy->spoilNext(QStringLiteral("CreateTransaction"), f.fault);
        const std::optional<QString> first = submit();
        if (f.done) {
            EXPECT_EQ(first, std::nullopt) << first.value_or(QString()).toStdString();
        } else {
            EXPECT_EQ(first, QStringLiteral("error"));
            EXPECT_EQ(requestsWithCode("NEW-1"), 0);
            EXPECT_EQ(submit(), std::nullopt) << "created by the next tap";
        }
        EXPECT_EQ(requestsWithCode("NEW-1"), 1) << "one request for one form";
        EXPECT_EQ(proxy->received(QStringLiteral("CreateTransaction")), f.done ? 1 : 2);
        form->close();
    }
}

}  // namespace
}  // namespace pos::inventory
