#include "presentation/features/inventory/reports/ingredient_stock_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/clock.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "presentation/features/inventory/common/unit_cost_text.h"
#include "presentation/features/inventory/reports/ingredient_stock_cubit.h"
#include "presentation/features/inventory/reports/report_page_parts.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/registry_lookup.h"

namespace pos::inventory {

using namespace StockQuantityExt;

int IngredientStockRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> IngredientStockRows::roleNames() const {
    return {{numberRole, "number"},
            {nameRole, "name"},
            {idTextRole, "idText"},
            {hasIdRole, "hasId"},
            {unitChoicesRole, "unitChoices"},
            {unitIndexRole, "unitIndex"},
            {stockRole, "stock"},
            {beginRole, "begin"},
            {importRole, "imported"},
            {exportRole, "exported"},
            {lostRole, "lost"},
            {beginAmountRole, "beginAmount"},
            {importAmountRole, "importAmount"},
            {exportAmountRole, "exportAmount"},
            {lostAmountRole, "lostAmount"},
            {endAmountRole, "endAmount"},
            {endPositiveRole, "endPositive"},
            {netTextRole, "netText"},
            {netPositiveRole, "netPositive"}};
}

QVariant IngredientStockRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& r = rows_[size_t(index.row())];
    const IngredientStockModel& m = r.model;
    const S& s = S::current();
    // An amount keeps the decimals the quantity and cost give it (2,5 l at 15 đ is 37,5 đ), as the
    // request's lines write it.
    const auto amount = [](const std::optional<double>& v) { return unitCostText(v.value_or(0) / 100.0); };
    switch (role) {
    case numberRole: return r.number;
    case nameRole: return m.ingredientName && !m.ingredientName->isEmpty() ? *m.ingredientName : s.invStockUnknownIngredient();
    case idTextRole: return m.ingredientId && !m.ingredientId->isEmpty() ? *m.ingredientId : s.invTableNA();
    case hasIdRole: return m.ingredientId.has_value() && !m.ingredientId->isEmpty();
    case unitChoicesRole: return r.unitChoices;
    case unitIndexRole: return r.unitIndex;
    case stockRole: return quantityText(quantity(m.inStock, r.unit));
    case beginRole: return quantityText(quantity(m.inStockBegin, r.unit));
    case importRole: return quantityText(quantity(m.inStockImport, r.unit));
    case exportRole: return quantityText(quantity(m.inStockExport, r.unit));
    case lostRole: return quantityText(quantity(m.inStockLost, r.unit));
    case beginAmountRole: return amount(m.amountBegin);
    case importAmountRole: return amount(m.amountImport);
    case exportAmountRole: return amount(m.amountExport);
    case lostAmountRole: return amount(m.amountLost);
    case endAmountRole: return amount(m.amountEnd);
    case endPositiveRole: return m.amountEnd.value_or(0) > 0;
    case netTextRole: {
        const double net = m.amountEnd.value_or(0) - m.amountBegin.value_or(0);
        return QStringLiteral("Net ") + (net >= 0 ? QStringLiteral("+") : QString()) + unitCostText(net / 100.0);
    }
    case netPositiveRole: return m.amountEnd.value_or(0) - m.amountBegin.value_or(0) >= 0;
    default: return {};
    }
}

