#include "presentation/features/inventory/reports/warning_stock_view_model.h"

#include "common/core/async.h"
#include "common/core/gadget_rows.h"
#include "common/utils/keyed_debounce.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "presentation/features/inventory/reports/report_page_parts.h"
#include "presentation/features/inventory/reports/warning_stock_cubit.h"
#include "shell/services/registry_lookup.h"

#include <QVariantMap>
#include <algorithm>
#include <chrono>

namespace pos::inventory {

using namespace StockQuantityExt;

namespace {

// The statuses the chips offer, in chip order.
const std::vector<WarningStockStatusEnum>& warningChipStatuses() {
    static const std::vector<WarningStockStatusEnum> chips{WarningStockStatusEnum::inStock, WarningStockStatusEnum::warningStock,
                                                           WarningStockStatusEnum::outOfStock};
    return chips;
}

QString warningStatusIcon(WarningStockStatusEnum status) {
    switch (status) {
    case WarningStockStatusEnum::inStock: return QStringLiteral("check_circle");
    case WarningStockStatusEnum::warningStock: return QStringLiteral("warning");
    case WarningStockStatusEnum::outOfStock: return QStringLiteral("remove_shopping_cart");
    case WarningStockStatusEnum::unknown: break;
    }
    return QStringLiteral("help_outline");
}

}  // namespace

Tone warningStockTone(WarningStockStatusEnum status) {
    switch (status) {
    case WarningStockStatusEnum::inStock: return Tone::Success;
    case WarningStockStatusEnum::warningStock: return Tone::Caution;
    case WarningStockStatusEnum::outOfStock: return Tone::Negative;
    case WarningStockStatusEnum::unknown: break;
    }
    return Tone::Muted;
}

int WarningStockRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> WarningStockRows::roleNames() const {
    return {{numberRole, "number"},
            {nameRole, "name"},
            {statusTitleRole, "statusTitle"},
            {statusToneRole, "statusTone"},
            {statusIconRole, "statusIcon"},
            {stockRole, "stock"},
            {hasWarningRole, "hasWarning"},
            {warningRole, "warning"},
            {unitChoicesRole, "unitChoices"},
            {unitIndexRole, "unitIndex"},
            {singleUnitRole, "singleUnit"}};
}

QVariant WarningStockRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& r = rows_[size_t(index.row())];
    const WarningStockStatusEnum status = r.model.status;
    switch (role) {
    case numberRole: return r.number;
    case nameRole: return r.model.ingredientName;
    case statusTitleRole: return title(status, S::current());
    case statusToneRole: return int(warningStockTone(status));
    case statusIconRole: return warningStatusIcon(status);
    case stockRole: return r.stock;
    case hasWarningRole: return r.hasWarning;
    case warningRole: return r.hasWarning ? r.warning : S::current().invWarningStockInStockFallback();
    case unitChoicesRole: return r.unitChoices;
    case unitIndexRole: return r.unitIndex;
    case singleUnitRole: return r.singleUnit;
    default: return {};
    }
}

void WarningStockRows::readIn(Row& row, const QString& unit) {
    row.unit = unit;
    row.unitIndex = ReportPage::unitPlace(row.unitChoices, unit);
    const std::optional<json::OJson> stock(row.model.inStock);
    const std::optional<json::OJson> levels(row.model.warningStock);
    row.stock = quantityText(quantity(stock, unit));
    row.hasWarning = !unit.isEmpty() && hasQuantity(levels, unit);
    row.warning = quantityText(quantity(levels, unit));
}

