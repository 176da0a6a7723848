#pragma once
// The table-order screen "/tableOrder" (tablets and small devices alike): one table, its order
// numbers, the selected order's detail and lines, and every action on the table and the order:
// print all, add a new order, solve a help request, clear the table, edit, print the provisional
// bill (in the Ombrix brand through the receipt choice: printed, by e-mail or by text message),
// pay, cancel with the manager check and a reason, move the order or merge another table
// (through the table chooser and one confirmation), merge another order of the table (the
// merge-order layer shows the candidates), split the order.
//
// A manager approval belongs to the one cancel it was asked for: nothing is kept for later
// cancels. Print, pay, cancel, merge and move drop a second tap while their request runs.
//
// The screen closes itself through the root navigator with a bool: the back action, a clear, a
// tablet cancel and the return from payment on the tablet; the table screen reloads on true.
#include "common/core/state_holder.h"
#include "presentation/features/table_order/table_order_rows.h"
#include "presentation/features/table_order/table_order_state.h"
#include "presentation/widgets/receipt/receipt_choice_view_model.h"
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace pos {

class TableOrderCubit;
class UserCubit;
class TableCubit;
class CartBloc;
class OrderBloc;
class PrinterDeviceBloc;

class TableOrderScreenViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant table READ table WRITE setTable NOTIFY changed FINAL)
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // "loading", "failure" or "success".
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(bool orderLoading READ orderLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY changed FINAL)
    Q_PROPERTY(QString tableName READ tableName NOTIFY changed FINAL)
    Q_PROPERTY(bool needsHelp READ needsHelp NOTIFY changed FINAL)
    // [{id, label, selected}] in the back end's order.
    Q_PROPERTY(QVariantList orders READ orders NOTIFY changed FINAL)
    // The same orders as the small screen's tab row (key the id, title the number), and the
    // selected one's id (empty for none).
    Q_PROPERTY(QList<pos::KitTab> orderTabs READ orderTabs NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedOrderId READ selectedOrderId NOTIFY changed FINAL)
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed FINAL)
    Q_PROPERTY(bool pillPaid READ pillPaid NOTIFY changed FINAL)
    Q_PROPERTY(bool toGo READ toGo NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed FINAL)
    Q_PROPERTY(QString itemCountText READ itemCountText NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    Q_PROPERTY(bool showPrintAll READ showPrintAll NOTIFY changed FINAL)
    Q_PROPERTY(bool showAddNew READ showAddNew NOTIFY changed FINAL)
    Q_PROPERTY(bool canClearTable READ canClearTable NOTIFY changed FINAL)
    Q_PROPERTY(QString printText READ printText NOTIFY changed FINAL)
    Q_PROPERTY(int printed READ printed NOTIFY changed FINAL)
    Q_PROPERTY(bool canPrint READ canPrint NOTIFY changed FINAL)
    // How the provisional bill goes to the customer (Ombrix), and whether its wait notice shows.
    Q_PROPERTY(pos::ReceiptChoiceViewModel* receipt READ receipt CONSTANT FINAL)
    Q_PROPERTY(bool receiptWaiting READ receiptWaiting NOTIFY receiptWaitingChanged FINAL)
    Q_PROPERTY(bool canPay READ canPay NOTIFY changed FINAL)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(bool canMoveOrder READ canMoveOrder NOTIFY changed FINAL)
    Q_PROPERTY(bool canMergeOrder READ canMergeOrder NOTIFY changed FINAL)
    Q_PROPERTY(bool canSplitOrder READ canSplitOrder NOTIFY changed FINAL)
    // The summary as texts (table_order_rows.h).
    Q_PROPERTY(pos::TableOrderSummary summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QString currentTableId READ currentTableId NOTIFY changed FINAL)
    // The merge-order layer: its title, and the candidates [{id, numberText, totalText, lines: [{name, amountText, qtyText}]}].
    Q_PROPERTY(QString mergeTitle READ mergeTitle NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList candidates READ candidates NOTIFY changed FINAL)
public:
    explicit TableOrderScreenViewModel(QObject* parent = nullptr);
    ~TableOrderScreenViewModel() override;

    // For tests: the holders handed in, the registry's for the rest.
    void attach(std::shared_ptr<TableOrderCubit> cubit);
    TableOrderCubit* cubit() const { return cubit_.get(); }

    QVariant table() const { return tableArg_; }
    void setTable(const QVariant& table);
    bool smallDevice() const { return small_; }
    void setSmallDevice(bool small);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);

    QString status() const;
    bool orderLoading() const;
    bool hasOrder() const;
    QString tableName() const;
    bool needsHelp() const;
    QVariantList orders() const;
    QList<KitTab> orderTabs() const;
    QString selectedOrderId() const;
    QString pillText() const;
    bool pillPaid() const;
    bool toGo() const;
    QVariantList infoRows() const;
    QVariantList lines() const;
    QString itemCountText() const;
    QString note() const;
    bool showPrintAll() const;
    bool showAddNew() const;
    bool canClearTable() const;
    QString printText() const;
    int printed() const;
    bool canPrint() const;
    bool canPay() const;
    bool canCancel() const;
    bool canEdit() const;
    bool canMoveOrder() const;
    bool canMergeOrder() const;
    bool canSplitOrder() const;
    TableOrderSummary summary() const;
    QString currentTableId() const;
    QString mergeTitle() const;
    QVariantList candidates() const;

    // After the first frame: the route's table, then its orders.
    Q_INVOKABLE void start();
    Q_INVOKABLE void selectOrder(const QString& orderId);
    // The value the screen closes with on its back action.
    Q_INVOKABLE bool backValue() const;
    Q_INVOKABLE void back();
    Q_INVOKABLE void solve();
    Q_INVOKABLE void clearTable();
    Q_INVOKABLE void printAll();
    Q_INVOKABLE void addNew();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void printBill();
    Q_INVOKABLE void pay();
    Q_INVOKABLE void cancel();
    // The reason sheet's confirm: false (with a toast) for an empty reason; the sheet stays.
    Q_INVOKABLE bool submitReason(const QString& reason);
    // "merge" or "move": opens the table chooser.
    Q_INVOKABLE void chooseTable(const QString& mode);
    Q_INVOKABLE void tableChosen(const QString& tableId);
    // The confirmation of a move or a table merge closed: by Confirm (runs it) or not.
    Q_INVOKABLE void confirmClosed(bool confirmed);
    Q_INVOKABLE void openMergeOrder();
    Q_INVOKABLE void selectCandidate(const QString& orderId);
    Q_INVOKABLE void mergeConfirmClosed(bool confirmed);
    Q_INVOKABLE void splitOrder();

    // Is a request of this kind running ("print", "pay", "cancel", "merge", "move", "mergeOrder").
    bool busy(const QString& kind) const { return busy_.contains(kind); }

    ReceiptChoiceViewModel* receipt() const { return receipt_.get(); }
    bool receiptWaiting() const { return receiptWaiting_; }

