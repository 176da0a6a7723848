#include "presentation/features/inventory/lost_goods/inventory_lost_goods_view_model.h"

#include "common/core/async.h"
#include "common/utils/keyed_debounce.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/select_option.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"
#include "presentation/features/inventory/lost_goods/lost_goods_rows.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "shell/services/registry_lookup.h"

namespace pos::inventory {

namespace {
const QString kLostGoodsScreen = QStringLiteral("InventoryLostGoodsScreen");
}  // namespace

void InventoryLostGoodsViewModel::setHolderSource(std::function<std::shared_ptr<LostGoodsCubit>()> source) {
    HolderSource<InventoryLostGoodsViewModel, LostGoodsCubit>::override() = std::move(source);
}

InventoryLostGoodsViewModel::InventoryLostGoodsViewModel(QObject* parent)
    : InventoryLostGoodsViewModel(HolderSource<InventoryLostGoodsViewModel, LostGoodsCubit>::get("InventoryLostGoodsScreen"),
                                  parent) {}

InventoryLostGoodsViewModel::InventoryLostGoodsViewModel(std::shared_ptr<LostGoodsCubit> cubit, QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      rows_(new LostReportRowModel(this)),
      refresher_(new PullRefreshController(this)),
      debounce_(new KeyedDebounce(this)) {
    connect(refresher_, &PullRefreshController::changed, this, &InventoryLostGoodsViewModel::changed);
    if (cubit_) subscription_ = cubit_->listen([this](const LostGoodsState&) { showState(); });
    showState();
}

InventoryLostGoodsViewModel::~InventoryLostGoodsViewModel() {
    subscription_.cancel();
    // The page's own holder goes with it.
    if (cubit_) cubit_->close();
}

QObject* InventoryLostGoodsViewModel::cubitObject() const { return cubit_.get(); }
QAbstractItemModel* InventoryLostGoodsViewModel::rows() const { return rows_; }
int InventoryLostGoodsViewModel::rowCount() const { return rows_->rowCount(); }

QString InventoryLostGoodsViewModel::selectedWarehouseId() const {
    return cubit_ ? cubit_->state().warehouseIdFilter.value_or(QString()) : QString();
}

void InventoryLostGoodsViewModel::showState() {
    if (!cubit_) return;
    const LostGoodsState& s = cubit_->state();
    rows_->show(s.lostReportsList);
    QVariantList options;
    for (const auto& w : s.warehouses.value_or(std::vector<WarehouseModel>{}))
        options.append(SelectOption{w.name.value_or(QString()), w.id.value_or(QString())}.toVariant());
    if (options != warehouseOptions_) {
        warehouseOptions_ = std::move(options);
        Q_EMIT warehousesChanged();
    }
    // After any reload of the first page the footer offers more again.
    if (s.pageIndex != shownPage_) {
        shownPage_ = s.pageIndex;
        if (s.pageIndex == 1) refresher_->resetNoData();
    }
    Q_EMIT changed();
}

void InventoryLostGoodsViewModel::start() {
    if (!cubit_) return;
    spawn(cubit_->onGetWarehouseList(), kLostGoodsScreen);
    LostReportsFetch fetch;
    fetch.page = 1;
    fetch.callback = firstPageDone(false);
    spawn(cubit_->fetchLostReports(std::move(fetch)), kLostGoodsScreen);
}

bool InventoryLostGoodsViewModel::reloading() const { return refresher_->headerStatus() == QLatin1String("refreshing"); }

std::function<void(std::optional<QString>)> InventoryLostGoodsViewModel::firstPageDone(bool completes) {
    QPointer<InventoryLostGoodsViewModel> self = this;
    return [self, completes](std::optional<QString> error) {
        if (!self) return;
        // A failed first page says so where a pull would, and with nothing on show in the
        // error view.
        if (error)
            self->refresher_->refreshFailed();
        else if (completes)
            self->refresher_->refreshCompleted();
        const bool failed = error.has_value() && self->rows_->rowCount() == 0;
        if (failed == self->loadFailed_) return;
        self->loadFailed_ = failed;
        Q_EMIT self->changed();
    };
}

void InventoryLostGoodsViewModel::search(const QString& text) {
    std::weak_ptr<LostGoodsCubit> weak = cubit_;
    QPointer<InventoryLostGoodsViewModel> self = this;
    debounce_->run(kSearchKey, std::chrono::milliseconds(kSearchPauseMs), [weak, self, text] {
        const auto cubit = weak.lock();
        if (!cubit || cubit->isClosed() || !self) return;
        LostReportsFetch fetch;
        fetch.page = 1;
        // As typed: an emptied field searches for the empty text.
        fetch.filterStringFn = [text] { return std::optional<QString>(text); };
        fetch.callback = self->firstPageDone(false);
        spawn(cubit->fetchLostReports(std::move(fetch)), kLostGoodsScreen);
    });
}

void InventoryLostGoodsViewModel::chooseWarehouse(const QVariant& chosenId) {
    if (!cubit_) return;
    const QString id = chosenId.toString();
    LostReportsFetch fetch;
    fetch.page = 1;
    // Cleared: every warehouse.
    const std::optional<QString> chosen = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    fetch.warehouseIdFn = [chosen] { return chosen; };
    fetch.callback = firstPageDone(false);
    spawn(cubit_->fetchLostReports(std::move(fetch)), kLostGoodsScreen);
}

void InventoryLostGoodsViewModel::pullDown() {
    if (!cubit_ || !refresher_->beginRefresh()) return;
    LostReportsFetch fetch;
    fetch.page = 1;
    fetch.callback = firstPageDone(true);
    spawn(cubit_->fetchLostReports(std::move(fetch)), kLostGoodsScreen);
}

void InventoryLostGoodsViewModel::pullUp() {
    if (!cubit_) return;
    if (cubit_->state().hasReachMax) return refresher_->loadNoData();
    if (!refresher_->beginLoad()) return;
    QPointer<PullRefreshController> marks = refresher_;
    std::weak_ptr<LostGoodsCubit> weak = cubit_;
    LostReportsFetch fetch;
    fetch.callback = [marks, weak](std::optional<QString> error) {
        if (!marks) return;
        // A failed page keeps offering more: pulling up again asks for it again.
        if (error) return marks->loadFailed();
        const auto cubit = weak.lock();
        if (cubit && cubit->state().hasReachMax)
            marks->loadNoData();
        else
            marks->loadComplete();
    };
    spawn(cubit_->fetchLostReports(std::move(fetch)), kLostGoodsScreen);
}

bool InventoryLostGoodsViewModel::canBalance(const QString& id) const {
    const LostReportModel* report = rows_->find(id);
    return report && LostReportModelExt::hasActiveWarehouse(*report);
}

}  // namespace pos::inventory
