#include "presentation/features/inventory/master_data/warehouse/warehouse_list_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/off_thread.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/keyed_debounce.h"
#include "common/utils/money_format.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/card_list_model.h"
#include "presentation/features/inventory/common/inventory_rows.h"
#include "presentation/features/inventory/master_data/master_data_common.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/master_data/warehouse/warehouse_card.h"
#include "presentation/features/inventory/master_data/warehouse/warehouse_form_view_model.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "shell/theme/theme.h"

#include <exception>
#include <optional>

namespace pos::inventory {

namespace {
const QString kWarehouseSearchKey = QStringLiteral("search_warehouse");
constexpr std::size_t kFiguresIndexedOffThread = 1000;

// Every warehouse's stock figures by warehouse id, or none when the read raised. A large shop's
// figures are indexed on a worker.
QCoro::Task<std::optional<WarehouseStockIndex>> readWarehouseStock(std::shared_ptr<InvReportRepository> reports) {
    std::optional<WarehouseStockIndex> out;
    if (!reports) co_return out;
    try {
        std::vector<WarehouseStockValueModel> rows = co_await reports->getWarehouseStockValues();
        auto index = [rows = std::move(rows)]() mutable {
            WarehouseStockIndex figures;
            for (WarehouseStockValueModel& v : rows) {
                QString id = v.warehouseId;
                figures.byWarehouse.insert_or_assign(std::move(id), std::move(v));
            }
            // A warehouse listed twice counts once, with its last figures.
            for (const auto& [id, v] : figures.byWarehouse) {
                figures.totalQty += v.totalIngredientCount;
                figures.totalValue += v.totalStockValue;
            }
            return figures;
        };
        if (rows.size() >= kFiguresIndexedOffThread) {
            WarehouseStockIndex figures = co_await offThread(std::move(index));
            out = std::move(figures);
        } else {
            out = index();
        }
    } catch (const std::exception& error) {
        logger().w(QStringLiteral("warehouse stock values: ") + QString::fromUtf8(error.what()));
    }
    co_return out;
}

QVariant warehouseSummaryItem(const QString& label, const QString& value, const char* icon, Tone tone) {
    return rowValue(InventoryFigure{{}, label, value, QString::fromLatin1(icon), int(tone)});
}
}  // namespace

struct WarehouseListViewModel::PageAnswer {
    WarehousePageOutcome page;
};

WarehouseListViewModel::WarehouseListViewModel(QObject* parent)
    : WarehouseListViewModel(fromRegistry<WarehouseRepository>("warehouses"), fromRegistry<InvReportRepository>("warehouses"),
                             parent) {}

WarehouseListViewModel::WarehouseListViewModel(std::shared_ptr<WarehouseRepository> repository,
                                               std::shared_ptr<InvReportRepository> reports, QObject* parent)
    : QObject(parent),
      repository_(std::move(repository)),
      reports_(std::move(reports)),
      debounce_(new KeyedDebounce(this)),
      cardModel_(new MasterDataCardModel([this] { return int(cards().size()); }, [this](int row) { return cards().at(row); },
                                         this)) {
    load();
}

WarehouseListViewModel::~WarehouseListViewModel() = default;

void WarehouseListViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    if (form_) form_->setToasts(t);
    Q_EMIT toastsChanged();
}

void WarehouseListViewModel::setSearchText(const QString& text) {
    if (text == searchText_) return;
    searchText_ = text;
    Q_EMIT searchTextChanged();
    debounce_->run(kWarehouseSearchKey, std::chrono::milliseconds(kSearchDelayMs), [this] {
        query_ = searchText_.toLower();
        page_ = 1;
        load();
    });
}

bool WarehouseListViewModel::searchPending() const { return debounce_->isPending(kWarehouseSearchKey); }
void WarehouseListViewModel::flushSearch() { debounce_->flush(kWarehouseSearchKey); }

