#include "presentation/features/inventory/audit/inventory_audit_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/audit/audit_cubit.h"
#include "presentation/features/inventory/audit/audit_detail_lines.h"
#include "presentation/features/inventory/audit/audit_row.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/common/inventory_rows.h"
#include "presentation/features/inventory/common/manager_approval.h"
#include "presentation/features/inventory/common/select_option.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>

namespace pos::inventory {

namespace {

const std::vector<WarehouseModel>& noAuditWarehouses() {
    static const std::vector<WarehouseModel> none;
    return none;
}

// A loading result the screen waits on only to end its pull-down mark.
QCoro::Task<> auditReload(std::shared_ptr<AuditCubit> audits) {
    AuditFetchOptions again;
    again.appendOnLoadMore = false;
    co_await audits->fetchAudit(1, std::move(again));
}

QCoro::Task<bool> auditAsk(QString question, ConfirmDialogOptions options) {
    const bool yes = co_await DialogCenter::instance().confirmWith(std::move(question), std::move(options));
    co_return yes;
}

}  // namespace

void InventoryAuditViewModel::setHolderSource(std::function<std::shared_ptr<AuditCubit>()> audits,
                                              std::function<std::shared_ptr<InventoryCubit>()> inventory) {
    HolderSource<InventoryAuditViewModel, AuditCubit>::override() = std::move(audits);
    HolderSource<InventoryAuditViewModel, InventoryCubit>::override() = std::move(inventory);
}

InventoryAuditViewModel::InventoryAuditViewModel(QObject* parent)
    : InventoryAuditViewModel(HolderSource<InventoryAuditViewModel, AuditCubit>::get("InventoryAuditScreen"),
                              HolderSource<InventoryAuditViewModel, InventoryCubit>::get("InventoryAuditScreen"), parent) {}

InventoryAuditViewModel::InventoryAuditViewModel(std::shared_ptr<AuditCubit> audits, std::shared_ptr<InventoryCubit> inventory,
                                                 QObject* parent)
    : QObject(parent), audits_(std::move(audits)), inventory_(std::move(inventory)), debounce_(new KeyedDebounce(this)) {
    if (audits_) auditsSubscription_ = audits_->listen([this](const AuditState&) { Q_EMIT changed(); });
    if (inventory_) inventorySubscription_ = inventory_->listen([this](const InventoryState&) { Q_EMIT changed(); });
}

InventoryAuditViewModel::~InventoryAuditViewModel() {
    auditsSubscription_.cancel();
    inventorySubscription_.cancel();
    // The page's own holder goes with it; a pending search dies with the debounce.
    if (audits_) audits_->close();
}

void InventoryAuditViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

ToastCenter* InventoryAuditViewModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

void InventoryAuditViewModel::setSearchText(const QString& text) {
    if (text == searchText_) return;
    searchText_ = text;
    Q_EMIT searchTextChanged();
    debounce_->run(QString::fromLatin1(kInventorySearchPauseName), std::chrono::milliseconds(kSearchDelayMs), [this] {
        if (!audits_) return;
        AuditFetchOptions o;
        o.appendOnLoadMore = false;
        const QString typed = searchText_;
        o.filterStringFn = [typed] { return std::optional<QString>(typed); };
        spawn(audits_->fetchAudit(1, std::move(o)), QStringLiteral("audit search"));
    });
}

bool InventoryAuditViewModel::searchPending() const {
    return debounce_->isPending(QString::fromLatin1(kInventorySearchPauseName));
}

QString InventoryAuditViewModel::region() const {
    if (!audits_) return QStringLiteral("empty");
    const AuditState& s = audits_->state();
    if (s.auditList.empty()) {
        if (s.status == AuditStatus::loading) return QStringLiteral("loading");
        if (s.status == AuditStatus::failure) return QStringLiteral("error");
        return QStringLiteral("empty");
    }
    return QStringLiteral("list");
}

QString InventoryAuditViewModel::errorText() const {
    const std::optional<QString> e = audits_ ? audits_->state().errorMessage : std::nullopt;
    return e && !e->isEmpty() ? *e : S::current().error();
}

QVariantList InventoryAuditViewModel::rows() const {
    QVariantList out;
    if (!audits_) return out;
    const auto& warehouses = inventory_ ? inventory_->state().warehouses : noAuditWarehouses();
    for (const AuditModel& a : audits_->state().auditList) out.append(rowValue(auditRowCard(a, warehouses)));
    return out;
}

QVariantList InventoryAuditViewModel::summary() const {
    if (!audits_) return {};
    const AuditState& s = audits_->state();
    int draft = 0, success = 0, balance = 0;
    for (const AuditModel& a : s.auditList) {
        if (a.status == StatusAuditEnum::draft) ++draft;
        if (a.status == StatusAuditEnum::success) ++success;
        if (a.status == StatusAuditEnum::balance) ++balance;
    }
    const S& t = S::current();
    auto chip = [](const char* key, const QString& label, qint64 value, const char* icon, Tone tone) {
        return rowValue(InventoryFigure{QString::fromLatin1(key), label, QString::number(value), QString::fromLatin1(icon),
                                        int(tone)});
    };
    return {chip("all", t.menuInventoryAudit(), s.total, "inventory_2", Tone::Brand),
            chip("draft", title(StatusAuditEnum::draft, t), draft, "edit_note", auditStatusTone(StatusAuditEnum::draft)),
            chip("success", title(StatusAuditEnum::success, t), success, "check_circle",
                 auditStatusTone(StatusAuditEnum::success)),
            chip("balance", title(StatusAuditEnum::balance, t), balance, "scale", auditStatusTone(StatusAuditEnum::balance))};
}

QVariantList InventoryAuditViewModel::statusOptions() const {
    QVariantList out;
    for (StatusAuditEnum st : {StatusAuditEnum::draft, StatusAuditEnum::success, StatusAuditEnum::balance})
        out.append(QVariantMap{{QStringLiteral("title"), title(st)}, {QStringLiteral("value"), value(st)}});
    return out;
}

QVariantList InventoryAuditViewModel::warehouseOptions() const {
    QVariantList out;
    if (!inventory_) return out;
    for (const WarehouseModel& w : inventory_->state().warehouses)
        out.append(QVariantMap{{QStringLiteral("title"), w.name.value_or(QString())},
                               {QStringLiteral("value"), w.id.value_or(QString())}});
    return out;
}

QVariant InventoryAuditViewModel::statusValue() const {
    if (!audits_ || !audits_->state().statusFilter) return {};
    return value(*audits_->state().statusFilter);
}

QVariant InventoryAuditViewModel::warehouseValue() const {
    if (!audits_ || !audits_->state().warehouseIdFilter) return {};
    return *audits_->state().warehouseIdFilter;
}

int InventoryAuditViewModel::page() const { return audits_ ? audits_->state().pageIndex : 1; }
int InventoryAuditViewModel::pageSize() const { return audits_ ? audits_->state().pageSize : 10; }
int InventoryAuditViewModel::total() const { return audits_ ? int(audits_->state().total) : 0; }
bool InventoryAuditViewModel::loading() const { return audits_ && audits_->state().status == AuditStatus::loading; }

void InventoryAuditViewModel::start() {
    if (audits_) spawn(audits_->loadPage(1), QStringLiteral("audit list"));
}

void InventoryAuditViewModel::retry() { start(); }

void InventoryAuditViewModel::chooseStatus(const QVariant& chosen) {
    if (!audits_) return;
    std::optional<StatusAuditEnum> status;
    if (SelectOptionRules::isPresent(chosen)) status = statusAuditFromValue(chosen.toString());
    AuditFetchOptions o;
    o.appendOnLoadMore = false;
    o.statusFn = [status] { return status; };
    spawn(audits_->fetchAudit(1, std::move(o)), QStringLiteral("audit status filter"));
}

void InventoryAuditViewModel::chooseWarehouse(const QVariant& chosen) {
    if (!audits_) return;
    std::optional<QString> id;
    if (SelectOptionRules::isPresent(chosen)) id = chosen.toString();
    AuditFetchOptions o;
    o.appendOnLoadMore = false;
    o.warehouseIdFn = [id] { return id; };
    spawn(audits_->fetchAudit(1, std::move(o)), QStringLiteral("audit warehouse filter"));
}

void InventoryAuditViewModel::setPage(int page) {
    if (audits_) spawn(audits_->loadPage(page), QStringLiteral("audit page"));
}

void InventoryAuditViewModel::setPageSize(int size) {
    if (audits_) spawn(audits_->changePageSize(size), QStringLiteral("audit page size"));
}

void InventoryAuditViewModel::refresh() {
    if (!audits_ || refreshing_) return;
    refreshing_ = true;
    Q_EMIT changed();
    const auto done = [this] {
        refreshing_ = false;
        Q_EMIT changed();
    };
    startBound(this, auditReload(audits_), done, QStringLiteral("audit refresh"));
}

void InventoryAuditViewModel::readAgainWhenBack(const RouteResult& pending) {
    if (!pending) return;
    // The page may have created, counted, balanced or deleted an audit: the list reads again
    // when it comes back, whatever the page answered.
    const std::shared_ptr<AuditCubit> audits = audits_;
    QObject::connect(pending.get(), &PendingRoute::completed, this, [audits](const QVariant&) {
        if (audits) spawn(auditReload(audits), QStringLiteral("audit reload"));
    });
}

void InventoryAuditViewModel::add() {
    readAgainWhenBack(InventoryNavigate::pushNamed(QStringLiteral("/audit/modify"), InventoryAuditModifyArgs{}));
}

const AuditModel* InventoryAuditViewModel::rowAt(int index) const {
    if (!audits_) return nullptr;
    const auto& list = audits_->state().auditList;
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

void InventoryAuditViewModel::openRow(int index) {
    const AuditModel* a = rowAt(index);
    if (!a) return;
    readAgainWhenBack(InventoryNavigate::pushNamed(QStringLiteral("/audit/detail"), InventoryAuditDetailArgs{a->id.value_or(QString())}));
}

void InventoryAuditViewModel::editRow(int index) {
    const AuditModel* a = rowAt(index);
    if (!a || !auditCanModify(*a, inventory_ ? inventory_->state().warehouses : noAuditWarehouses())) return;
    readAgainWhenBack(InventoryNavigate::pushNamed(QStringLiteral("/audit/modify"), InventoryAuditModifyArgs{a->id}));
}

void InventoryAuditViewModel::balanceRow(int index) {
    const AuditModel* a = rowAt(index);
    if (!a || !auditCanBalance(*a, inventory_ ? inventory_->state().warehouses : noAuditWarehouses())) return;
    askAndRun(index, true);
}

void InventoryAuditViewModel::deleteRow(int index) {
    const AuditModel* a = rowAt(index);
    if (!a || !auditCanDelete(*a)) return;
    askAndRun(index, false);
}

void InventoryAuditViewModel::askAndRun(int index, bool balance) {
    const AuditModel* a = rowAt(index);
    if (!a) return;
    const S& s = S::current();
    ConfirmDialogOptions options;
    options.title = balance ? s.balanceAudit() : s.deleteAudit();
    options.confirmText = s.confirm();
    options.backText = s.cancel();
    const QString id = a->id.value_or(QString());
    const std::shared_ptr<AuditCubit> audits = audits_;
    const auto then = [this, id, balance, audits](bool confirmed) -> QCoro::Task<> {
        if (!confirmed) co_return;
        showLoading();
        const auto ended = [this, balance, audits](bool done) {
            hideLoading();
            const S& t = S::current();
            ToastCenter* toasts = toastCenter();
            if (done) {
                spawn(auditReload(audits), QStringLiteral("audit reload"));
                if (toasts) toasts->showSuccess(balance ? t.balanceSuccessfully() : t.deleteSuccessfully(), t.success());
            } else if (toasts) {
                toasts->showError(balance ? t.balanceFailed() : t.deleteFailed(), t.error());
            }
        };
        QCoro::Task<bool> call = balance ? audits->onBalanceAudit(id) : audits->onDeleteAudit(id);
        const bool applied = co_await bound(this, std::move(call), ended);
        // Gone meanwhile: the overlay still goes.
        if (!applied) LoadingOverlay::instance().hide();
    };
    // The balance overwrites the warehouse's stock: a manager approves it after the question.
    QCoro::Task<bool> asking = balance ? confirmAndApprove(s.confirmBalanceAudit(), options)
                                       : auditAsk(s.confirmDeleteAudit(), options);
    startBound(this, std::move(asking), then, balance ? QStringLiteral("audit balance") : QStringLiteral("audit delete"));
}

}  // namespace pos::inventory
