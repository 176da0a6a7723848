#pragma once
// The audit list ("check sheets"): one page of audits after another, with the name search, the
// status and the warehouse filters, and the delete and balance requests of its rows. A new
// holder for every opening of the page, closed with it.
//
// Page loads are numbered: an answer that arrives after a newer load started is dropped, so the
// rows on show always belong to the filters in the state.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/models/inventory/audit_models.h"
#include "presentation/features/inventory/common/stock_moves.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class AuditRepository;

enum class AuditStatus { initial, loading, success, failure };

struct AuditState {
    std::vector<AuditModel> auditList{};
    qint64 total = 0;  // audits matching the filters over all pages
    int pageSize = 10;
    int pageIndex = 1;  // the page last loaded, from 1
    std::optional<QString> filterString{};
    std::optional<StatusAuditEnum> statusFilter{};
    std::optional<QString> warehouseIdFilter{};
    AuditStatus status = AuditStatus::initial;
    std::optional<QString> errorMessage{};
    bool hasReachMax = false;

    // A field left out keeps its value; the four that may be cleared take a value that may be none.
    struct Patch {
        std::optional<std::vector<AuditModel>> auditList{};
        std::optional<qint64> total{};
        std::optional<int> pageSize{};
        std::optional<int> pageIndex{};
        std::optional<std::optional<QString>> filterString{};
        std::optional<std::optional<StatusAuditEnum>> statusFilter{};
        std::optional<std::optional<QString>> warehouseIdFilter{};
        std::optional<AuditStatus> status{};
        std::optional<std::optional<QString>> errorMessage{};
        std::optional<bool> hasReachMax{};
    };
    AuditState copyWith(const Patch& p) const;
    bool operator==(const AuditState&) const = default;
};

// How one fetch changes the filters: a function given gives the filter's new value (none clears
// it); a function left out keeps the stored filter.
struct AuditFetchOptions {
    bool appendOnLoadMore = true;  // a page after the first follows the rows on show
    std::function<std::optional<QString>()> filterStringFn{};
    std::function<std::optional<StatusAuditEnum>()> statusFn{};
    std::function<std::optional<QString>()> warehouseIdFn{};
};

class AuditCubit final : public Cubit<AuditState> {
    Q_OBJECT
public:
    explicit AuditCubit(std::shared_ptr<AuditRepository> repository);

    QCoro::Task<> fetchAudit(int page, AuditFetchOptions options = {});
    // That page in place of the rows on show; a page below 1 does nothing.
    QCoro::Task<> loadPage(int page);
    // The new size, then page 1 with the stored filters.
    QCoro::Task<> changePageSize(int pageSize);
    QCoro::Task<bool> onDeleteAudit(QString id);
    // True only when the audit was balanced. A balance whose answer does not tell (lost, cut,
    // unreadable, a 5xx, a time-out) is true when the audits read back hold it balanced; one they
    // cannot tell is false and the next balance reads first and sends nothing until they tell.
    QCoro::Task<bool> onBalanceAudit(QString id);

private:
    std::shared_ptr<AuditRepository> repository_;
    LatestOnly loads_;
    UnsureMove<StatusMove> unsureBalance_;
};

}  // namespace pos::inventory
