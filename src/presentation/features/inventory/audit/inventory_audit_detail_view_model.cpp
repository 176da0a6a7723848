#include "presentation/features/inventory/audit/inventory_audit_detail_view_model.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "generated/s.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/audit/audit_detail_lines.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/common/manager_approval.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos::inventory {

namespace {

}  // namespace

void InventoryAuditDetailViewModel::setHolderSource(std::function<std::shared_ptr<AuditDetailCubit>()> source) {
    HolderSource<InventoryAuditDetailViewModel, AuditDetailCubit>::override() = std::move(source);
}

void InventoryAuditDetailViewModel::setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source) {
    HolderSource<InventoryAuditDetailViewModel, InventoryCubit>::override() = std::move(source);
}

InventoryAuditDetailViewModel::InventoryAuditDetailViewModel(QObject* parent)
    : InventoryAuditDetailViewModel(
          HolderSource<InventoryAuditDetailViewModel, AuditDetailCubit>::get("InventoryAuditDetailScreen"),
          HolderSource<InventoryAuditDetailViewModel, InventoryCubit>::get("InventoryAuditDetailScreen"), parent) {}

InventoryAuditDetailViewModel::InventoryAuditDetailViewModel(std::shared_ptr<AuditDetailCubit> cubit,
                                                             std::shared_ptr<InventoryCubit> inventory, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)), inventory_(std::move(inventory)), lines_(new AuditDetailLineModel(this)) {
    // The page shows the audit's lines alone: the stock of their ingredients is all it reads.
    if (cubit_) cubit_->readStockOfLinesOnly();
    if (cubit_) subscription_ = cubit_->listen([this](const AuditDetailState&) { refresh(); });
    if (inventory_) inventorySubscription_ = inventory_->listen([this](const InventoryState&) { Q_EMIT changed(); });
}

InventoryAuditDetailViewModel::~InventoryAuditDetailViewModel() {
    subscription_.cancel();
    inventorySubscription_.cancel();
    // The page's own holder goes with it.
    if (cubit_) cubit_->close();
}

void InventoryAuditDetailViewModel::setAuditId(const QString& id) {
    if (auditId_ == id) return;
    auditId_ = id;
    Q_EMIT auditIdChanged();
    if (started_ && cubit_) spawn(cubit_->getInventoryAudit(auditId_), QStringLiteral("audit detail"));
}

void InventoryAuditDetailViewModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

ToastCenter* InventoryAuditDetailViewModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

QObject* InventoryAuditDetailViewModel::linesObject() const { return lines_; }

namespace {
const InventoryAuditModel* heldAudit(const AuditDetailCubit* cubit) {
    return cubit && cubit->state().audit ? &*cubit->state().audit : nullptr;
}
const std::vector<WarehouseModel>& sectionWarehouses(const InventoryCubit* inventory) {
    static const std::vector<WarehouseModel> none;
    return inventory ? inventory->state().warehouses : none;
}
}  // namespace

void InventoryAuditDetailViewModel::refresh() {
    const InventoryAuditModel* audit = heldAudit(cubit_.get());
    // A reload keeps the lines until the new audit arrives; a failed load empties them.
    lines_->show(audit ? auditDetailLines(*audit, cubit_->state().ingredientQuantities) : std::vector<AuditDetailLine>{});
    Q_EMIT changed();
}

bool InventoryAuditDetailViewModel::loaded() const { return heldAudit(cubit_.get()) != nullptr; }

QString InventoryAuditDetailViewModel::name() const {
    const auto* a = heldAudit(cubit_.get());
    return a ? a->name.value_or(QString()) : QString();
}

QString InventoryAuditDetailViewModel::createdAtText() const {
    const auto* a = heldAudit(cubit_.get());
    if (!a) return {};
    const DateTime at = a->createdAt ? *a->createdAt : appClock().now();
    return S::current().createdAtValue(inventoryDateTimeText(at));
}

QString InventoryAuditDetailViewModel::statusTitle() const {
    const auto* a = heldAudit(cubit_.get());
    return a ? title(AuditDetailRules::shownStatus(*a), S::current()) : QString();
}

Tone InventoryAuditDetailViewModel::statusTone() const {
    const auto* a = heldAudit(cubit_.get());
    return auditStatusTone(a ? AuditDetailRules::shownStatus(*a) : StatusAuditEnum::draft);
}

