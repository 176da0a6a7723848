#pragma once
// The ingredient stock report screen's view model: it makes the page's IngredientStockCubit
// from the registry, closes it with the page, and hands QML the filter entries, the summary, the
// range text and the rows as a list model. Each row's unit choices are built once when its page
// arrives; a unit choice redraws that row only.
#include "common/core/state_holder.h"
#include "data/models/inventory/stock_report_models.h"
#include "presentation/features/inventory/screens/reports/report_page_parts.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QCoroTask>
#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace pos::inventory {

class IngredientStockCubit;

// The rows of one page, with what each card shows in its effective unit.
class IngredientStockRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        numberRole = Qt::UserRole + 1,
        nameRole,
        idTextRole,
        hasIdRole,
        unitChoicesRole,  // [{code, label}] in the back end's order
        unitIndexRole,    // the effective unit's place in the choices (-1: none)
        stockRole,
        beginRole,
        importRole,
        exportRole,
        lostRole,
        beginAmountRole,
        importAmountRole,
        exportAmountRole,
        lostAmountRole,
        endAmountRole,
        endPositiveRole,
        netTextRole,
        netPositiveRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new page (reset) or the same page with other units (only the rows whose unit changed).
    void show(const std::vector<IngredientStockModel>& rows, int firstNumber, const QMap<QString, QString>& units);
    // How many times the unit lists were built (one per row of each new page).
    int unitListBuilds() const { return unitListBuilds_; }

private:
    struct Row {
        IngredientStockModel model;
        int number = 0;
        QVariantList unitChoices;
        QString unit;
        int unitIndex = -1;
    };
    std::vector<Row> rows_;
    int unitListBuilds_ = 0;
};

class IngredientStockViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString content READ content NOTIFY changed FINAL)  // "skeleton", "error", "empty", "list"
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY changed FINAL)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed FINAL)
    Q_PROPERTY(QStringList warehouseEntries READ warehouseEntries NOTIFY changed FINAL)
    Q_PROPERTY(int warehouseIndex READ warehouseIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList ingredientEntries READ ingredientEntries NOTIFY changed FINAL)
    Q_PROPERTY(int ingredientIndex READ ingredientIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList typeEntries READ typeEntries NOTIFY changed FINAL)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool showSummary READ showSummary NOTIFY changed FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    Q_PROPERTY(QString finalAmountText READ finalAmountText NOTIFY changed FINAL)
    Q_PROPERTY(bool finalAmountPositive READ finalAmountPositive NOTIFY changed FINAL)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY changed FINAL)
public:
    explicit IngredientStockViewModel(QObject* parent = nullptr);
    explicit IngredientStockViewModel(std::shared_ptr<IngredientStockCubit> cubit, QObject* parent = nullptr);
    ~IngredientStockViewModel() override;
    // Where a page made by QML takes its holder (default: the registry's factory); tests give
    // holders of their own.
    static void setHolderSource(std::function<std::shared_ptr<IngredientStockCubit>()> source);

    QObject* rows() { return &rows_; }
    IngredientStockRows& rowModel() { return rows_; }
    QString content() const;
    bool loading() const;
    QString errorMessage() const;
    bool hasRange() const;
    QString rangeText() const;
    QStringList warehouseEntries() const;
    int warehouseIndex() const;
    QStringList ingredientEntries() const;
    int ingredientIndex() const;
    QStringList typeEntries() const;
    int typeIndex() const;
    bool showSummary() const;
    QString totalText() const;
    QString finalAmountText() const;
    bool finalAmountPositive() const;
    int currentPage() const;
    int total() const;
    int pageSize() const;

    // After the first layout: the opening range, the lists and page 1.
    Q_INVOKABLE void start();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void pickWarehouse(int index);   // 0: all warehouses
    Q_INVOKABLE void pickIngredient(int index);  // 0: all ingredients
    Q_INVOKABLE void pickType(int index);        // 0: all types
    Q_INVOKABLE void requestPage(int page);
    Q_INVOKABLE void requestPageSize(int size);
    Q_INVOKABLE void chooseUnit(int row, const QString& code);
    // The picker's initial days ("yyyy-MM-dd" twice): the state's range, else the last 7 days.
    Q_INVOKABLE QStringList pickerInitialRange() const;
    Q_INVOKABLE QDate pickerLastDate() const;
    // The picker's days ("yyyy-MM-dd"); anything but two days changes nothing.
    Q_INVOKABLE void applyPickedRange(const QStringList& days);
    // The confirmation, the rebuild and its toast.
    Q_INVOKABLE void recreate(int row);

    std::shared_ptr<IngredientStockCubit> cubit() const { return cubit_; }
    // The rebuild of a row after its confirmation (awaited by tests).
    QCoro::Task<> recreateRow(int row);

Q_SIGNALS:
    void changed();
    // A toast to show: kind "success" or "error".
    void notify(const QString& kind, const QString& title, const QString& message);

private:
    void refresh();

    std::shared_ptr<IngredientStockCubit> cubit_;
    Subscription watch_;
    IngredientStockRows rows_;
    ReportPage::FailedReloadNotice reloads_;
};

}  // namespace pos::inventory