void WarehouseListViewModel::load() {
    if (!repository_) return;
    const quint64 ticket = ticket_.take();
    loading_ = true;
    figuresLoading_ = true;
    Q_EMIT changed();  // the cards stay until an answer comes
    const std::optional<QString> filter = query_.isEmpty() ? std::nullopt : std::optional<QString>(query_);
    // Both reads start at once; the page is shown as soon as it answers.
    startBound(this, repository_->getWarehouses(filter, pageSize_, qint64(page_ - 1) * pageSize_),
               [this, ticket](WarehousePageOutcome page) { applyPage(PageAnswer{std::move(page)}, ticket); },
               QStringLiteral("warehouse page"));
    startBound(this, readWarehouseStock(reports_),
               [this, ticket](std::optional<WarehouseStockIndex> figures) {
                   applyFigures(std::move(figures), ticket);
               },
               QStringLiteral("warehouse stock figures"));
}

void WarehouseListViewModel::emitChanged() {
    cards_.reset();
    cardModel_->reset();
    Q_EMIT changed();
}

QAbstractItemModel* WarehouseListViewModel::cardModel() const { return cardModel_; }

void WarehouseListViewModel::applyPage(PageAnswer answer, quint64 ticket) {
    // A newer load is under way: its answer is the one to show.
    if (!ticket_.isLatest(ticket)) return;
    WarehousePageOutcome& loaded = answer.page;
    if (loaded.failed() || !loaded.value) {
        failure_ = loaded.failure.value_or(gql::noDataText());
        warehouses_.clear();
        total_ = 0;
    } else {
        failure_.reset();
        warehouses_ = std::move(loaded.value->warehouses);
        total_ = loaded.value->total;
    }
    // A delete that emptied a page above the first: the page before it still has warehouses.
    if (afterDelete_ && !failure_ && warehouses_.empty() && page_ > 1) {
        afterDelete_ = false;
        --page_;
        load();
        return;
    }
    afterDelete_ = false;
    loading_ = false;
    if (!figuresLoading_) refreshing_ = false;
    emitChanged();
}

void WarehouseListViewModel::applyFigures(std::optional<WarehouseStockIndex> figures, quint64 ticket) {
    if (!ticket_.isLatest(ticket)) return;
    figuresLoading_ = false;
    stock_ = figures ? std::move(*figures) : WarehouseStockIndex{};
    if (!loading_) refreshing_ = false;
    // The figures fill in the cards already drawn: their delegates stay.
    cards_.reset();
    cardModel_->refresh();
    Q_EMIT changed();
}

const QVariantList& WarehouseListViewModel::cards() const {
    if (!cards_) {
        QVariantList out;
        out.reserve(qsizetype(warehouses_.size()));
        for (const WarehouseModel& w : warehouses_) {
            const auto it = w.id ? stock_.byWarehouse.find(*w.id) : stock_.byWarehouse.end();
            out << rowValue(WarehouseCard::row(w, it == stock_.byWarehouse.end() ? nullptr : &it->second));
        }
        cards_ = std::move(out);
    }
    return *cards_;
}

double WarehouseListViewModel::totalStockQty() const { return stock_.totalQty; }

double WarehouseListViewModel::totalStockValue() const { return stock_.totalValue; }

QVariantList WarehouseListViewModel::summary() const {
    if (loading_ || warehouses_.empty()) return {};
    int active = 0;
    for (const WarehouseModel& w : warehouses_)
        if (w.status == QLatin1String("active")) ++active;
    const S& s = S::current();
    return {warehouseSummaryItem(s.invWarehousesTitle(), QString::number(total_), "warehouse", Tone::Brand),
            warehouseSummaryItem(s.invWarehousesStatusActive(), QString::number(active), "check_circle", Tone::Positive),
            warehouseSummaryItem(s.invWarehousesSummaryStock(),
                                 figuresLoading_ ? QString() : MasterDataText::compactNumber(totalStockQty()), "inventory_2",
                                 Tone::Success),
            warehouseSummaryItem(s.invWarehousesSummaryValue(),
                                 figuresLoading_ ? QString() : formatCurrency(totalStockValue(), CurrencyFormat{.isCent = false}),
                                 "payments", Tone::Caution)};
}

QString WarehouseListViewModel::emptyText() const {
    const S& s = S::current();
    if (failure_) return s.error();
    return query_.isEmpty() ? s.invWarehousesNoWarehousesYet() : s.invWarehousesNoWarehousesFound();
}

