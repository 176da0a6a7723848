#pragma once
// The warehouses page ("/warehouses"): one server page of warehouses at a time, read side by side
// with every warehouse's stock figures (the page's cards are drawn as soon as the page answers;
// the pills and the summary's sums fill in when the figures come); the server search (the text lower-cased, 300 ms after the
// last keystroke, back to page 1), the page selector (desktop) and pull to refresh (small
// devices, page 1, ended once both reads have answered), the summary bar, the delete (never of a
// synced warehouse) with its question, the synchronisation and the form sheet (the list reloads
// however it closes).
//
// A page that failed shows its error with "Re-try"; the empty texts are only for lists that are
// truly empty. Stock figures that could not be read leave the cards without their pills. A load
// that answers after a newer one started is dropped. When a page above the first comes back empty
// after a delete, the page before it is loaded.
#include "common/core/latest_only.h"
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/stock_report_models.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <map>
#include <memory>
#include <vector>

namespace pos {
class KeyedDebounce;
}

namespace pos::inventory {

class WarehouseRepository;
class InvReportRepository;
class WarehouseFormViewModel;
class MasterDataCardModel;

// Every warehouse's stock figures by warehouse id, with their sums.
struct WarehouseStockIndex {
    std::map<QString, WarehouseStockValueModel> byWarehouse;
    double totalQty = 0;
    double totalValue = 0;
};

class WarehouseListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(QString query READ query NOTIFY changed FINAL)
    Q_PROPERTY(int page READ page NOTIFY changed FINAL)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY changed FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // The stock figures of the load under way have not answered yet.
    Q_PROPERTY(bool figuresLoading READ figuresLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY changed FINAL)
    // One warehouseCard row per card (WarehouseCard::row).
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    // The same cards as a model for the list.
    Q_PROPERTY(QAbstractItemModel* cardModel READ cardModel CONSTANT FINAL)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY changed FINAL)
    // inventoryFigure rows: Warehouses, Active, Stock, Value; empty while hidden; the
    // sums' values are empty while the figures are on their way.
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY changed FINAL)
    Q_PROPERTY(QObject* form READ form NOTIFY formChanged FINAL)
public:
    static constexpr int kSearchDelayMs = 300;

    explicit WarehouseListViewModel(QObject* parent = nullptr);
    WarehouseListViewModel(std::shared_ptr<WarehouseRepository> repository, std::shared_ptr<InvReportRepository> reports,
                           QObject* parent = nullptr);
    ~WarehouseListViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QString query() const { return query_; }
    int page() const { return page_; }
    int pageSize() const { return pageSize_; }
    int total() const { return int(total_); }
    bool loading() const { return loading_; }
    bool figuresLoading() const { return figuresLoading_; }
    bool refreshing() const { return refreshing_; }
    bool failed() const { return failure_.has_value(); }
    const QVariantList& cards() const;
    int cardCount() const { return int(warehouses_.size()); }
    QAbstractItemModel* cardModel() const;
    QVariantList summary() const;
    QString emptyText() const;
    QString emptyHint() const;
    QObject* form() const;
    WarehouseFormViewModel* formModel() const { return form_; }
    const std::vector<WarehouseModel>& warehouses() const { return warehouses_; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void setPage(int page);
    Q_INVOKABLE void setPageSize(int size);
    // Pull to refresh: page 1; `refreshing` until both reads have answered.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void sync();
    // The form for the card at `index`, or a new warehouse (-1).
    Q_INVOKABLE void openForm(int index);
    Q_INVOKABLE void formClosed();

    bool searchPending() const;
    void flushSearch();
    // The delete itself, after the question (the synced ones refused first).
    QCoro::Task<bool> deleteWarehouse(QString id);
    QCoro::Task<bool> runSync();

    // The sums over every warehouse's figures.
    double totalStockQty() const;
    double totalStockValue() const;

Q_SIGNALS:
    void changed();
    void toastsChanged();
    void searchTextChanged();
    void formChanged();

private:
    struct PageAnswer;  // the page read's outcome
    void applyPage(PageAnswer answer, quint64 ticket);
    void applyFigures(std::optional<WarehouseStockIndex> figures, quint64 ticket);
    void emitChanged();

    std::shared_ptr<WarehouseRepository> repository_;
    std::shared_ptr<InvReportRepository> reports_;
    QPointer<WarehouseFormViewModel> form_;
    QPointer<QObject> toasts_;
    KeyedDebounce* debounce_ = nullptr;
    QString searchText_;
    QString query_;
    int page_ = 1;
    int pageSize_ = 10;
    qint64 total_ = 0;
    bool loading_ = false;
    bool figuresLoading_ = false;
    bool refreshing_ = false;
    bool afterDelete_ = false;
    LatestOnly ticket_;
    std::optional<QString> failure_;
    std::vector<WarehouseModel> warehouses_;
    WarehouseStockIndex stock_;
    mutable std::optional<QVariantList> cards_;  // made at the first read after each change
    MasterDataCardModel* cardModel_ = nullptr;
};

}  // namespace pos::inventory