void WarningStockRows::show(const std::vector<WarningStockModel>& rows, int firstNumber, const QMap<QString, QString>& units) {
    const auto chosen = [&units](const WarningStockModel& m) -> std::optional<QString> {
        if (units.contains(m.ingredientId)) return units.value(m.ingredientId);
        return std::nullopt;
    };
    bool samePage = rows.size() == rows_.size();
    for (size_t i = 0; samePage && i < rows.size(); ++i) samePage = rows_[i].model == rows[i];
    if (samePage) {
        // The same rows: only their numbers (a page being loaded) or their units change.
        for (size_t i = 0; i < rows_.size(); ++i) {
            Row& r = rows_[i];
            const QString unit = effectiveUnit(chosen(r.model), std::optional<json::OJson>(r.model.measureUnits));
            const int number = firstNumber + int(i);
            if (unit == r.unit && number == r.number) continue;
            r.number = number;
            if (unit != r.unit) readIn(r, unit);
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at);
        }
        return;
    }
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    int number = firstNumber;
    for (const auto& m : rows) {
        Row r;
        r.model = m;
        r.number = number++;
        const std::optional<json::OJson> measureUnits(m.measureUnits);
        for (const auto& [code, label] : unitChoices(measureUnits))
            r.unitChoices << rowValue(StockUnitChoice{code, label});
        if (r.unitChoices.size() == 1) r.singleUnit = unitChoices(measureUnits, false).front().second;
        ++unitListBuilds_;
        readIn(r, effectiveUnit(chosen(m), measureUnits));
        rows_.push_back(std::move(r));
    }
    endResetModel();
}

WarningStockViewModel::WarningStockViewModel(QObject* parent)
    : WarningStockViewModel(HolderSource<WarningStockViewModel, WarningStockCubit>::get("Warning stock"), parent) {}

void WarningStockViewModel::setHolderSource(std::function<std::shared_ptr<WarningStockCubit>()> source) {
    HolderSource<WarningStockViewModel, WarningStockCubit>::override() = std::move(source);
}

WarningStockViewModel::WarningStockViewModel(std::shared_ptr<WarningStockCubit> cubit, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)), rows_(this), debounce_(new KeyedDebounce(this)) {
    if (cubit_) watch_ = cubit_->listen([this](const WarningStockState&) { refresh(); });
    messages::addLanguageListener(this, [this] {
        // Titles and fallbacks of the rows are read in the new language.
        if (rows_.rowCount() > 0) Q_EMIT rows_.dataChanged(rows_.index(0), rows_.index(rows_.rowCount() - 1));
        Q_EMIT changed();
    });
    refresh();
}

WarningStockViewModel::~WarningStockViewModel() {
    messages::removeLanguageListener(this);
    debounce_->cancelAll();
    watch_.cancel();
    if (cubit_) cubit_->close();
}

void WarningStockViewModel::refresh() {
    if (!cubit_) return;
    const auto& st = cubit_->state();
    rows_.show(st.warningStocks, (st.currentPage - 1) * st.pageSize + 1, st.selectedMeasureUnits);
    // A reload that failed while rows are on show keeps them: say so, or the filter would look applied.
    if (reloads_.failedOverRows(st.status, !st.warningStocks.empty()))
        Q_EMIT notify(QStringLiteral("error"), S::current().error(), st.errorMessage.value_or(QString()));
    Q_EMIT changed();
}

QString WarningStockViewModel::content() const {
    if (!cubit_) return QStringLiteral("skeleton");
    const auto& st = cubit_->state();
    return ReportPage::content(st.status, st.warningStocks.empty());
}

bool WarningStockViewModel::loading() const { return cubit_ && cubit_->state().status == WarningStockStatus::loading; }
QString WarningStockViewModel::errorMessage() const {
    return cubit_ ? cubit_->state().errorMessage.value_or(QString()) : QString();
}

QStringList WarningStockViewModel::warehouseEntries() const {
    if (!cubit_) return ReportPage::warehouseEntries({});
    return ReportPage::warehouseEntries(cubit_->state().warehouses);
}

int WarningStockViewModel::warehouseIndex() const {
    return cubit_ ? ReportPage::warehouseIndex(cubit_->state().warehouses, cubit_->state().selectedWarehouseId) : 0;
}

bool WarningStockViewModel::allStatuses() const { return !cubit_ || cubit_->state().selectedStatuses.empty(); }

