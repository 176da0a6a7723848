#pragma once
// The warning stock report screen's view model: it makes the page's WarningStockCubit from the
// registry, closes it with the page, and hands QML the warehouse entries, the status chips, the
// applied name, the counts and the rows as a list model. A typed name is applied 400 ms after the
// last keystroke. Each row's unit choices are built once when its page arrives; a unit choice
// redraws that row only.
#include "common/core/state_holder.h"
#include "data/models/inventory/stock_report_models.h"
#include "presentation/features/inventory/reports/report_page_parts.h"
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace pos {
class KeyedDebounce;
}

namespace pos::inventory {

class WarningStockCubit;

// A stock status's tone: green in stock, amber at its warning level, red out of stock, grey unknown.
// Its badge's fill is the tone's ink at 10 %.
Tone warningStockTone(WarningStockStatusEnum status);

// The rows of one page, with what each card shows in its effective unit.
class WarningStockRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        numberRole = Qt::UserRole + 1,
        nameRole,
        statusTitleRole,
        statusToneRole,
        statusIconRole,
        stockRole,
        hasWarningRole,
        warningRole,      // the level, or the fallback text when the unit has none
        unitChoicesRole,  // [{code, label}] in the back end's order (the code for a missing label)
        unitIndexRole,    // the effective unit's place in the choices (-1: none)
        singleUnitRole,   // the label of a row's only unit ("" when it has none)
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new page (reset) or the same page with other numbers or units (only the rows that changed).
    void show(const std::vector<WarningStockModel>& rows, int firstNumber, const QMap<QString, QString>& units);
    // How many times the unit lists were built (one per row of each new page).
    int unitListBuilds() const { return unitListBuilds_; }

private:
    struct Row {
        WarningStockModel model;
        int number = 0;
        QVariantList unitChoices;
        QString singleUnit;
        QString unit;
        int unitIndex = -1;
        QString stock;
        bool hasWarning = false;
        QString warning;
    };
    static void readIn(Row& row, const QString& unit);
    std::vector<Row> rows_;
    int unitListBuilds_ = 0;
};

class WarningStockViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString content READ content NOTIFY changed FINAL)  // "skeleton", "error", "empty", "list"
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(QStringList warehouseEntries READ warehouseEntries NOTIFY changed FINAL)
    Q_PROPERTY(int warehouseIndex READ warehouseIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool allStatuses READ allStatuses NOTIFY changed FINAL)
    // The three chips: [{title, color, fill, selected}] for in stock, warning, out of stock.
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY changed FINAL)
    Q_PROPERTY(QString nameFilter READ nameFilter NOTIFY changed FINAL)
    Q_PROPERTY(bool namePending READ namePending NOTIFY changed FINAL)
    Q_PROPERTY(bool hasCounts READ hasCounts NOTIFY changed FINAL)
    Q_PROPERTY(QString inStockCount READ inStockCount NOTIFY changed FINAL)
    Q_PROPERTY(QString warningCount READ warningCount NOTIFY changed FINAL)
    Q_PROPERTY(QString outOfStockCount READ outOfStockCount NOTIFY changed FINAL)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY changed FINAL)
public:
    static constexpr int kNamePauseMs = 400;
    static inline const QString kNameKey = QStringLiteral("warning_stock_name");

    explicit WarningStockViewModel(QObject* parent = nullptr);
    explicit WarningStockViewModel(std::shared_ptr<WarningStockCubit> cubit, QObject* parent = nullptr);
    ~WarningStockViewModel() override;
    // Where a page made by QML takes its holder (default: the registry's factory); tests give
    // holders of their own.
    static void setHolderSource(std::function<std::shared_ptr<WarningStockCubit>()> source);

    QObject* rows() { return &rows_; }
    WarningStockRows& rowModel() { return rows_; }
    QString content() const;
    bool loading() const;
    QString errorMessage() const;
    QStringList warehouseEntries() const;
    int warehouseIndex() const;
    bool allStatuses() const;
    QVariantList statusChips() const;
    QString nameFilter() const;
    bool namePending() const;
    bool hasCounts() const;
    QString inStockCount() const;
    QString warningCount() const;
    QString outOfStockCount() const;
    int currentPage() const;
    int total() const;
    int pageSize() const;

    // After the first layout: the warehouses, page 1 and the counts.
    Q_INVOKABLE void start();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void pickWarehouse(int index);  // 0: all warehouses
    // "All": every status, whether or not it is already chosen.
    Q_INVOKABLE void selectAllStatuses();
    // Chip 0..2 (in stock, warning, out of stock) turned on or off; the list keeps the order of choice.
    Q_INVOKABLE void toggleStatus(int chip);
    // Every edit of the name field; the trimmed name is applied once the typing pauses.
    Q_INVOKABLE void typeName(const QString& text);
    // The clear mark: no pending name, and no name filter at once.
    Q_INVOKABLE void clearName();
    Q_INVOKABLE void requestPage(int page);
    Q_INVOKABLE void requestPageSize(int size);
    Q_INVOKABLE void chooseUnit(int row, const QString& code);

    std::shared_ptr<WarningStockCubit> cubit() const { return cubit_; }

Q_SIGNALS:
    void changed();
    // A toast to show: kind "error".
    void notify(const QString& kind, const QString& title, const QString& message);

private:
    void refresh();

    std::shared_ptr<WarningStockCubit> cubit_;
    Subscription watch_;
    WarningStockRows rows_;
    KeyedDebounce* debounce_ = nullptr;
    ReportPage::FailedReloadNotice reloads_;
};

}  // namespace pos::inventory
