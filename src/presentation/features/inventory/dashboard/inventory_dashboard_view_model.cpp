#include "presentation/features/inventory/dashboard/inventory_dashboard_view_model.h"
#include "presentation/features/inventory/common/inventory_dates.h"
#include "presentation/features/inventory/common/quantity_text.h"

#include "common/core/async.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/dashboard/dashboard_line_chart.h"
#include "presentation/features/inventory/dashboard/inventory_dashboard_cubit.h"
#include "presentation/features/inventory/common/card_list_model.h"
#include "presentation/features/inventory/common/inventory_rows.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "shell/services/registry_lookup.h"

#include <QColor>
#include <QMap>
#include <cmath>

namespace pos::inventory {

namespace DashboardFigures {

std::optional<double> change(double current, double previous) {
    if (previous == 0) return std::nullopt;
    return (current - previous) / previous * 100.0;
}

QString badgeText(double change) { return QString::number(std::abs(change), 'f', 1) + QLatin1Char('%'); }

QList<qreal> barFractions(const QList<qreal>& values) {
    qreal top = 0.0;
    for (const qreal v : values)
        if (v > top) top = v;  // a value that is no number never wins
    if (!(top > 0)) top = 1.0;
    QList<qreal> out;
    out.reserve(values.size());
    for (const qreal v : values) {
        const qreal f = v / top;
        out << (f > 0 ? f : 0.02);  // an empty warehouse still shows a sliver
    }
    return out;
}

qreal columnWidth(int columns, qreal available) {
    if (columns <= 0) return available;
    if (columns * 100.0 > available) return 100.0;
    return available / columns;
}

}  // namespace DashboardFigures

namespace {


QString dashboardPeriodTitle(DashboardPeriod period) {
    const S& s = S::current();
    switch (period) {
    case DashboardPeriod::last7Days: return s.invDashboardPeriod7Days();
    case DashboardPeriod::thisMonth: return s.invDashboardPeriodThisMonth();
    case DashboardPeriod::lastMonth: return s.invDashboardPeriodLastMonth();
    }
    return {};
}

QString dashboardStatusName(WarningStockStatusEnum status) {
    switch (status) {
    case WarningStockStatusEnum::inStock: return QStringLiteral("inStock");
    case WarningStockStatusEnum::warningStock: return QStringLiteral("warningStock");
    case WarningStockStatusEnum::outOfStock: return QStringLiteral("outOfStock");
    case WarningStockStatusEnum::unknown: break;
    }
    return QStringLiteral("unknown");
}

bool dashboardOutgoing(const std::optional<TransactionTypeEnum>& type) {
    if (!type) return false;
    switch (*type) {
    case TransactionTypeEnum::transferFromWarehousesToVendors:
    case TransactionTypeEnum::transferFromWarehousesToWarehouses:
    case TransactionTypeEnum::transferFromWarehousesToDestruction:
    case TransactionTypeEnum::transferFromWarehousesToLost:
    case TransactionTypeEnum::transferFromWarehousesToOrder:
    case TransactionTypeEnum::transferFromWarehousesToBalance: return true;
    default: return false;
    }
}

Tone dashboardRankTone(int rank) {
    switch (rank) {
    case 1: return Tone::Gold;
    case 2: return Tone::Silver;
    case 3: return Tone::Bronze;
    default: return Tone::Faint;
    }
}

// The quantity in stock in the alert's first unit, with that unit's label.
QString dashboardAlertQuantity(const WarningStockModel& alert) {
    const std::optional<json::OJson> units(alert.measureUnits);
    const QString unit = StockQuantityExt::effectiveUnit(std::nullopt, units);
    const std::optional<json::OJson> stock(alert.inStock);
    QString text = quantityText(StockQuantityExt::quantity(stock, unit));
    for (const auto& [code, label] : StockQuantityExt::unitChoices(units))
        if (code == unit && !label.isEmpty()) return text + QLatin1Char(' ') + label;
    return text;
}

}  // namespace

void InventoryDashboardViewModel::setHolderSource(std::function<std::shared_ptr<InventoryDashboardCubit>()> source) {
    HolderSource<InventoryDashboardViewModel, InventoryDashboardCubit>::override() = std::move(source);
}

InventoryDashboardViewModel::InventoryDashboardViewModel(QObject* parent)
    : InventoryDashboardViewModel(HolderSource<InventoryDashboardViewModel, InventoryDashboardCubit>::get("Inventory dashboard"),
                                  parent) {}

InventoryDashboardViewModel::InventoryDashboardViewModel(std::shared_ptr<InventoryDashboardCubit> cubit, QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      barModel_(new MasterDataCardModel([this] { return warehouseCount(); }, [this](int row) { return warehouseAt(row); },
                                        this)) {
    takeBars(false);
    if (cubit_)
        watch_ = cubit_->listen([this](const InventoryDashboardState&) {
            takeBars(false);
            Q_EMIT changed();
        });
    messages::addLanguageListener(this, [this] {
        takeBars(true);
        Q_EMIT changed();
    });
}

void InventoryDashboardViewModel::takeBars(bool always) {
    const auto* s = state();
    static const std::vector<WarehouseStockTotal> none;
    const std::vector<WarehouseStockTotal>& totals = s ? s->warehouseStockTotals : none;
    if (!always && totals == bars_) return;
    barModel_->reset([&] {
        bars_ = totals;
        QList<qreal> values;
        values.reserve(qsizetype(bars_.size()));
        for (const auto& w : bars_) values << w.value;
        fractions_ = DashboardFigures::barFractions(values);
        barCards_.assign(bars_.size(), std::nullopt);
    });
}

InventoryDashboardViewModel::~InventoryDashboardViewModel() {
    messages::removeLanguageListener(this);
    watch_ = {};
    if (cubit_) cubit_->close();
}

const InventoryDashboardState* InventoryDashboardViewModel::state() const { return cubit_ ? &cubit_->state() : nullptr; }

void InventoryDashboardViewModel::start() {
    if (started_ || !cubit_) return;
    started_ = true;
    spawn(cubit_->loadData(), QStringLiteral("InventoryDashboardScreen"));
}

QString InventoryDashboardViewModel::content() const {
    const auto* s = state();
    if (!s || s->isLoading || !started_) return QStringLiteral("loading");
    if (s->error) return QStringLiteral("error");
    return QStringLiteral("content");
}

QString InventoryDashboardViewModel::errorText() const {
    const auto* s = state();
    return s && s->error ? QStringLiteral("Error: ") + *s->error : QString();
}

QVariantList InventoryDashboardViewModel::periodChips() const {
    QVariantList out;
    const auto* s = state();
    for (const DashboardPeriod p : dashboardPeriodValues())
        out << rowValue(InventoryChoice{{}, dashboardPeriodTitle(p), s && s->selectedPeriod == p});
    return out;
}

QString InventoryDashboardViewModel::periodLine() const {
    const auto* s = state();
    const S& t = S::current();
    return t.invDashboardCurrentPeriod() + QStringLiteral(": ") +
           dashboardPeriodTitle(s ? s->selectedPeriod : DashboardPeriod::thisMonth) + QStringLiteral("  \u2022  ") +
           t.invDashboardPrevPeriodLabel();
}

QVariantList InventoryDashboardViewModel::cards() const {
    const auto* s = state();
    if (!s) return {};
    const S& t = S::current();
    const Tone positive = Tone::Success;
    const Tone negative = Tone::Negative;
    auto card = [&](const QString& title, const char* icon, const QString& value, Tone valueTone, const QString& subtitle,
                    Tone subtitleTone, bool hasChange, const std::optional<double>& change) {
        const bool ring = hasChange && s->isComparativeLoading;
        const bool up = change && *change >= 0;
        return rowValue(DashboardMetric{title, QString::fromLatin1(icon), value, int(valueTone), subtitle, int(subtitleTone), ring,
                                        !ring && hasChange && change.has_value(),
                                        change ? DashboardFigures::badgeText(*change) : QString(), up,
                                        int(up ? positive : negative)});
    };
    const Tone plain = Tone::Figure;
    const auto valueChange = DashboardFigures::change(s->currentPeriodInbound, s->previousPeriodInbound);
    const auto txChange = DashboardFigures::change(double(s->currentPeriodTxCount), double(s->previousPeriodTxCount));
    const qint64 out = s->warningStockSummary ? s->warningStockSummary->amountOutOfStock : 0;
    const qint64 warning = s->warningStockSummary ? s->warningStockSummary->amountWarningStock : 0;
    const qint64 low = out + warning;
    const Tone lowTone = low == 0 ? positive : negative;
    const qint64 transactions = s->currentPeriodTxCount < 1 ? qint64(s->recentTransactions.size()) : s->currentPeriodTxCount;
    QString comparison = t.invDashboardRecentTransSub();
    if (!s->isComparativeLoading && txChange)
        comparison = (*txChange >= 0 ? QStringLiteral("\u2191 ") : QStringLiteral("\u2193 ")) +
                     QString::number(std::abs(*txChange), 'f', 1) + QStringLiteral("% vs ") +
                     QString::number(s->previousPeriodTxCount) + QLatin1Char(' ') + t.invDashboardVsPrevPeriod();
    return {card(t.invDashboardTotalSkus(), "inventory_2", QString::number(s->totalSkus), plain, t.invDashboardTotalSkusSub(),
                 positive, false, std::nullopt),
            card(t.invDashboardTotalStockValue(), "payments", formatCurrency(s->totalStockValue, CurrencyFormat{.isCent = false}),
                 plain, t.invDashboardTotalStockUnitsSub(), positive, true, valueChange),
            card(t.invDashboardLowStockAlerts(), "warning", QString::number(low), lowTone,
                 t.invDashboardLowStockAlertsSub(int(out), int(warning)), lowTone, false, std::nullopt),
            card(t.invDashboardRecentTrans(), "swap_horiz", QString::number(transactions), plain, comparison,
                 txChange && *txChange < 0 ? negative : positive, true, txChange)};
}

QVariant InventoryDashboardViewModel::warehouseAt(int row) const {
    if (row < 0 || row >= warehouseCount()) return {};
    std::optional<QVariant>& card = barCards_[size_t(row)];
    if (!card) {
        const WarehouseStockTotal& w = bars_[size_t(row)];
        card = rowValue(DashboardWarehouseBar{w.name, formatCurrency(w.value, CurrencyFormat{.isCent = false}), fractions_[row]});
    }
    return *card;
}

QAbstractItemModel* InventoryDashboardViewModel::warehouseModel() const { return barModel_; }

int InventoryDashboardViewModel::warehouseCount() const { return int(bars_.size()); }

QVariantList InventoryDashboardViewModel::warehouses() const {
    if (!state()) return {};
    QVariantList out;
    out.reserve(warehouseCount());
    for (int row = 0; row < warehouseCount(); ++row) out << warehouseAt(row);
    return out;
}

std::vector<std::pair<QString, qreal>> InventoryDashboardViewModel::chartDays() const {
    const auto* s = state();
    if (!s) return {};
    // One point per calendar day that has requests, in date order.
    QMap<QString, std::pair<QString, qreal>> perDay;
    for (const auto& r : s->recentTransactions) {
        if (!r.execDate) continue;
        const QString day = inventoryLocalDay(*r.execDate).toString(Qt::ISODate);
        auto& entry = perDay[day];
        entry.first = inventoryDayMonthText(*r.execDate);
        entry.second += r.totalAmount.value_or(0.0);
    }
    std::vector<std::pair<QString, qreal>> out;
    for (const auto& entry : std::as_const(perDay)) out.push_back(entry);
    return out;
}

QList<qreal> InventoryDashboardViewModel::chartValues() const {
    QList<qreal> out;
    for (const auto& [day, sum] : chartDays()) out << sum;
    return out;
}

QStringList InventoryDashboardViewModel::chartDates() const {
    QStringList out;
    for (const auto& [day, sum] : chartDays()) out << day;
    return out;
}

QStringList InventoryDashboardViewModel::chartAxis() const {
    const QList<qreal> values = chartValues();
    if (values.isEmpty()) return {};
    // Request amounts are cents, as on the recent requests' cards.
    const qreal top = DashboardLineChart::topValue(values);
    QStringList out;
    for (int i = 0; i < DashboardLineChart::kGridLines; ++i) out << formatCurrency(top * i / (DashboardLineChart::kGridLines - 1));
    return out;
}

QVariantList InventoryDashboardViewModel::alerts() const {
    const auto* s = state();
    if (!s) return {};
    QVariantList out;
    for (const auto& a : s->alerts)
        out << rowValue(DashboardAlert{
            a.ingredientName, dashboardAlertQuantity(a) + QLatin1Char(' ') + S::current().invDashboardLeft(),
            dashboardStatusName(a.status),
            a.status == WarningStockStatusEnum::outOfStock ? S::current().invWarningStockStatusOutOfStock()
                                                           : S::current().invWarningStockStatusWarning(),
            int(a.status == WarningStockStatusEnum::outOfStock ? Tone::Negative : Tone::Caution)});
    return out;
}

bool InventoryDashboardViewModel::topLoading() const { return state() && state()->isTopIngredientsLoading; }

bool InventoryDashboardViewModel::showTopRows() const {
    const auto* s = state();
    return s && (!s->topIngredients.empty() || s->isTopIngredientsLoading);
}

QVariantList InventoryDashboardViewModel::topIngredients() const {
    const auto* s = state();
    if (!s) return {};
    qint64 top = 0;
    for (const auto& row : s->topIngredients) top = std::max(top, row.transactionCount);
    QVariantList out;
    int rank = 0;
    for (const auto& row : s->topIngredients) {
        ++rank;
        // The quantities are in the ingredient's purchase unit.
        const QString unit = s->purchaseUnits.value(row.ingredientId);
        out << rowValue(DashboardTopIngredient{
            rank, int(dashboardRankTone(rank)),
            row.ingredientName.isEmpty() ? QStringLiteral("-") : row.ingredientName,
            top > 0 ? qreal(row.transactionCount) / qreal(top) : 0.0,
            QString::number(row.transactionCount) + QLatin1Char(' ') + S::current().invDashboardTopIngTransactions(),
            QStringLiteral("\u2205 ") + quantityText(row.medianQty, unit) + QStringLiteral(" \u00B7 \u03A3 ") +
                quantityText(row.totalQty, unit),
            rank == int(s->topIngredients.size())});
    }
    return out;
}

QVariantList InventoryDashboardViewModel::recent() const {
    const auto* s = state();
    if (!s) return {};
    const S& t = S::current();
    QVariantList out;
    for (const auto& r : s->recentTransactions) {
        const bool outgoing = dashboardOutgoing(r.transactionType);
        const std::optional<QString>& party = outgoing ? r.destinationName : r.sourceName;
        QString date = QStringLiteral("-");
        if (r.execDate) {
            date = inventoryDayMonthText(*r.execDate);
        }
        const qsizetype lines = r.ingredients ? qsizetype(r.ingredients->size()) : 0;
        out << rowValue(DashboardRecent{date,
                                        outgoing,
                                        int(outgoing ? Tone::Negative : Tone::Success),
                                        outgoing ? QStringLiteral("north_east") : QStringLiteral("south_west"),
                                        r.code && !r.code->isEmpty() ? *r.code : QStringLiteral("-"),
                                        party && !party->isEmpty() ? *party : QStringLiteral("-"),
                                        r.transactionType ? title(*r.transactionType, t).toUpper() : QStringLiteral("UNK"),
                                        r.status ? title(*r.status, t).toUpper() : QStringLiteral("-"),
                                        r.totalAmount ? formatCurrency(*r.totalAmount) : QString(),
                                        lines > 0 ? QString::number(lines) : QString()});
    }
    return out;
}

void InventoryDashboardViewModel::choosePeriod(int index) {
    const auto& all = dashboardPeriodValues();
    if (!cubit_ || index < 0 || index >= int(all.size())) return;
    cubit_->setPeriod(all[size_t(index)]);
}

bool InventoryDashboardViewModel::topBarStacked(qreal width, bool smallDevice) const { return smallDevice || width < 620; }

qreal InventoryDashboardViewModel::warehouseColumnWidth(qreal available, int columns) const {
    return DashboardFigures::columnWidth(columns, available);
}

void InventoryDashboardViewModel::openAudit() {
    InventoryNavigate::pushNamed(QStringLiteral("/audit/modify"), InventoryAuditModifyArgs{});
}

void InventoryDashboardViewModel::openImport() {
    InventoryNavigate::pushNamed(QStringLiteral("/inbound/modify"), RequestInboundModifyArgs{});
}

void InventoryDashboardViewModel::openLostGoods() { InventoryNavigate::pushNamed(QStringLiteral("/lostGoods"), {}); }

void InventoryDashboardViewModel::openWarehouses() { InventoryNavigate::pushNamed(QStringLiteral("/warehouses"), {}); }

}  // namespace pos::inventory
