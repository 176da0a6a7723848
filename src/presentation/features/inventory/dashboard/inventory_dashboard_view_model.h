#pragma once
// The inventory dashboard's view model ("/dashboard"): it makes the page's InventoryDashboardCubit
// from the registry, closes it with the page, starts its load once, and hands QML every figure
// the page shows, derived from the holder's state: the period chips, the four metric cards with
// their change badges, the warehouse bars, the chart's day series, the alerts, the top
// ingredients and the recent requests. The quick actions and the warehouse bars navigate.
//
// Money: warehouse stock values are whole currency units and are shown as they are; request
// amounts are cents. Chart days and the recent requests' dates are calendar days as every
// inventory screen reads the service's times, written in the order of the shop's language.
#include "common/core/state_holder.h"
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

// One metric card of the dashboard (typed for QML, see common/core/gadget_rows.h); `ring` turns
// while the previous period loads, `badge` shows the change; the tones are int(pos::Tone).
struct DashboardMetric {
    Q_GADGET
    QML_VALUE_TYPE(dashboardMetric)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(int valueTone MEMBER valueTone FINAL)
    Q_PROPERTY(QString subtitle MEMBER subtitle FINAL)
    Q_PROPERTY(int subtitleTone MEMBER subtitleTone FINAL)
    Q_PROPERTY(bool ring MEMBER ring FINAL)
    Q_PROPERTY(bool badge MEMBER badge FINAL)
    Q_PROPERTY(QString badgeText MEMBER badgeText FINAL)
    Q_PROPERTY(bool badgeUp MEMBER badgeUp FINAL)
    Q_PROPERTY(int badgeTone MEMBER badgeTone FINAL)
public:
    QString title;
    QString icon;
    QString value;
    int valueTone = 0;
    QString subtitle;
    int subtitleTone = 0;
    bool ring = false;
    bool badge = false;
    QString badgeText;
    bool badgeUp = false;
    int badgeTone = 0;
    bool operator==(const DashboardMetric&) const = default;
};

// One warehouse bar: its stock value and its share of the largest.
struct DashboardWarehouseBar {
    Q_GADGET
    QML_VALUE_TYPE(dashboardWarehouseBar)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString valueText MEMBER valueText FINAL)
    Q_PROPERTY(qreal fraction MEMBER fraction FINAL)
public:
    QString name;
    QString valueText;
    qreal fraction = 0;
    bool operator==(const DashboardWarehouseBar&) const = default;
};

// One low-stock alert.
struct DashboardAlert {
    Q_GADGET
    QML_VALUE_TYPE(dashboardAlert)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString quantity MEMBER quantity FINAL)
    Q_PROPERTY(QString status MEMBER status FINAL)
    Q_PROPERTY(QString statusText MEMBER statusText FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
public:
    QString name;
    QString quantity;
    QString status;
    QString statusText;
    int tone = 0;
    bool operator==(const DashboardAlert&) const = default;
};