Q_SIGNALS:
    void changed();
    void receiptWaitingChanged();
    void openReasonSheet();
    void closeReasonSheet();
    void openChooseTable(const QString& disableId);
    void closeChooseTable();
    void openConfirmAction(const QString& title, const QString& highlight, const QString& icon, const QString& description);
    void openMergeScreen();
    void closeMergeScreen();
    void openMergeConfirm(const QString& highlight, const QString& applyTitle, const QString& notApplyTitle);
    // Small devices: the bottom actions' sheet closes (after a cancel, a payment, a move).
    void closeActionSheet();

private:
    void runClearTable();
    const TableOrderState* state() const;
    const Order* selected() const;
    void showError(const QString& message) const;
    void showSuccess(const QString& message) const;
    void showInfo(const QString& message) const;
    void close(bool value);
    // Prints the selected order's provisional bill; `withWait` shows the wait notice meanwhile.
    // `done` gets the outcome (nothing on success, else the printer's code).
    void runPrint(bool withWait = false, std::function<void(std::optional<QString>)> done = {});
    void offerReceipt();
    void deliverReceipt(const QString& orderId, DisplayReceiptType type, const QString& value);
    void setReceiptWaiting(bool on);
    void runCancel(std::optional<QString> approvedById, QString reason);
    void runTableAction();
    void runMergeOrder();
    std::optional<TableInfo> findTable(const QString& id) const;
    bool begin(const QString& kind);
    void end(const QString& kind);

    std::shared_ptr<TableOrderCubit> cubit_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<TableCubit> tables_;
    std::shared_ptr<CartBloc> cart_;
    std::shared_ptr<OrderBloc> orderEditor_;
    std::shared_ptr<PrinterDeviceBloc> printer_;
    Subscription sub_;
    QVariant tableArg_;
    std::optional<TableInfo> routeTable_;
    QPointer<QObject> toasts_;
    bool small_ = false;
    bool started_ = false;
    bool changedFlag_ = false;  // small devices: orders may have changed while open
    QString chooseMode_;
    std::optional<TableInfo> chosenTable_;
    QString candidateId_;
    // The approval of the cancel in progress (taken with that cancel, dropped with it).
    std::optional<QString> pendingApprover_;
    QStringList busy_;
    std::unique_ptr<ReceiptChoiceViewModel> receipt_ = std::make_unique<ReceiptChoiceViewModel>();
    bool receiptWaiting_ = false;
};

}  // namespace pos
