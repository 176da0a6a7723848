#include "presentation/features/inventory/audit/audit_cubit.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "presentation/features/inventory/common/holder_failure.h"

namespace pos::inventory {

AuditState AuditState::copyWith(const Patch& p) const {
    AuditState next = *this;
    if (p.auditList) next.auditList = *p.auditList;
    if (p.total) next.total = *p.total;
    if (p.pageSize) next.pageSize = *p.pageSize;
    if (p.pageIndex) next.pageIndex = *p.pageIndex;
    if (p.filterString) next.filterString = *p.filterString;
    if (p.statusFilter) next.statusFilter = *p.statusFilter;
    if (p.warehouseIdFilter) next.warehouseIdFilter = *p.warehouseIdFilter;
    if (p.status) next.status = *p.status;
    if (p.errorMessage) next.errorMessage = *p.errorMessage;
    if (p.hasReachMax) next.hasReachMax = *p.hasReachMax;
    return next;
}

AuditCubit::AuditCubit(std::shared_ptr<AuditRepository> repository)
    : Cubit(AuditState{}, QStringLiteral("AuditCubit")), repository_(std::move(repository)) {}

QCoro::Task<> AuditCubit::fetchAudit(int page, AuditFetchOptions options) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = loads_.take();
    const auto filter = options.filterStringFn ? options.filterStringFn() : state().filterString;
    const auto status = options.statusFn ? options.statusFn() : state().statusFilter;
    const auto warehouseId = options.warehouseIdFn ? options.warehouseIdFn() : state().warehouseIdFilter;
    emitState(state().copyWith({.status = AuditStatus::loading}));

    AuditsQuery query;
    query.filter = filter;
    query.limit = state().pageSize;
    query.start = qint64(page - 1) * state().pageSize;
    query.status = status;
    query.warehouseId = warehouseId;
    auto [result, failure] = co_await attempt(repository_->getAudits(query));
    if (isClosed() || !loads_.isLatest(load)) co_return;
    // A page the back end could not give is a failure too: the list tells it from an empty one.
    if (failure || result->failure) {
        const QString why = failure ? holderFailureText(failure) : *result->failure;
        logger(lcApp()).e(QStringLiteral("Failed to load audits: ") + why);
        emitState(state().copyWith({.status = AuditStatus::failure, .errorMessage = std::optional(why)}));
        co_return;
    }
    std::vector<AuditModel> rows;
    if (page == 1 || !options.appendOnLoadMore) {
        rows = std::move(result->audits);
    } else {
        rows = state().auditList;
        rows.insert(rows.end(), std::make_move_iterator(result->audits.begin()), std::make_move_iterator(result->audits.end()));
    }
    emitState(state().copyWith({.auditList = std::move(rows),
                                .total = result->total,
                                .pageIndex = page,
                                .filterString = filter,
                                .statusFilter = status,
                                .warehouseIdFilter = warehouseId,
                                .status = AuditStatus::success,
                                .errorMessage = std::optional<QString>{},
                                .hasReachMax = result->hasReachMax}));
}

QCoro::Task<> AuditCubit::loadPage(int page) {
    const auto keep = weak_from_this().lock();
    if (page < 1) co_return;
    AuditFetchOptions replace;
    replace.appendOnLoadMore = false;
    co_await fetchAudit(page, std::move(replace));
}

QCoro::Task<> AuditCubit::changePageSize(int pageSize) {
    const auto keep = weak_from_this().lock();
    if (isClosed() || pageSize < 1) co_return;
    emitState(state().copyWith({.pageSize = pageSize}));
    AuditFetchOptions stored;
    co_await fetchAudit(1, std::move(stored));
}

QCoro::Task<bool> AuditCubit::onDeleteAudit(QString id) {
    const auto repository = repository_;
    const QString failed = QStringLiteral("Delete audit failed: ");
    QCoro::Task<bool> call = repository->deleteAudit(id);
    co_return co_await holderFlagOf(std::move(call), failed);
}

namespace {
// The audit's status as the audits of the warehouse hold it now: looked for among the balanced
// ones, then the finished ones, a page at a time; none when neither holds it or a page fails.
QCoro::Task<std::optional<QString>> auditStatusInList(std::shared_ptr<AuditRepository> repository, QString id,
                                                      std::optional<QString> warehouseId) {
    constexpr qint64 kAuditLookupPage = 50;
    static constexpr StatusAuditEnum kAuditLookupStatuses[] = {StatusAuditEnum::balance, StatusAuditEnum::success};
    for (const StatusAuditEnum status : kAuditLookupStatuses) {
        for (qint64 start = 0;;) {
            AuditsQuery query;
            query.limit = kAuditLookupPage;
            query.start = start;
            query.status = status;
            query.warehouseId = warehouseId;
            const AuditListResult page = co_await repository->getAudits(query);
            if (page.failure) co_return std::nullopt;
            for (const AuditModel& a : page.audits)
                if (a.id == id) co_return value(status);
            if (page.hasReachMax || page.audits.empty()) break;
            start += qint64(page.audits.size());
        }
    }
    co_return std::nullopt;
}

QCoro::Task<MoveSeen> listedAuditSeen(std::shared_ptr<AuditRepository> repository, StatusMove move,
                                      std::optional<QString> warehouseId) {
    const std::optional<QString> now = co_await auditStatusInList(repository, move.id, warehouseId);
    co_return statusMoveSeen(move, now);
}
}  // namespace

QCoro::Task<bool> AuditCubit::onBalanceAudit(QString id) {
    const auto keep = weak_from_this().lock();
    const auto repository = repository_;
    std::optional<QString> warehouseId;
    for (const AuditModel& a : state().auditList)
        if (a.id == id) warehouseId = a.warehouseId;
    const StatusMove move{id, value(StatusAuditEnum::success), value(StatusAuditEnum::balance)};
    auto send = [repository, id](const StatusMove&) {
        return mutationSeen(repository->balanceAudit(id), QStringLiteral("Balance audit failed: "));
    };
    auto read = [repository, warehouseId](const StatusMove& m) { return listedAuditSeen(repository, m, warehouseId); };
    const MoveOutcome outcome = co_await settleMove(unsureBalance_, move, send, read);
    co_return outcome == MoveOutcome::done;
}

}  // namespace pos::inventory
