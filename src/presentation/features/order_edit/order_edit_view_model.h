#pragma once
// The order being edited as its two views show it: the desktop panel beside the selling home and
// the small-device screen "/editOrder". The service kind with its table or ticket, the loaded
// lines (active and removed) with their actions, the added lines, the totals and the bottom bar;
// the saving flow with its ticket, table and customer checks, the recall of a completed order,
// the void ticket, and leaving with unsaved changes. QML lays these out; every decision is here.
//
// Holders come from the registry: the edited order (OrderBloc), the carts (CartBloc, whose edit
// cart holds the added lines), the signed-in user and shop (UserCubit), the tables
// (TableRepository) and the printer holder for the void ticket.
#include "common/core/date_time.h"
#include "common/core/state_holder.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/billable_metadata.h"
#include "data/models/order/order_item.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class CartBloc;
class OrderBloc;
class PrinterDeviceBloc;
class TableRepository;
class UserCubit;
struct OrderState;
struct UserInfo;

namespace OrderEditRules {
// The loaded lines still on the order, and those with a quantity marked for removal (a line
// partly removed is in both).
std::vector<OrderItem> activeLines(const OrderState& s);
std::vector<OrderItem> removedLines(const OrderState& s);
// What saving needs first.
enum class SaveNeed { ticket, table, customer, nothing };
SaveNeed saveNeed(const OrderState& s, bool shopNeedsTicket);
// The number of items the edit comes to (remaining loaded quantities and added quantities).
qint64 quantity(const OrderState& s);
// The collapsed small-device list: the first active line, else the first removed one; nothing
// added. Counts shown of each section.
struct Shown {
    int active = 0;
    int removed = 0;
    int added = 0;
};
Shown shown(int active, int removed, int added, bool showAll);
// Whether the edit differs from the order as it was loaded: something the cashier would lose by
// leaving.
bool hasUnsavedChanges(const OrderState& s);
// A removal may go ahead without asking a manager.
bool removalApproved(const OrderState& s, const std::optional<UserInfo>& user);
// The times a time-billed line takes when one of its two times is changed: the start given, else
// the line's own, else the order's creation minute (now when it has none); the end given, else
// the line's own (a running line has none). Nothing when neither time is given.
struct BillableTimes {
    DateTime start;
    std::optional<DateTime> end;
    bool operator==(const BillableTimes&) const = default;
};
std::optional<BillableTimes> editedTimes(const std::optional<DateTime>& orderCreatedAt, const DateTime& now,
                                         const std::optional<BillableProductMetadata>& current,
                                         const std::optional<DateTime>& start, const std::optional<DateTime>& end);
// What the start field shows while the line has no start of its own.
DateTime defaultTime(const std::optional<DateTime>& orderCreatedAt, const DateTime& now);
}  // namespace OrderEditRules

class OrderEditViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // True for the small-device screen "/editOrder" (not the panel beside the home).
    Q_PROPERTY(bool screen READ screen WRITE setScreen NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool fromPayment READ fromPayment WRITE setFromPayment NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool completed READ completed NOTIFY orderChanged FINAL)
    // The service kinds {key: "dineIn"/"toGo", title, selected, disabled}.
    Q_PROPERTY(QVariantList types READ types NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool isToGo READ isToGo NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString tableText READ tableText NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString ticketText READ ticketText NOTIFY orderChanged FINAL)
    // The ticket number as the ticket sheet starts with it (empty without one).
    Q_PROPERTY(QString ticketValue READ ticketValue NOTIFY orderChanged FINAL)
    // Loaded lines {id, name, details, note, seatText, quantityText, amountText, removed,
    // reason, billable, canDuplicate, timeText, timeEditable, startText, endText, startValue,
    // endValue (local date-times; endValue undefined while the time runs)}; added lines {uuid, name, details, note,
    // quantityText, amountText, billable}.
    Q_PROPERTY(QVariantList activeLines READ activeLines NOTIFY orderChanged FINAL)
    Q_PROPERTY(QVariantList removedLines READ removedLines NOTIFY orderChanged FINAL)
    Q_PROPERTY(QVariantList addedLines READ addedLines NOTIFY orderChanged FINAL)
    Q_PROPERTY(QVariantList addedNewestFirst READ addedNewestFirst NOTIFY orderChanged FINAL)
    // The small-device list as shown (collapsed until "More").
    Q_PROPERTY(QVariantList shownActive READ shownActive NOTIFY orderChanged FINAL)
    Q_PROPERTY(QVariantList shownRemoved READ shownRemoved NOTIFY orderChanged FINAL)
    Q_PROPERTY(QVariantList shownAdded READ shownAdded NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool showAll READ showAll NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool hasToggle READ hasToggle NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString itemCountText READ itemCountText NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString subTotalText READ subTotalText NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString extraFeeText READ extraFeeText NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString discountText READ discountText NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString taxText READ taxText NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY orderChanged FINAL)
    // The same figures in cents, for the shared summary bar.
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY orderChanged FINAL)
    Q_PROPERTY(int itemQuantity READ itemQuantity NOTIFY orderChanged FINAL)
    Q_PROPERTY(double extraFeeAmount READ extraFeeAmount NOTIFY orderChanged FINAL)
    Q_PROPERTY(double discountAmount READ discountAmount NOTIFY orderChanged FINAL)
    // The bottom bar: "Payment" / "Save change", or for a completed order "Edit" / "Cancel".
    Q_PROPERTY(QString mainLabel READ mainLabel NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool mainEnabled READ mainEnabled NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString secondLabel READ secondLabel NOTIFY orderChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString customerName READ customerName NOTIFY orderChanged FINAL)
    Q_PROPERTY(QString orderNote READ orderNote NOTIFY orderChanged FINAL)
    // The table sheet: the shop's tables {id, name, pax, selected} and its load state.
    Q_PROPERTY(QVariantList tables READ tables NOTIFY tablesChanged FINAL)
    // The order's table, as the table chooser marks it.
    Q_PROPERTY(QString tableId READ tableId NOTIFY orderChanged FINAL)

    Q_PROPERTY(bool tablesLoading READ tablesLoading NOTIFY tablesChanged FINAL)
