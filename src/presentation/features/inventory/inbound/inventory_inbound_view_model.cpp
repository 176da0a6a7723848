#include "presentation/features/inventory/inbound/inventory_inbound_view_model.h"

#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/common/inventory_parties.h"
#include "presentation/features/inventory/inbound/download_utils.h"
#include "presentation/features/inventory/inbound/inbound_rows.h"
#include "presentation/features/inventory/inbound/request_inbound_bloc.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>

namespace pos::inventory {

namespace {
template <class E>
std::optional<E> inboundEnumOf(const QString& text, const std::vector<E>& members) {
    for (E m : members)
        if (value(m) == text) return m;
    return std::nullopt;
}
}  // namespace

void InventoryInboundViewModel::setHolderSource(std::function<std::shared_ptr<RequestInboundBloc>()> source) {
    HolderSource<InventoryInboundViewModel, RequestInboundBloc>::override() = std::move(source);
}

void InventoryInboundViewModel::setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source) {
    HolderSource<InventoryInboundViewModel, InventoryCubit>::override() = std::move(source);
}

InventoryInboundViewModel::InventoryInboundViewModel(QObject* parent)
    : InventoryInboundViewModel(HolderSource<InventoryInboundViewModel, RequestInboundBloc>::get("InventoryInboundScreen"),
                                HolderSource<InventoryInboundViewModel, InventoryCubit>::get("InventoryInboundScreen"), parent) {}

InventoryInboundViewModel::InventoryInboundViewModel(std::shared_ptr<RequestInboundBloc> bloc,
                                                     std::shared_ptr<InventoryCubit> inventory, QObject* parent)
    : QObject(parent),
      bloc_(std::move(bloc)),
      inventory_(std::move(inventory)),
      rows_(new RequestInboundRowModel(this)),
      refresher_(new PullRefreshController(this)),
      debounce_(new KeyedDebounce(this)) {
    follow();
}

InventoryInboundViewModel::~InventoryInboundViewModel() {
    blocSubscription_.cancel();
    // The page's own holder goes with it.
    if (bloc_) bloc_->close();
}

void InventoryInboundViewModel::follow() {
    if (bloc_) blocSubscription_ = bloc_->listen([this](const RequestInboundState&) { showState(); });
    if (inventory_) {
        inventorySubscription_ = inventory_->listen([this](const InventoryState&) { showParties(); });
        showParties();
    }
}

void InventoryInboundViewModel::showParties() {
    const InventoryState& s = inventory_->state();
    QVariantList vendors = partyList(s.vendors);
    QVariantList warehouses = partyList(s.warehouses);
    if (vendors == vendors_ && warehouses == warehouses_) return;
    vendors_ = std::move(vendors);
    warehouses_ = std::move(warehouses);
    Q_EMIT partiesChanged();
}

void InventoryInboundViewModel::showState() {
    const RequestInboundState& s = bloc_->state();
    rows_->show(s.requestTransactions);
    // After any reload of the first page the footer offers more again.
    if (s.page != shownPage_) {
        shownPage_ = s.page;
        if (s.page == 1) refresher_->resetNoData();
    }
    Q_EMIT changed();
}

QAbstractItemModel* InventoryInboundViewModel::rows() const { return rows_; }
int InventoryInboundViewModel::rowCount() const { return rows_->rowCount(); }

void InventoryInboundViewModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

ToastCenter* InventoryInboundViewModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

QString InventoryInboundViewModel::selectedType() const {
    const auto t = bloc_ ? bloc_->state().selectedTransactionType : std::nullopt;
    return t && *t != TransactionTypeEnum::unknown ? value(*t) : QString();
}
QString InventoryInboundViewModel::selectedTypeTitle() const {
    const auto t = bloc_ ? bloc_->state().selectedTransactionType : std::nullopt;
    return t ? title(*t, S::current()) : QString();
}
QString InventoryInboundViewModel::selectedStatus() const {
    const auto st = bloc_ ? bloc_->state().selectedTransactionStatus : std::nullopt;
    return st ? value(*st) : QString();
}
QString InventoryInboundViewModel::selectedStatusTitle() const {
    const auto st = bloc_ ? bloc_->state().selectedTransactionStatus : std::nullopt;
    return st ? title(*st, S::current()) : QString();
}
QString InventoryInboundViewModel::selectedVendorOrWarehouseId() const {
    return bloc_ ? bloc_->state().selectedVendorOrWarehouseId.value_or(QString()) : QString();
}
QVariantList InventoryInboundViewModel::typeOptions() const {
    QVariantList out;
    for (TransactionTypeEnum t : createTransactionTypes())
        out.append(QVariantMap{{QStringLiteral("value"), value(t)}, {QStringLiteral("title"), title(t, S::current())}});
    return out;
}

QVariantList InventoryInboundViewModel::statusOptions() const {
    QVariantList out;
    for (RequestTransactionStatusEnum st : requestTransactionStatusValues())
        out.append(QVariantMap{{QStringLiteral("value"), value(st)}, {QStringLiteral("title"), title(st, S::current())}});
    return out;
}

void InventoryInboundViewModel::start() {
    if (bloc_) bloc_->add(GetRequestTransactionEvent{.isRefresh = true, .page = 1, .atOnce = true});
}