// One row of the most moved ingredients.
struct DashboardTopIngredient {
    Q_GADGET
    QML_VALUE_TYPE(dashboardTopIngredient)
    Q_PROPERTY(int rank MEMBER rank FINAL)
    Q_PROPERTY(int rankTone MEMBER rankTone FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(qreal fraction MEMBER fraction FINAL)
    Q_PROPERTY(QString countText MEMBER countText FINAL)
    Q_PROPERTY(QString statsText MEMBER statsText FINAL)
    Q_PROPERTY(bool last MEMBER last FINAL)
public:
    int rank = 0;
    int rankTone = 0;
    QString name;
    qreal fraction = 0;
    QString countText;
    QString statsText;
    bool last = false;
    bool operator==(const DashboardTopIngredient&) const = default;
};

// One recent request.
struct DashboardRecent {
    Q_GADGET
    QML_VALUE_TYPE(dashboardRecent)
    Q_PROPERTY(QString date MEMBER date FINAL)
    Q_PROPERTY(bool outgoing MEMBER outgoing FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
    Q_PROPERTY(QString arrow MEMBER arrow FINAL)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString party MEMBER party FINAL)
    Q_PROPERTY(QString type MEMBER type FINAL)
    Q_PROPERTY(QString status MEMBER status FINAL)
    Q_PROPERTY(QString amount MEMBER amount FINAL)
    Q_PROPERTY(QString items MEMBER items FINAL)
public:
    QString date;
    bool outgoing = false;
    int tone = 0;
    QString arrow;
    QString code;
    QString party;
    QString type;
    QString status;
    QString amount;
    QString items;
    bool operator==(const DashboardRecent&) const = default;
};

class InventoryDashboardCubit;
class MasterDataCardModel;
struct WarehouseStockTotal;
struct InventoryDashboardState;

// The figures the page derives, apart from the view model, for the page and its tests.
namespace DashboardFigures {
// (current - previous) / previous * 100; none when previous is 0.
std::optional<double> change(double current, double previous);
// "12.5%" for a change of 12.5 or -12.5.
QString badgeText(double change);
// Each bar's height as a fraction of the largest value (1 when none is above 0); a fraction
// that is not above 0 is drawn as 0.02.
QList<qreal> barFractions(const QList<qreal>& values);
// Columns of 100 units that scroll once they do not fit, else equal shares of the width.
qreal columnWidth(int columns, qreal available);
}  // namespace DashboardFigures

class InventoryDashboardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString content READ content NOTIFY changed FINAL)  // "loading", "error", "content"
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList periodChips READ periodChips NOTIFY changed FINAL)  // [{title, selected}]
    Q_PROPERTY(QString periodLine READ periodLine NOTIFY changed FINAL)
    // [{title, icon, value, valueTone, subtitle, subtitleTone, ring, badge, badgeText, badgeUp, badgeTone}]
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList warehouses READ warehouses NOTIFY changed FINAL)  // [{name, valueText, fraction}]
    // The same bars as a model ("card" role): the bars' row makes only the columns in view, each
    // made at its first read (a large shop has thousands of warehouses).
    Q_PROPERTY(QAbstractItemModel* warehouseModel READ warehouseModel CONSTANT FINAL)
    Q_PROPERTY(int warehouseCount READ warehouseCount NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> chartValues READ chartValues NOTIFY changed FINAL)
    // The day of each point ("18/04" in Vietnamese, "04/18" in English) and the amount of each of
    // the chart's grid lines, from 0 to the highest day's sum.
    Q_PROPERTY(QStringList chartDates READ chartDates NOTIFY changed FINAL)
    Q_PROPERTY(QStringList chartAxis READ chartAxis NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList alerts READ alerts NOTIFY changed FINAL)  // [{name, quantity, status, tone}]
    Q_PROPERTY(bool topLoading READ topLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool showTopRows READ showTopRows NOTIFY changed FINAL)
    // [{rank, rankTone, name, fraction, countText, statsText}]
    Q_PROPERTY(QVariantList topIngredients READ topIngredients NOTIFY changed FINAL)
    // [{date, outgoing, tone, arrow, code, party, type, status, amount, items}]
    Q_PROPERTY(QVariantList recent READ recent NOTIFY changed FINAL)
public:
    explicit InventoryDashboardViewModel(QObject* parent = nullptr);
    explicit InventoryDashboardViewModel(std::shared_ptr<InventoryDashboardCubit> cubit, QObject* parent = nullptr);
    ~InventoryDashboardViewModel() override;
    // Where a page made by QML takes its holder (default: the registry's factory); tests give
    // holders of their own.
    static void setHolderSource(std::function<std::shared_ptr<InventoryDashboardCubit>()> source);

    QString content() const;
    QString errorText() const;
    QVariantList periodChips() const;
    QString periodLine() const;
    QVariantList cards() const;
    QVariantList warehouses() const;
    QAbstractItemModel* warehouseModel() const;
    int warehouseCount() const;
    // The bar of the warehouse at `row` (0 ≤ row < warehouseCount()).
    QVariant warehouseAt(int row) const;
    QList<qreal> chartValues() const;
    QStringList chartDates() const;
    QStringList chartAxis() const;
    QVariantList alerts() const;
    bool topLoading() const;
    bool showTopRows() const;
    QVariantList topIngredients() const;
    QVariantList recent() const;

    // Once, after the first layout.
    Q_INVOKABLE void start();
    Q_INVOKABLE void choosePeriod(int index);
    // The title row above the picker: on a small device or below 620 units.
    Q_INVOKABLE bool topBarStacked(qreal width, bool smallDevice) const;
    // The width of each of `columns` warehouse columns in `available` units.
    Q_INVOKABLE qreal warehouseColumnWidth(qreal available, int columns) const;
    Q_INVOKABLE void openAudit();
    Q_INVOKABLE void openImport();
    Q_INVOKABLE void openLostGoods();
    Q_INVOKABLE void openWarehouses();

    std::shared_ptr<InventoryDashboardCubit> cubit() const { return cubit_; }

Q_SIGNALS:
    void changed();

private:
    const InventoryDashboardState* state() const;
    // The chart's days that have requests, in date order: each day's text and its sum of amounts.
    std::vector<std::pair<QString, qreal>> chartDays() const;
    // Takes the holder's warehouse figures when they are others than the bars show (or always,
    // after a change of language): the bars' model starts over.
    void takeBars(bool always);

    std::shared_ptr<InventoryDashboardCubit> cubit_;
    std::vector<WarehouseStockTotal> bars_;                  // the figures the bars show
    QList<qreal> fractions_;                                 // each bar's height, of the highest
    mutable std::vector<std::optional<QVariant>> barCards_;  // each made at its first read
    MasterDataCardModel* barModel_ = nullptr;
    Subscription watch_;
    bool started_ = false;
};

}  // namespace pos::inventory
