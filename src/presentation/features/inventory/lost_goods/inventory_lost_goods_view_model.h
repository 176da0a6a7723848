#pragma once
// The lost-goods list ("/lostGoods"): its rows, the name search (after a 500 ms pause) and the
// warehouse filter, pull-down refresh and pull-up paging. The page makes its own LostGoodsCubit
// and closes it when it goes; the transaction, create and balance sheets share it.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {
class KeyedDebounce;
class PullRefreshController;
}  // namespace pos

namespace pos::inventory {

class LostGoodsCubit;
class LostReportRowModel;

class InventoryLostGoodsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/widgets/pull_refresh/pull_refresh_controller.h")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed FINAL)
    Q_PROPERTY(pos::PullRefreshController* refresher READ refresher CONSTANT FINAL)
    // The page's holder, for its sheets.
    Q_PROPERTY(QObject* cubit READ cubitObject CONSTANT FINAL)
    // {title, value} of every warehouse, deleted ones included.
    Q_PROPERTY(QVariantList warehouseOptions READ warehouseOptions NOTIFY warehousesChanged FINAL)
    // The warehouse the list is filtered by ("" for all).
    Q_PROPERTY(QString selectedWarehouseId READ selectedWarehouseId NOTIFY changed FINAL)
    // A first page failed with no report on show: the error view stands in for the list until a
    // first page loads.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed FINAL)
    // The first page is being asked for again.
    Q_PROPERTY(bool reloading READ reloading NOTIFY changed FINAL)
public:
    static constexpr int kSearchPauseMs = 500;
    static inline const QString kSearchKey = QStringLiteral("search_lost_report");

    explicit InventoryLostGoodsViewModel(QObject* parent = nullptr);
    // Tests give the holder.
    explicit InventoryLostGoodsViewModel(std::shared_ptr<LostGoodsCubit> cubit, QObject* parent = nullptr);
    ~InventoryLostGoodsViewModel() override;
    // Where a page made by QML takes its holder (default: the registry's factory).
    static void setHolderSource(std::function<std::shared_ptr<LostGoodsCubit>()> source);

    QAbstractItemModel* rows() const;
    int rowCount() const;
    PullRefreshController* refresher() const { return refresher_; }
    QObject* cubitObject() const;
    LostGoodsCubit* cubit() const { return cubit_.get(); }
    QVariantList warehouseOptions() const { return warehouseOptions_; }
    QString selectedWarehouseId() const;
    bool loadFailed() const { return loadFailed_; }
    bool reloading() const;

    // The first frame: the warehouses and page 1.
    Q_INVOKABLE void start();
    Q_INVOKABLE void search(const QString& text);
    // The warehouse as the picker gives it; nothing chosen (a cleared picker) means every one.
    Q_INVOKABLE void chooseWarehouse(const QVariant& chosenId);
    Q_INVOKABLE void pullDown();
    Q_INVOKABLE void pullUp();
    // Whether that report's balance sheet may open (its warehouse not deleted).
    Q_INVOKABLE bool canBalance(const QString& id) const;

Q_SIGNALS:
    void changed();
    void warehousesChanged();

private:
    void showState();
    // What the answer of a first page does: `completes` marks a pull as completed on success.
    std::function<void(std::optional<QString>)> firstPageDone(bool completes);

    std::shared_ptr<LostGoodsCubit> cubit_;
    LostReportRowModel* rows_ = nullptr;
    PullRefreshController* refresher_ = nullptr;
    KeyedDebounce* debounce_ = nullptr;
    QVariantList warehouseOptions_;
    Subscription subscription_;
    int shownPage_ = 1;
    bool loadFailed_ = false;
};

}  // namespace pos::inventory