QString WarehouseListViewModel::emptyHint() const {
    const S& s = S::current();
    if (failure_) return {};
    return query_.isEmpty() ? s.invWarehousesAddWarehouse() : s.invWarehousesSearchPlaceholder();
}

QObject* WarehouseListViewModel::form() const { return form_; }

void WarehouseListViewModel::setPage(int page) {
    if (page < 1) return;
    page_ = page;
    load();
}

void WarehouseListViewModel::setPageSize(int size) {
    if (size < 1) return;
    pageSize_ = size;
    page_ = 1;
    load();
}

void WarehouseListViewModel::refresh() {
    page_ = 1;
    refreshing_ = true;
    load();
}

QCoro::Task<bool> WarehouseListViewModel::deleteWarehouse(QString id) {
    if (!repository_) co_return false;
    auto run = [](std::shared_ptr<WarehouseDetailCubit> holder, QString warehouseId) -> QCoro::Task<bool> {
        const bool deleted = co_await holder->deleteWarehouse(std::move(warehouseId));
        holder->close();
        co_return deleted;
    };
    bool deleted = false;
    const auto apply = [this, &deleted](bool ok) {
        deleted = ok;
        if (ok) {
            afterDelete_ = true;
            load();
            return;
        }
        showMasterDataError(toasts_, S::current().invWarehousesDeleteFailed());
    };
    QCoro::Task<bool> running = run(std::make_shared<WarehouseDetailCubit>(repository_), std::move(id));
    co_await bound(this, std::move(running), apply);
    co_return deleted;
}

void WarehouseListViewModel::remove(int index) {
    if (index < 0 || index >= int(warehouses_.size())) return;
    const WarehouseModel& w = warehouses_[size_t(index)];
    const S& s = S::current();
    if (WarehouseModelExt::isSyncStatus(w)) {
        showMasterDataError(toasts_, s.invWarehousesCannotDeleteSync());
        return;
    }
    if (!w.id) return;
    const QString id = *w.id;
    askMasterDataDelete(
        this, s.invWarehousesDeleteWarehouse(), s.invWarehousesDeleteConfirm(),
        [this, id]() -> QCoro::Task<> {
            QCoro::Task<bool> deleting = deleteWarehouse(id);
            co_await std::move(deleting);
        },
        QStringLiteral("warehouse delete"));
}

QCoro::Task<bool> WarehouseListViewModel::runSync() {
    if (!repository_) co_return false;
    auto run = [](std::shared_ptr<WarehouseDetailCubit> holder) -> QCoro::Task<bool> {
        const bool synced = co_await holder->syncWarehouses();
        holder->close();
        co_return synced;
    };
    bool synced = false;
    const auto apply = [this, &synced](bool ok) {
        synced = ok;
        const S& s = S::current();
        if (!ok) {
            showMasterDataError(toasts_, s.invWarehousesSyncFailed());
            return;
        }
        if (auto* center = qobject_cast<ToastCenter*>(toasts_.data())) center->showSuccess(s.invWarehousesSyncSuccess());
        load();
    };
    QCoro::Task<bool> running = run(std::make_shared<WarehouseDetailCubit>(repository_));
    co_await bound(this, std::move(running), apply);
    co_return synced;
}

void WarehouseListViewModel::sync() { spawn(detail::discardResult(runSync()), QStringLiteral("warehouse sync")); }

void WarehouseListViewModel::openForm(int index) {
    std::optional<WarehouseModel> warehouse;
    if (index >= 0 && index < int(warehouses_.size())) warehouse = warehouses_[size_t(index)];
    if (form_) form_->deleteLater();
    form_ = new WarehouseFormViewModel(std::move(warehouse), std::make_shared<WarehouseDetailCubit>(repository_), this);
    form_->setToasts(toasts_);
    Q_EMIT formChanged();
}

void WarehouseListViewModel::formClosed() {
    if (form_) {
        form_->deleteLater();
        form_ = nullptr;
        Q_EMIT formChanged();
    }
    load();
}

}  // namespace pos::inventory
