// The audit list holder against the demo inventory service: pages appended or replaced, page 0
// ignored, the page size back to page 1, the filter functions (given, returning empty, returning
// none, left out), a failed page, late answers dropped, and delete and balance as flags.
#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "presentation/features/inventory/audit/audit_cubit.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <stdexcept>

namespace pos::inventory {
namespace {

using test::await;

// Forwards to the real repository; a held page read fetches its answer at once but hands it back
// only when the test releases it. A page read may also be made to raise.
class HeldAuditRepository final : public AuditRepository {
public:
    explicit HeldAuditRepository(std::shared_ptr<AuditRepository> inner) : inner_(std::move(inner)) {}
    void holdNext() {
        gate_ = std::make_shared<QPromise<void>>();
        gate_->start();
    }
    void release() {
        if (held_) held_->finish();
        held_.reset();
    }
    bool raiseNext = false;

    QCoro::Task<AuditListResult> getAudits(AuditsQuery query) override {
        if (std::exchange(raiseNext, false)) throw std::runtime_error("list broke");
        const QFuture<void> gate = take();
        AuditListResult answer = co_await inner_->getAudits(query);
        co_await gate;
        co_return answer;
    }
    QCoro::Task<bool> deleteAudit(QString id) override {
        if (std::exchange(raiseNext, false)) throw std::runtime_error("delete broke");
        const bool done = co_await inner_->deleteAudit(id);
        co_return done;
    }
    QCoro::Task<gql::CallOutcome<bool>> balanceAudit(QString id) override { return inner_->balanceAudit(id); }

private:
    QFuture<void> take() {
        if (!gate_) {
            QPromise<void> open;
            open.start();
            open.finish();
            return open.future();
        }
        held_ = std::exchange(gate_, nullptr);
        return held_->future();
    }
    std::shared_ptr<AuditRepository> inner_;
    std::shared_ptr<QPromise<void>> gate_;
    std::shared_ptr<QPromise<void>> held_;
};

std::vector<QString> auditListIds(const AuditState& state) {
    std::vector<QString> ids;
    for (const auto& a : state.auditList) ids.push_back(a.id.value_or(QString()));
    return ids;
}

class AuditCubitTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        repository = std::make_shared<HeldAuditRepository>(std::make_shared<AuditRepositoryImpl>(*client));
        cubit = std::make_shared<AuditCubit>(repository);
        subscription = cubit->listen([this](const AuditState& s) { emitted.push_back(s); });
    }
    void TearDown() override {
        subscription.cancel();
        if (cubit) cubit->close();
    }
    nlohmann::ordered_json lastVariables() { return lastBody()["variables"]; }

    std::shared_ptr<HeldAuditRepository> repository;
    std::shared_ptr<AuditCubit> cubit;
    Subscription subscription;
    std::vector<AuditState> emitted;
};