void InventoryInboundViewModel::search(const QString& text) {
    const QString trimmed = text.trimmed();
    std::weak_ptr<RequestInboundBloc> weak = bloc_;
    debounce_->run(kSearchKey, std::chrono::milliseconds(kSearchPauseMs), [weak, trimmed] {
        if (auto bloc = weak.lock(); bloc && !bloc->isClosed()) bloc->add(SetRequestTransactionFilterEvent{trimmed});
    });
}

void InventoryInboundViewModel::chooseType(const QVariant& value) {
    if (bloc_) bloc_->add(SetRequestTransactionTypeEvent{inboundEnumOf(value.toString(), createTransactionTypes())});
}

void InventoryInboundViewModel::chooseStatus(const QVariant& value) {
    if (bloc_) bloc_->add(SetRequestTransactionStatusEvent{inboundEnumOf(value.toString(), requestTransactionStatusValues())});
}

void InventoryInboundViewModel::chooseVendorOrWarehouse(const QVariant& chosen) {
    const QString id = chosen.toString();
    if (bloc_) bloc_->add(SetRequestVendorOrWarehouseIdEvent{id.isEmpty() ? std::nullopt : std::optional<QString>(id)});
}

void InventoryInboundViewModel::pullDown() {
    if (!bloc_ || !refresher_->beginRefresh()) return;
    QPointer<PullRefreshController> marks = refresher_;
    bloc_->add(GetRequestTransactionEvent{.page = 1, .onComplete = [marks](const std::optional<QString>& error) {
                                              if (!marks) return;
                                              if (error)
                                                  marks->refreshFailed();
                                              else
                                                  marks->refreshCompleted();
                                          }});
}

void InventoryInboundViewModel::pullUp() {
    if (!bloc_ || !refresher_->beginLoad()) return;
    QPointer<PullRefreshController> marks = refresher_;
    std::weak_ptr<RequestInboundBloc> weak = bloc_;
    bloc_->add(GetRequestTransactionEvent{.onComplete = [marks, weak](const std::optional<QString>& error) {
        if (!marks) return;
        // A failed page keeps offering more: pulling up again asks for it again.
        if (error) return marks->loadFailed();
        const auto bloc = weak.lock();
        if (bloc && bloc->state().hasReachMax)
            marks->loadNoData();
        else
            marks->loadComplete();
    }});
}

void InventoryInboundViewModel::reload() {
    if (bloc_) bloc_->add(GetRequestTransactionEvent{.page = 1});
}

void InventoryInboundViewModel::openRow(const QString& id) {
    const RequestTransactionModel* row = rows_->find(id);
    RequestInboundDetailArgs args{id, row ? row->code : std::nullopt};
    const RouteResult pending = InventoryNavigate::pushNamed(QStringLiteral("/inbound/detail"), args);
    if (!pending) return;
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
        if (result.toBool()) reload();
    });
}

void InventoryInboundViewModel::create() {
    RequestInboundModifyArgs args;
    args.type = createTransactionTypes().front();
    const RouteResult pending = InventoryNavigate::pushNamed(QStringLiteral("/inbound/modify"), args);
    if (!pending) return;
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
        if (result.toBool()) pullDown();
    });
}

void InventoryInboundViewModel::deleteRow(const QString& id) {
    const RequestTransactionModel* row = rows_->find(id);
    if (!row || !requestInboundCanDelete(*row)) return;
    spawn(confirmDelete(id), QStringLiteral("InventoryInboundScreen"));
}

QCoro::Task<> InventoryInboundViewModel::confirmDelete(QString id) {
    const S& s = S::current();
    ConfirmDialogOptions options;
    options.title = s.deleteRequestInbound();
    const QString question = s.confirmDeleteRequestInbound();
    QPointer<InventoryInboundViewModel> self(this);
    const bool confirmed = co_await DialogCenter::instance().confirmWith(question, options);
    if (!confirmed || !self || !bloc_) co_return;
    showLoading();
    bloc_->add(DeleteRequestInboundEvent{id, [self](const std::optional<QString>& error) {
                                             if (!self) return;
                                             self->hideLoading();
                                             const S& texts = S::current();
                                             ToastCenter* toasts = self->toastCenter();
                                             if (error) {
                                                 if (toasts) toasts->showError(texts.deleteFailed(), texts.error());
                                                 return;
                                             }
                                             if (toasts) toasts->showSuccess(texts.deleteSuccessfully(), texts.notification());
                                             self->reload();
                                         }});
}

void InventoryInboundViewModel::downloadReport(const QString& id) {
    if (!bloc_) return;
    showLoading();
    QPointer<InventoryInboundViewModel> self(this);
    bloc_->add(GetReportPathEvent{id, [self](const std::optional<QString>& url, const std::optional<QString>& error) {
                                      if (!self) return;
                                      self->hideLoading();
                                      ToastCenter* toasts = self->toastCenter();
                                      if (url && !error) {
                                          spawn(DownloadUtils::downloadFileFromUrl(toasts, *url),
                                                QStringLiteral("report download"));
                                          return;
                                      }
                                      const S& texts = S::current();
                                      if (toasts) toasts->showError(texts.tryDownloadReportLater(), texts.error());
                                  }});
}

}  // namespace pos::inventory