void IngredientStockRows::show(const std::vector<IngredientStockModel>& rows, int firstNumber,
                               const QMap<QString, QString>& units) {
    const auto chosen = [&units](const IngredientStockModel& m) -> std::optional<QString> {
        const QString key = m.ingredientId.value_or(QString());
        if (units.contains(key)) return units.value(key);
        return std::nullopt;
    };
    bool samePage = rows.size() == rows_.size();
    for (size_t i = 0; samePage && i < rows.size(); ++i) samePage = rows_[i].model == rows[i];
    if (samePage) {
        // The same rows: only their numbers (a page being loaded) or their units change.
        for (size_t i = 0; i < rows_.size(); ++i) {
            const QString unit = effectiveUnit(chosen(rows_[i].model), rows_[i].model.measureUnits);
            const int number = firstNumber + int(i);
            if (unit == rows_[i].unit && number == rows_[i].number) continue;
            rows_[i].number = number;
            rows_[i].unit = unit;
            rows_[i].unitIndex = ReportPage::unitPlace(rows_[i].unitChoices, unit);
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
        for (const auto& [code, label] : unitChoices(m.measureUnits))
            r.unitChoices << rowValue(StockUnitChoice{code, label});
        ++unitListBuilds_;
        r.unit = effectiveUnit(chosen(m), m.measureUnits);
        r.unitIndex = ReportPage::unitPlace(r.unitChoices, r.unit);
        rows_.push_back(std::move(r));
    }
    endResetModel();
}

IngredientStockViewModel::IngredientStockViewModel(QObject* parent)
    : IngredientStockViewModel(HolderSource<IngredientStockViewModel, IngredientStockCubit>::get("Ingredient stock"), parent) {}

void IngredientStockViewModel::setHolderSource(std::function<std::shared_ptr<IngredientStockCubit>()> source) {
    HolderSource<IngredientStockViewModel, IngredientStockCubit>::override() = std::move(source);
}

IngredientStockViewModel::IngredientStockViewModel(std::shared_ptr<IngredientStockCubit> cubit, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)), rows_(this) {
    if (cubit_) watch_ = cubit_->listen([this](const IngredientStockState&) { refresh(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
    refresh();
}

IngredientStockViewModel::~IngredientStockViewModel() {
    messages::removeLanguageListener(this);
    watch_.cancel();
    if (cubit_) cubit_->close();
}

void IngredientStockViewModel::refresh() {
    if (!cubit_) return;
    const auto& st = cubit_->state();
    rows_.show(st.ingredientStocks, (st.currentPage - 1) * st.pageSize + 1, st.selectedMeasureUnits);
    // A reload that failed while rows are on show keeps them: say so, or the filter would look applied.
    if (reloads_.failedOverRows(st.status, !st.ingredientStocks.empty()))
        Q_EMIT notify(QStringLiteral("error"), S::current().error(), st.errorMessage.value_or(QString()));
    Q_EMIT changed();
}

QString IngredientStockViewModel::content() const {
    if (!cubit_) return QStringLiteral("skeleton");
    const auto& st = cubit_->state();
    return ReportPage::content(st.status, st.ingredientStocks.empty());
}

bool IngredientStockViewModel::loading() const { return cubit_ && cubit_->state().status == IngredientStockStatus::loading; }
QString IngredientStockViewModel::errorMessage() const {
    return cubit_ ? cubit_->state().errorMessage.value_or(QString()) : QString();
}
bool IngredientStockViewModel::hasRange() const { return cubit_ && cubit_->state().hasDateRange(); }
QString IngredientStockViewModel::rangeText() const {
    if (!hasRange()) return S::current().invFiltersSelectDateRange();
    return StockReportRange::displayText(cubit_->state().selectedDateRange);
}

QStringList IngredientStockViewModel::warehouseEntries() const {
    if (!cubit_) return ReportPage::warehouseEntries({});
    return ReportPage::warehouseEntries(cubit_->state().warehouses);
}

int IngredientStockViewModel::warehouseIndex() const {
    return cubit_ ? ReportPage::warehouseIndex(cubit_->state().warehouses, cubit_->state().selectedWarehouseId) : 0;
}

QStringList IngredientStockViewModel::ingredientEntries() const {
    QStringList out{S::current().invFiltersAllIngredients()};
    if (!cubit_) return out;
    for (const auto& i : cubit_->state().ingredients)
        out << (i.name && !i.name->isEmpty() ? *i.name : S::current().invStockUnknown());
    return out;
}

int IngredientStockViewModel::ingredientIndex() const {
    if (!cubit_ || !cubit_->state().selectedIngredientId) return 0;
    const auto& list = cubit_->state().ingredients;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == cubit_->state().selectedIngredientId) return int(i) + 1;
    return 0;
}

QStringList IngredientStockViewModel::typeEntries() const {
    QStringList out{S::current().invFiltersAllTypes()};
    for (const auto t : warehouseTypeValues()) out << title(t, S::current());
    return out;
}

int IngredientStockViewModel::typeIndex() const {
    if (!cubit_ || !cubit_->state().selectedWarehouseType) return 0;
    return int(*cubit_->state().selectedWarehouseType) + 1;
}

bool IngredientStockViewModel::showSummary() const { return cubit_ && !cubit_->state().ingredientStocks.empty(); }
QString IngredientStockViewModel::totalText() const { return QString::number(cubit_ ? cubit_->state().total : 0); }

namespace {
double pageFinalAmount(const IngredientStockState& st) {
    double sum = 0;
    for (const auto& r : st.ingredientStocks) sum += r.amountEnd.value_or(0);
    return sum;
}
}  // namespace

QString IngredientStockViewModel::finalAmountText() const {
    return unitCostText((cubit_ ? pageFinalAmount(cubit_->state()) : 0) / 100.0);
}
bool IngredientStockViewModel::finalAmountPositive() const { return cubit_ && pageFinalAmount(cubit_->state()) > 0; }
int IngredientStockViewModel::currentPage() const { return cubit_ ? cubit_->state().currentPage : 1; }
int IngredientStockViewModel::total() const { return cubit_ ? int(cubit_->state().total) : 0; }
int IngredientStockViewModel::pageSize() const { return cubit_ ? cubit_->state().pageSize : 20; }

void IngredientStockViewModel::start() {
    if (cubit_) spawn(cubit_->loadInitialData(), QStringLiteral("ingredient stock"));
}
void IngredientStockViewModel::retry() {
    if (cubit_) spawn(cubit_->refreshData(), QStringLiteral("ingredient stock"));
}

void IngredientStockViewModel::pickWarehouse(int index) {
    if (!cubit_) return;
    spawn(cubit_->filterByWarehouse(ReportPage::warehouseAt(cubit_->state().warehouses, index)),
          QStringLiteral("ingredient stock"));
}

void IngredientStockViewModel::pickIngredient(int index) {
    if (!cubit_) return;
    const auto& list = cubit_->state().ingredients;
    std::optional<QString> id;
    if (index > 0 && index <= int(list.size())) id = list[size_t(index - 1)].id;
    spawn(cubit_->filterByIngredient(id), QStringLiteral("ingredient stock"));
}

void IngredientStockViewModel::pickType(int index) {
    if (!cubit_) return;
    std::optional<WarehouseTypesEnum> type;
    if (index > 0 && index <= int(warehouseTypeValues().size())) type = warehouseTypeValues()[size_t(index - 1)];
    spawn(cubit_->filterByWarehouseType(type), QStringLiteral("ingredient stock"));
}

void IngredientStockViewModel::requestPage(int page) {
    if (cubit_) spawn(cubit_->loadPage(page), QStringLiteral("ingredient stock"));
}
void IngredientStockViewModel::requestPageSize(int size) {
    if (cubit_) spawn(cubit_->changePageSize(size), QStringLiteral("ingredient stock"));
}

void IngredientStockViewModel::chooseUnit(int row, const QString& code) {
    if (!cubit_ || row < 0 || row >= int(cubit_->state().ingredientStocks.size())) return;
    const auto& id = cubit_->state().ingredientStocks[size_t(row)].ingredientId;
    if (!id) return;
    cubit_->updateMeasureUnit(*id, code);
}

QStringList IngredientStockViewModel::pickerInitialRange() const {
    std::optional<std::pair<QDate, QDate>> days;
    if (hasRange()) days = StockReportRange::localDays(*cubit_->state().selectedDateRange);
    if (!days) {
        const QDateTime now = appClock().now().toLocal().toQDateTime();
        days = std::pair{now.addSecs(-604800).date(), now.date()};
    }
    return {days->first.toString(Qt::ISODate), days->second.toString(Qt::ISODate)};
}

QDate IngredientStockViewModel::pickerLastDate() const { return appClock().now().toLocal().toQDateTime().date(); }

void IngredientStockViewModel::applyPickedRange(const QStringList& days) {
    if (!cubit_ || days.size() != 2) return;
    const QDate first = QDate::fromString(days[0], Qt::ISODate);
    const QDate last = QDate::fromString(days[1], Qt::ISODate);
    if (!first.isValid() || !last.isValid()) return;
    spawn(cubit_->filterByDateRange(StockReportRange::pickedDays(first, last)), QStringLiteral("ingredient stock"));
}

void IngredientStockViewModel::recreate(int row) { spawn(recreateRow(row), QStringLiteral("ingredient stock recreate")); }

QCoro::Task<> IngredientStockViewModel::recreateRow(int row) {
    if (!cubit_ || row < 0 || row >= int(cubit_->state().ingredientStocks.size())) co_return;
    const auto id = cubit_->state().ingredientStocks[size_t(row)].ingredientId;
    if (!id || id->isEmpty()) co_return;
    QString name;
    for (const auto& r : cubit_->state().ingredientStocks)
        if (r.ingredientId == id) {
            name = r.ingredientName.value_or(QString());
            break;
        }
    const S& s = S::current();
    if (name.isEmpty()) name = s.invStockThisIngredient();
    ConfirmDialogOptions options;
    options.title = s.confirm();
    options.confirmText = s.confirm();
    options.backText = s.cancel();
    const QString question = s.invStockRecreateConfirmTitle(name);
    const QPointer<IngredientStockViewModel> self(this);
    const bool confirmed = co_await DialogCenter::instance().confirmWith(question, options);
    if (!confirmed || !self) co_return;
    const auto cubit = cubit_;
    auto [rebuilt, failure] = co_await attempt(cubit->recreateStockReport(*id));
    if (!self) co_return;
    const S& now = S::current();
    if (failure)
        Q_EMIT notify(QStringLiteral("error"), now.error(),
                      now.invStockRecreateErrorMessage(name) + QStringLiteral(": ") + reportErrorText(failure));
    else if (*rebuilt)
        Q_EMIT notify(QStringLiteral("success"), now.success(), now.invStockRecreateSuccessMessage(name));
    else
        Q_EMIT notify(QStringLiteral("error"), now.failed(), now.invStockRecreateFailedMessage(name));
}

}  // namespace pos::inventory
