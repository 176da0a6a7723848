#pragma once
// The serving screen "/servingOrder": the header (tabs, the unserved and delayed counters, clear
// all, refresh), the three tab bodies (order cards, table cards with the table sheet, product
// cards), the serve controls and printing after serving. The screen's own holder and its live
// connection on the shop's order topic are opened by start() and closed with the view model.
//
// The lists are handed to QML as plain rows already worded and coloured by the served rules;
// a row, card or sheet whose request runs shows its spinner and takes no second tap (the flag is
// kept here by id, so a list redrawn meanwhile keeps it). A result that comes after its element
// left the screen still prints its ticket and touches nothing else.
#include "common/core/state_holder.h"
#include "presentation/features/serving_order/bloc/serving_order_state.h"
#include "presentation/features/serving_order/serving_order_rows.h"
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>

class QTimer;

namespace pos {

class ServingOrderBloc;
class OrderTopicListener;
class ServingOrderEventHandler;
class UserCubit;
class PrinterDeviceBloc;
struct ServedOrderPrint;

class ServingOrderViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRoot READ isRoot WRITE setIsRoot NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // The tab on screen: 0 by order, 1 by table, 2 by item.
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed FINAL)
    // In tab order.
    Q_PROPERTY(QList<pos::KitTab> tabs READ tabs NOTIFY changed FINAL)
    // Unserved, delayed.
    Q_PROPERTY(QList<pos::KitCount> counts READ counts NOTIFY headerChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY headerChanged FINAL)
    Q_PROPERTY(bool ordersLoading READ ordersLoading NOTIFY ordersChanged FINAL)
    Q_PROPERTY(bool tablesLoading READ tablesLoading NOTIFY tablesChanged FINAL)
    Q_PROPERTY(bool itemsLoading READ itemsLoading NOTIFY itemsChanged FINAL)
    // Order cards: [{id, number, service, secondLine, time, count, note, allServed, loading,
    //   rows: [{id, name, counter, served, loading, size, options: [html], linked: [{text, options}], note}]}]
    Q_PROPERTY(QVariantList orderCards READ orderCards NOTIFY ordersChanged FINAL)
    // Table cards: [{tableId, name, time, count, anyServed, served, selected}]
    Q_PROPERTY(QVariantList tableCards READ tableCards NOTIFY tablesChanged FINAL)
    // Product cards: [{productId, name, count, anyServed, rows: [{id, number, sideLines: [text],
    //   counter, served, loading, size, options, linked, note}]}]
    Q_PROPERTY(QVariantList itemCards READ itemCards NOTIFY itemsChanged FINAL)
    // The open table sheet, its orders with one row per item.
    Q_PROPERTY(pos::ServingTableSheet sheet READ sheet NOTIFY sheetChanged FINAL)
public:
    static constexpr int kRefreshSettleMs = 500;
    using Print = std::function<void(std::vector<ServedOrderPrint>)>;

    explicit ServingOrderViewModel(QObject* parent = nullptr);
    ~ServingOrderViewModel() override;

    bool isRoot() const { return isRoot_; }
    void setIsRoot(bool v);
    QObject* toasts() const;
    void setToasts(QObject* t);
    int tabIndex() const { return int(state_.currentTab); }
    QList<KitTab> tabs() const;
    QList<KitCount> counts() const;
    bool refreshing() const { return refreshing_; }
    bool ordersLoading() const { return state_.status == ServingOrderStatus::loading; }
    bool tablesLoading() const { return state_.byTableStatus == ServingOrderStatus::loading; }
    bool itemsLoading() const { return state_.byItemStatus == ServingOrderStatus::loading; }
    QVariantList orderCards() const { return orderCards_; }
    QVariantList tableCards() const { return tableCards_; }
    QVariantList itemCards() const { return itemCards_; }
    ServingTableSheet sheet() const { return sheet_; }

    // After the first layout: opens the live connection and loads the by-orders tab (small
    // devices too: their page is the coming-soon one, but new orders still sound).
    Q_INVOKABLE void start();
    // A tab tapped ("0", "1", "2"; anything else reads as 0): loads it; the body follows once
    // the load has finished.
    Q_INVOKABLE void fetchTab(const QString& key);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void back();
    // The coming-soon page's Back: signs out without ending the shift.
    Q_INVOKABLE void logout();

    Q_INVOKABLE void serveOrderItem(const QString& itemId);
    Q_INVOKABLE void serveAllOrder(const QString& orderId);
    Q_INVOKABLE void openTable(const QString& tableId);
    // The sheet closed, however it closed.
    Q_INVOKABLE void sheetClosed();
    Q_INVOKABLE void serveTableItem(const QString& itemId);
    Q_INVOKABLE void serveAllTable();
    Q_INVOKABLE void serveItemRow(const QString& itemId);

    // For tests: the holder and the live connection of this screen.
    ServingOrderBloc* holder() const { return orders_.get(); }
    OrderTopicListener* listener() const { return listener_.get(); }
    // Printing goes through the application's printer holder unless a test sets its own.
    void setPrint(Print print) { print_ = std::move(print); }

Q_SIGNALS:
    void changed();
    void headerChanged();
    void ordersChanged();
    void tablesChanged();
    void itemsChanged();
    void sheetChanged();
    void sheetRequested();
    void sheetCloseRequested();

private:
    void onState(const ServingOrderState& s);
    void rebuildAll();
    void rebuildOrders();
    void rebuildTables();
    void rebuildItems();
    void rebuildSheet();
    QString shopId() const;
    void reloadShown();
    void showError(const QString& message) const;
    // What a serve's answer does whatever became of the screen: prints the tickets.
    Print printer() const;

    std::shared_ptr<ServingOrderBloc> orders_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<ServingOrderEventHandler> handler_;
    std::unique_ptr<OrderTopicListener> listener_;
    Subscription ordersSub_;
    QPointer<QObject> toasts_;
    QTimer* refreshSettle_;
    Print print_;
    ServingOrderState state_;
    qint64 shownUnserved_ = 0;
    QVariantList orderCards_, tableCards_, itemCards_;
    ServingTableSheet sheet_;
    QSet<QString> pendingItems_, pendingOrders_, pendingTables_;
    QString sheetTableId_;
    bool sheetOpen_ = false;
    bool isRoot_ = false;
    bool started_ = false;
    bool refreshing_ = false;
};

}  // namespace pos
