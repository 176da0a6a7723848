#pragma once
// What the ingredient stock and warning stock pages share: which body a page shows for its load,
// when a failed reload is told over the rows still on show, the warehouse filter's entries, and
// where a row's unit stands among its choices.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos::inventory {

// A unit a stock report's row can be shown in (typed for QML, see common/core/gadget_rows.h).
struct StockUnitChoice {
    Q_GADGET
    QML_VALUE_TYPE(stockUnitChoice)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
public:
    QString code;
    QString label;
    bool operator==(const StockUnitChoice&) const = default;
};

// A status chip of the warning stock report; tone is an int(pos::Tone).
struct WarningStatusChip {
    Q_GADGET
    QML_VALUE_TYPE(warningStatusChip)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString title;
    int tone = 0;
    bool selected = false;
    bool operator==(const WarningStatusChip&) const = default;
};

struct WarehouseModel;

namespace ReportPage {

// "skeleton" before the first answer and while a load runs with no rows; after a load that left
// no rows, "error" (it failed) or "empty"; else "list". `Status` has initial, loading, success
// and failure.
template <class Status>
QString content(Status status, bool noRows) {
    if (status == Status::initial || (status == Status::loading && noRows)) return QStringLiteral("skeleton");
    if (status == Status::failure && noRows) return QStringLiteral("error");
    if (status == Status::success && noRows) return QStringLiteral("empty");
    return QStringLiteral("list");
}

// Follows a page's loads to tell a reload that failed while rows are on show (they stay, so the
// filter would look applied): true once for each such failure.
class FailedReloadNotice {
public:
    template <class Status>
    bool failedOverRows(Status status, bool hasRows) {
        const int shown = int(status);
        const bool tell = status == Status::failure && shownStatus_ != shown && hadRows_ && hasRows;
        shownStatus_ = shown;
        hadRows_ = status == Status::loading ? hadRows_ || hasRows : hasRows;
        return tell;
    }

private:
    int shownStatus_ = -1;
    bool hadRows_ = false;
};

// "All warehouses", then each warehouse's name ("Unknown" for a nameless one).
QStringList warehouseEntries(const std::vector<WarehouseModel>& warehouses);
// The chosen warehouse's entry (0, "All", when none or not listed).
int warehouseIndex(const std::vector<WarehouseModel>& warehouses, const std::optional<QString>& selectedId);
// The warehouse of an entry (none for "All" or out of range).
std::optional<QString> warehouseAt(const std::vector<WarehouseModel>& warehouses, int index);

// Where a unit code stands among a row's {code, label} choices (-1: not there).
int unitPlace(const QVariantList& choices, const QString& unit);

}  // namespace ReportPage

}  // namespace pos::inventory