TEST_F(AuditCubitTest, PagesAreAppendedOrReplacedAndPageZeroDoesNothing) {
    EXPECT_EQ(cubit->state(), AuditState{});
    await(cubit->changePageSize(2));
    EXPECT_EQ(lastVariables(), (nlohmann::ordered_json{{"start", 0}, {"limit", 2}, {"sort", "createdAt:desc"}}));
    EXPECT_EQ(auditListIds(cubit->state()), (std::vector<QString>{"audit-3", "audit-2"}));
    EXPECT_EQ(cubit->state().total, 3);
    EXPECT_EQ(cubit->state().pageSize, 2);
    EXPECT_FALSE(cubit->state().hasReachMax);
    EXPECT_EQ(cubit->state().status, AuditStatus::success);

    struct Case {
        const char* what;
        std::function<QCoro::Task<>()> run;
        qint64 start;
        std::vector<QString> ids;
        int pageIndex;
    };
    const Case cases[] = {
        {"page 2 appended", [this] { return cubit->fetchAudit(2); }, 2, {"audit-3", "audit-2", "audit-1"}, 2},
        {"page 1 replaces even when appending", [this] { return cubit->fetchAudit(1); }, 0, {"audit-3", "audit-2"}, 1},
        {"page 2 through loadPage replaces", [this] { return cubit->loadPage(2); }, 2, {"audit-1"}, 2},
        {"page 2 without appending",
         [this] {
             AuditFetchOptions replace;
             replace.appendOnLoadMore = false;
             return cubit->fetchAudit(2, std::move(replace));
         },
         2,
         {"audit-1"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emitted.clear();
        await(c.run());
        EXPECT_EQ(lastVariables()["start"], c.start);
        EXPECT_EQ(auditListIds(cubit->state()), c.ids);
        EXPECT_EQ(cubit->state().pageIndex, c.pageIndex);
        // Loading first, with the rows on show kept, then the page.
        ASSERT_EQ(emitted.size(), 2u);
        EXPECT_EQ(emitted[0].status, AuditStatus::loading);
        EXPECT_EQ(emitted[1].status, AuditStatus::success);
    }
    EXPECT_TRUE(cubit->state().hasReachMax);

    const auto requests = service->requests().size();
    emitted.clear();
    await(cubit->loadPage(0));
    await(cubit->loadPage(-1));
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(service->requests().size(), requests);

    // A new page size goes back to page 1.
    await(cubit->changePageSize(10));
    EXPECT_EQ(cubit->state().pageIndex, 1);
    EXPECT_EQ(auditListIds(cubit->state()), (std::vector<QString>{"audit-3", "audit-2", "audit-1"}));
}

TEST_F(AuditCubitTest, FilterFunctionsSetOrClearTheFiltersAndLeftOutTheyAreKept) {
    AuditFetchOptions byStatus;
    byStatus.statusFn = [] { return std::optional(StatusAuditEnum::success); };
    byStatus.warehouseIdFn = [] { return std::optional(QStringLiteral("wh-bar")); };
    byStatus.filterStringFn = [] { return std::optional(QStringLiteral("spot")); };
    await(cubit->fetchAudit(1, std::move(byStatus)));
    EXPECT_EQ(cubit->state().statusFilter, StatusAuditEnum::success);
    EXPECT_EQ(cubit->state().warehouseIdFilter, QStringLiteral("wh-bar"));
    EXPECT_EQ(cubit->state().filterString, QStringLiteral("spot"));
    EXPECT_EQ(auditListIds(cubit->state()), (std::vector<QString>{"audit-2"}));

    struct Case {
        const char* what;
        std::function<AuditFetchOptions()> options;
        nlohmann::ordered_json sent;  // the variables beside start, limit and sort
        std::vector<QString> ids;
    };
    const Case cases[] = {
        {"left out: kept",
         [] { return AuditFetchOptions{}; },
         {{"filter", "spot"}, {"warehouseId", "wh-bar"}, {"status", "success"}},
         {"audit-2"}},
        {"an empty name: sent empty",
         [] {
             AuditFetchOptions o;
             o.filterStringFn = [] { return std::optional(QString()); };
             return o;
         },
         {{"filter", ""}, {"warehouseId", "wh-bar"}, {"status", "success"}},
         {"audit-2"}},
        {"no warehouse: cleared",
         [] {
             AuditFetchOptions o;
             o.warehouseIdFn = [] { return std::optional<QString>(); };
             return o;
         },
         {{"filter", ""}, {"status", "success"}},
         {"audit-2"}},
        {"everything cleared",
         [] {
             AuditFetchOptions o;
             o.filterStringFn = [] { return std::optional<QString>(); };
             o.statusFn = [] { return std::optional<StatusAuditEnum>(); };
             return o;
         },
         nlohmann::ordered_json::object(),
         {"audit-3", "audit-2", "audit-1"}},
        {"a status of its own",
         [] {
             AuditFetchOptions o;
             o.statusFn = [] { return std::optional(StatusAuditEnum::draft); };
             return o;
         },
         {{"status", "draft"}},
         {"audit-3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AuditFetchOptions options = c.options();
        await(cubit->fetchAudit(1, std::move(options)));
        nlohmann::ordered_json expected = {{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}};
        for (auto it = c.sent.begin(); it != c.sent.end(); ++it) expected[it.key()] = it.value();
        EXPECT_EQ(lastVariables(), expected);
        EXPECT_EQ(auditListIds(cubit->state()), c.ids);
    }
    EXPECT_EQ(cubit->state().filterString, std::nullopt);
    EXPECT_EQ(cubit->state().warehouseIdFilter, std::nullopt);
    EXPECT_EQ(cubit->state().statusFilter, StatusAuditEnum::draft);
}

TEST_F(AuditCubitTest, AFailedPageKeepsTheRowsAndALateAnswerIsDropped) {
    await(cubit->fetchAudit(1));
    const auto shown = cubit->state().auditList;

    // A raised error: failure with its text, the rows and filters kept.
    repository->raiseNext = true;
    AuditFetchOptions drafts;
    drafts.statusFn = [] { return std::optional(StatusAuditEnum::draft); };
    await(cubit->fetchAudit(1, std::move(drafts)));
    EXPECT_EQ(cubit->state().status, AuditStatus::failure);
    EXPECT_EQ(cubit->state().errorMessage, QStringLiteral("list broke"));
    EXPECT_EQ(cubit->state().auditList, shown);
    EXPECT_EQ(cubit->state().statusFilter, std::nullopt);

    // A page the back end refused is a failure as well, told apart from an empty page.
    service->fault({{"operationName", "GetAudits"}, {"kind", "errors"}, {"message", "Boom"}, {"times", 1}});
    await(cubit->fetchAudit(1));
    EXPECT_EQ(cubit->state().status, AuditStatus::failure);
    EXPECT_TRUE(cubit->state().errorMessage.has_value());
    EXPECT_EQ(cubit->state().auditList, shown);

    // The older of two loads answers last: dropped.
    repository->holdNext();
    AuditFetchOptions older;
    older.statusFn = [] { return std::optional(StatusAuditEnum::balance); };
    QCoro::Task<> olderLoad = cubit->fetchAudit(1, std::move(older));
    AuditFetchOptions newer;
    newer.statusFn = [] { return std::optional(StatusAuditEnum::success); };
    await(cubit->fetchAudit(1, std::move(newer)));
    const auto newest = cubit->state();
    repository->release();
    await(std::move(olderLoad));
    EXPECT_EQ(cubit->state(), newest);
    EXPECT_EQ(auditListIds(cubit->state()), (std::vector<QString>{"audit-2"}));
}

TEST_F(AuditCubitTest, DeleteAndBalanceGiveTheRepositoryFlagAndEmitNothing) {
    emitted.clear();
    EXPECT_TRUE(await(cubit->onBalanceAudit(QStringLiteral("audit-2"))));
    EXPECT_FALSE(await(cubit->onBalanceAudit(QStringLiteral("audit-2"))));  // balanced already
    EXPECT_TRUE(await(cubit->onDeleteAudit(QStringLiteral("audit-3"))));
    EXPECT_FALSE(await(cubit->onDeleteAudit(QStringLiteral("audit-3"))));  // gone
    repository->raiseNext = true;
    EXPECT_FALSE(await(cubit->onDeleteAudit(QStringLiteral("audit-1"))));
    EXPECT_TRUE(emitted.empty());
}

}  // namespace
}  // namespace pos::inventory