QVariantList WarningStockViewModel::statusChips() const {
    QVariantList out;
    for (const auto status : warningChipStatuses()) {
        bool selected = false;
        if (cubit_)
            for (const auto s : cubit_->state().selectedStatuses) selected = selected || s == status;
        out << rowValue(WarningStatusChip{title(status, S::current()), int(warningStockTone(status)), selected});
    }
    return out;
}

QString WarningStockViewModel::nameFilter() const {
    return cubit_ ? cubit_->state().ingredientNameFilter.value_or(QString()) : QString();
}
bool WarningStockViewModel::namePending() const { return debounce_->isPending(kNameKey); }

bool WarningStockViewModel::hasCounts() const { return cubit_ && cubit_->state().summaryData.has_value(); }
QString WarningStockViewModel::inStockCount() const {
    return hasCounts() ? QString::number(cubit_->state().summaryData->amountInStock) : QString();
}
QString WarningStockViewModel::warningCount() const {
    return hasCounts() ? QString::number(cubit_->state().summaryData->amountWarningStock) : QString();
}
QString WarningStockViewModel::outOfStockCount() const {
    return hasCounts() ? QString::number(cubit_->state().summaryData->amountOutOfStock) : QString();
}
int WarningStockViewModel::currentPage() const { return cubit_ ? cubit_->state().currentPage : 1; }
int WarningStockViewModel::total() const { return cubit_ ? int(cubit_->state().total) : 0; }
int WarningStockViewModel::pageSize() const { return cubit_ ? cubit_->state().pageSize : 20; }

void WarningStockViewModel::start() {
    if (cubit_) spawn(cubit_->loadInitialData(), QStringLiteral("warning stock"));
}
void WarningStockViewModel::retry() {
    if (cubit_) spawn(cubit_->refreshData(), QStringLiteral("warning stock"));
}

void WarningStockViewModel::pickWarehouse(int index) {
    if (!cubit_) return;
    spawn(cubit_->filterByWarehouse(ReportPage::warehouseAt(cubit_->state().warehouses, index)), QStringLiteral("warning stock"));
}

void WarningStockViewModel::selectAllStatuses() {
    if (cubit_) spawn(cubit_->filterByStatuses({}), QStringLiteral("warning stock"));
}

void WarningStockViewModel::toggleStatus(int chip) {
    if (!cubit_ || chip < 0 || chip >= int(warningChipStatuses().size())) return;
    const WarningStockStatusEnum status = warningChipStatuses()[size_t(chip)];
    std::vector<WarningStockStatusEnum> next = cubit_->state().selectedStatuses;
    const auto at = std::find(next.begin(), next.end(), status);
    if (at == next.end())
        next.push_back(status);
    else
        next.erase(at);
    spawn(cubit_->filterByStatuses(std::move(next)), QStringLiteral("warning stock"));
}

void WarningStockViewModel::typeName(const QString& text) {
    if (!cubit_) return;
    // The pause belongs to this view model (its child), so it never runs after the page is gone.
    debounce_->run(kNameKey, std::chrono::milliseconds(kNamePauseMs), [this, text] {
        const QString trimmed = text.trimmed();
        spawn(cubit_->filterByIngredientName(trimmed.isEmpty() ? std::nullopt : std::optional(trimmed)),
              QStringLiteral("warning stock"));
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

void WarningStockViewModel::clearName() {
    if (!cubit_) return;
    debounce_->cancel(kNameKey);
    spawn(cubit_->filterByIngredientName(std::nullopt), QStringLiteral("warning stock"));
    Q_EMIT changed();
}

void WarningStockViewModel::requestPage(int page) {
    if (cubit_) spawn(cubit_->loadPage(page), QStringLiteral("warning stock"));
}
void WarningStockViewModel::requestPageSize(int size) {
    if (cubit_) spawn(cubit_->changePageSize(size), QStringLiteral("warning stock"));
}

void WarningStockViewModel::chooseUnit(int row, const QString& code) {
    if (!cubit_ || row < 0 || row >= int(cubit_->state().warningStocks.size())) return;
    cubit_->updateMeasureUnit(cubit_->state().warningStocks[size_t(row)].ingredientId, code);
}

}  // namespace pos::inventory