public:
    explicit OrderEditViewModel(QObject* parent = nullptr);
    OrderEditViewModel(std::shared_ptr<OrderBloc> order, std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user,
                       std::shared_ptr<TableRepository> tables, std::shared_ptr<PrinterDeviceBloc> printer,
                       QObject* parent = nullptr);
    ~OrderEditViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool screen() const { return screen_; }
    void setScreen(bool on);
    bool fromPayment() const { return fromPayment_; }
    void setFromPayment(bool on);
    bool hasOrder() const;
    bool completed() const;
    QVariantList types() const;
    bool isToGo() const;
    QString tableText() const;
    QString ticketText() const;
    QString ticketValue() const;
    QVariantList activeLines() const;
    QVariantList removedLines() const;
    QVariantList addedLines() const;
    QVariantList addedNewestFirst() const;
    QVariantList shownActive() const;
    QVariantList shownRemoved() const;
    QVariantList shownAdded() const;
    bool showAll() const { return showAll_; }
    bool hasToggle() const;
    QString itemCountText() const;
    QString subTotalText() const;
    QString extraFeeText() const;
    QString discountText() const;
    QString taxText() const;
    QString totalText() const;
    double totalAmount() const;
    int itemQuantity() const;
    double extraFeeAmount() const;
    double discountAmount() const;
    QString mainLabel() const;
    bool mainEnabled() const;
    QString secondLabel() const;
    bool busy() const { return busy_; }
    QString customerName() const;
    QString orderNote() const;
    QVariantList tables() const { return tables_; }
    bool tablesLoading() const { return tablesLoading_; }
    QString tableId() const;

    // Header.
    Q_INVOKABLE void setType(const QString& key);
    Q_INVOKABLE void chooseTable();
    Q_INVOKABLE void pickTable(const QString& id);
    Q_INVOKABLE void chooseTicket();
    // The ticket sheet's Confirm: a free number closes it (and resumes an interrupted save); a
    // taken one says so and keeps it open.
    Q_INVOKABLE void confirmTicket(const QString& text);
    // The customer sheet's Confirm: the customer goes on the edit and the save goes on.
    Q_INVOKABLE void enterCustomer(const QString& name, const QString& phoneText);
    // Lines.
    Q_INVOKABLE void voidLine(const QString& id);
    Q_INVOKABLE void undoLine(const QString& id);
    Q_INVOKABLE void duplicateLine(const QString& id);
    Q_INVOKABLE void increaseAdded(const QString& uuid);
    Q_INVOKABLE void decreaseAdded(const QString& uuid);
    Q_INVOKABLE void removeAdded(const QString& uuid);
    Q_INVOKABLE void toggleShowAll();
    // A time field of a time-billed line picked a new local date and time (end: the end field).
    Q_INVOKABLE void changeLineTime(const QString& id, bool end, const QDateTime& picked);
    // Bottom bar and leaving.
    Q_INVOKABLE void mainAction();
    Q_INVOKABLE void secondAction();
    Q_INVOKABLE void handleVoid(bool toPayment);
    // Desktop "Cancel", and the small-device back: asks first when something would be lost.
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void toastsChanged();
    void orderChanged();
    void tablesChanged();
    // QML opens or closes a sheet.
    void openTicketSheet();
    void closeTicketSheet();
    void openTableSheet();
    void closeTableSheet();
    void openCustomerSheet();
    void openRemoveSheet(const QString& lineId);
    // The small-device screen closes (a save or recall went through, or the cashier left).
    void closeScreen(bool saved);

private:
    void onOrder(const OrderState& s);
    void onVoid(bool toPayment);
    void onRecall();
    void afterSaved(bool toPayment);
    void printVoidTicket();
    void dropEdit();
    void finishScreen(bool saved);
    void loadTables();
    void showError(const QString& message, bool titled = true) const;
    void showSuccess(const QString& message) const;
    void showInfo(const QString& message) const;
    bool shopNeedsTicket() const;
    QVariantList lineRows(const std::vector<OrderItem>& lines, bool removed, int limit) const;
    QVariantList addedRows(bool newestFirst, int limit) const;

    std::shared_ptr<OrderBloc> order_;
    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<TableRepository> tableRepo_;
    std::shared_ptr<PrinterDeviceBloc> printer_;
    QPointer<QObject> toasts_;
    Subscription orderSub_;
    Subscription cartSub_;
    Subscription userSub_;
    bool screen_ = false;
    bool fromPayment_ = false;
    bool showAll_ = false;
    bool busy_ = false;
    bool closing_ = false;
    // The save interrupted by the ticket or customer sheet, with its toPayment.
    std::optional<bool> ticketForSave_;
    std::optional<bool> customerForSave_;
    QVariantList tables_;
    std::vector<TableInfo> tableRecords_;
    bool tablesLoading_ = false;
};

}  // namespace pos