QString InventoryAuditDetailViewModel::balanceDateText() const {
    const auto* a = heldAudit(cubit_.get());
    if (!a || !a->balanceDate || !a->status || statusAuditFromValue(*a->status) != StatusAuditEnum::balance) return {};
    return inventoryDateTimeText(*a->balanceDate);
}

QString InventoryAuditDetailViewModel::warehouseName() const {
    const auto* a = heldAudit(cubit_.get());
    return a && a->warehouse ? a->warehouse->name.value_or(QString()) : QString();
}

bool InventoryAuditDetailViewModel::canModify() const {
    return cubit_ && AuditDetailRules::checkCanModify(cubit_->state().audit, sectionWarehouses(inventory_.get()));
}

bool InventoryAuditDetailViewModel::canBalance() const {
    return cubit_ && AuditDetailRules::checkCanBalance(cubit_->state().audit, sectionWarehouses(inventory_.get()));
}

QString InventoryAuditDetailViewModel::totalActualText() const {
    return auditTotalActualText(cubit_ ? cubit_->state().audit : std::nullopt);
}

QString InventoryAuditDetailViewModel::totalDifferenceText() const {
    return auditTotalDifferenceText(cubit_ ? cubit_->state().audit : std::nullopt);
}

void InventoryAuditDetailViewModel::start() {
    started_ = true;
    if (cubit_ && !auditId_.isEmpty()) spawn(cubit_->getInventoryAudit(auditId_), QStringLiteral("audit detail"));
}

void InventoryAuditDetailViewModel::modify() {
    if (!canModify()) return;
    const RouteResult pending = InventoryNavigate::pushNamed(QStringLiteral("/audit/modify"), InventoryAuditModifyArgs{auditId_});
    if (!pending) return;
    // However the form closes, the audit is read again.
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant&) {
        if (cubit_) spawn(cubit_->getInventoryAudit(auditId_), QStringLiteral("audit detail"));
    });
}

void InventoryAuditDetailViewModel::balance() {
    if (!canBalance()) return;
    spawn(askBalance(), QStringLiteral("audit balance"));
}

QCoro::Task<> InventoryAuditDetailViewModel::askBalance() {
    const S& s = S::current();
    ConfirmDialogOptions options;
    options.title = s.balanceAudit();
    options.confirmText = s.confirm();
    options.backText = s.cancel();
    // The balance overwrites the warehouse's stock: a manager approves it after the question.
    const auto answered = [this](bool approved) {
        if (approved) spawn(runBalance(), QStringLiteral("audit balance"));
    };
    QCoro::Task<bool> asking = confirmAndApprove(s.confirmBalanceAudit(), options);
    co_await bound(this, std::move(asking), answered);
}

namespace {
// The balance under the overlay: it goes once the back end has answered, whatever became of
// the page. None when the call failed unexpectedly (logged, shown to nobody).
QCoro::Task<std::optional<bool>> auditBalanceAnswer(std::shared_ptr<AuditDetailCubit> cubit, QString id) {
    auto [done, failure] = co_await attempt(cubit->updateBalanceAudit(id));
    LoadingOverlay::instance().hide();
    if (failure) {
        logger(lcUi()).e(QStringLiteral("The audit balance failed unexpectedly"));
        co_return std::nullopt;
    }
    const bool balanced = *done;
    co_return balanced;
}
}  // namespace

QCoro::Task<> InventoryAuditDetailViewModel::runBalance() {
    showLoading();
    const auto report = [this](std::optional<bool> balanced) {
        ToastCenter* toasts = toastCenter();
        if (!balanced || !toasts) return;
        const S& s = S::current();
        if (*balanced)
            toasts->showSuccess(s.balanceSuccessfully(), s.success());
        else
            toasts->showError(s.balanceFailed(), s.error());
    };
    QCoro::Task<std::optional<bool>> answer = auditBalanceAnswer(cubit_, auditId_);
    co_await bound(this, std::move(answer), report);
}

void InventoryAuditDetailViewModel::toggleLine(int row) { lines_->toggle(row); }

void InventoryAuditDetailViewModel::back() {
    if (InventoryNavigator* navigator = InventoryNavigator::current()) navigator->pop();
}

}  // namespace pos::inventory
