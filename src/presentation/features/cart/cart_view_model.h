#pragma once
// The active cart as the two cart views show it: the desktop panel beside the selling home and
// the small-device cart screen ("/cart"). Tabs of the open carts, the service kind with its
// table or ticket, the typed customer fields, the seat row, the lines, the totals and the
// bottom bar with the place-order checks; and what follows a placing (message, payment, closing
// the placed cart). QML lays these out; every decision is here.
//
// Holders come from the registry: the carts (CartBloc), the signed-in user and shop (UserCubit),
// the tables (TableRepository) and a customer list holder made for this view.
#include "common/core/state_holder.h"
#include "data/models/history/table/tables.h"
#include "presentation/common/cart/cart_type_row.h"
#include "presentation/common/cart/placement_lookup.h"
#include "presentation/common/catalog/customer_list_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class CartBloc;
class UserCubit;
class TableRepository;
struct CartState;
struct ShopSetting;
struct Product;

namespace CartViewRules {
// Why placing the active cart is refused before anything is asked of the back end: an empty
// text when it may go ahead. An empty cart is refused without a message (its button is off).
enum class PlaceRefusal { none, empty, discountPending, placedAlready, placing };
PlaceRefusal placeRefusal(const CartState& s, bool discountPending, bool placing);
// What placing needs first: nothing, a ticket number, or a table.
enum class PlaceNeed { nothing, ticket, table };
PlaceNeed placeNeed(const CartState& s, bool shopNeedsTicket);
// The message shown for a failed placing: the cart error's message for a known code, else the
// code itself, else the generic network message.
QString failureMessage(const QString& code);
// Whether a placed order opens the payment at once.
bool opensPayment(const CartState& s, bool payNow, const QString& orderId);
// The guest count a chosen table gives when the shop does not ask for it.
qint64 guestsOf(const TableInfo& table);
// The ticket number a typed text gives (0 when it is not a whole number).
qint64 ticketOf(const QString& text);
}  // namespace CartViewRules

// One desktop tab of an open cart (a typed QML value, see common/core/gadget_rows.h).
struct CartTabRow {
    Q_GADGET
    QML_VALUE_TYPE(cartTabRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(bool active MEMBER active FINAL)
    Q_PROPERTY(bool removable MEMBER removable FINAL)
    Q_PROPERTY(bool hasLines MEMBER hasLines FINAL)
public:
    QString id{};
    QString label{};
    bool active = false;
    bool removable = false;
    bool hasLines = false;
};

class CartViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The small-device cart screen opened to add items to a table: dine-in only, table fixed.
    Q_PROPERTY(bool tableOrder READ tableOrder WRITE setTableOrder NOTIFY cartChanged FINAL)
    // True for the small-device screen "/cart" (not the panel beside the home).
    Q_PROPERTY(bool screen READ screen WRITE setScreen NOTIFY cartChanged FINAL)
    // Desktop tabs of the open carts (CartTabRow values).
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY cartChanged FINAL)
    // The service kinds the shop allows (CartTypeRow values).
    Q_PROPERTY(QVariantList types READ types NOTIFY cartChanged FINAL)
    Q_PROPERTY(bool isToGo READ isToGo NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString tableText READ tableText NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString ticketText READ ticketText NOTIFY cartChanged FINAL)
    // The ticket number as the ticket sheet starts with it (empty without one).
    Q_PROPERTY(QString ticketValue READ ticketValue NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString guestsText READ guestsText NOTIFY cartChanged FINAL)
    // The typed customer fields: what the fields show after the cart's customer changed.
    Q_PROPERTY(QString fieldName READ fieldName NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString fieldPhone READ fieldPhone NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(bool hasSeat READ hasSeat NOTIFY cartChanged FINAL)
    Q_PROPERTY(int seat READ seat NOTIFY cartChanged FINAL)
    // Lines (CartLineRow values, cart_lines.h): in the cart's order, newest first (desktop), and
    // as the small-device list shows them (the first line only until "More").
    Q_PROPERTY(QVariantList lines READ lines NOTIFY cartChanged FINAL)
    Q_PROPERTY(QVariantList linesNewestFirst READ linesNewestFirst NOTIFY cartChanged FINAL)
    Q_PROPERTY(QVariantList shownLines READ shownLines NOTIFY cartChanged FINAL)
    Q_PROPERTY(bool showAll READ showAll NOTIFY cartChanged FINAL)
    Q_PROPERTY(bool hasToggle READ hasToggle NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString itemCountText READ itemCountText NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString subTotalText READ subTotalText NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString extraFeeText READ extraFeeText NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString discountText READ discountText NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString taxText READ taxText NOTIFY cartChanged FINAL)
    // The tax row's label: a tax held in the prices is named as included, not to be added again.
    Q_PROPERTY(QString taxLabel READ taxLabel NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY cartChanged FINAL)
    // The figures the shared summary panels format themselves (cents; the sum of the quantities).
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY cartChanged FINAL)
    Q_PROPERTY(int itemQuantity READ itemQuantity NOTIFY cartChanged FINAL)
    Q_PROPERTY(double extraFeeAmount READ extraFeeAmount NOTIFY cartChanged FINAL)
    Q_PROPERTY(double discountAmount READ discountAmount NOTIFY cartChanged FINAL)
    // The active cart's table (empty without one): the chooser marks it as selected.
    Q_PROPERTY(QString tableId READ tableId NOTIFY cartChanged FINAL)
    // The signed-in user's rights over the lines: the desktop edit-price mark is dim without
    // the discount right; the billed time of a time-billed line is greyed without its right.
    Q_PROPERTY(bool canDiscount READ canDiscount NOTIFY cartChanged FINAL)
    Q_PROPERTY(bool canEditTime READ canEditTime NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString placeLabel READ placeLabel NOTIFY cartChanged FINAL)
    Q_PROPERTY(bool canPlace READ canPlace NOTIFY cartChanged FINAL)
    Q_PROPERTY(bool placing READ placing NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString customerText READ customerText NOTIFY cartChanged FINAL)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString customerId READ customerId NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString note READ note NOTIFY cartChanged FINAL)
    // The table sheet: the shop's tables {id, name, pax, selected} and its load state.
    Q_PROPERTY(QVariantList tables READ tables NOTIFY tablesChanged FINAL)
    Q_PROPERTY(bool tablesLoading READ tablesLoading NOTIFY tablesChanged FINAL)
    Q_PROPERTY(pos::CustomerListViewModel* customers READ customers CONSTANT FINAL)
public:
    explicit CartViewModel(QObject* parent = nullptr);
    CartViewModel(std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user, std::shared_ptr<TableRepository> tables,
                  CustomerListViewModel* customers, QObject* parent = nullptr);
    ~CartViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool tableOrder() const { return tableOrder_; }
    void setTableOrder(bool on);
    bool screen() const { return screen_; }
    void setScreen(bool on);
    QVariantList tabs() const;
    QVariantList types() const;
    bool isToGo() const;
    QString tableText() const;
    QString ticketText() const;
    QString ticketValue() const;
    QString guestsText() const;
    QString fieldName() const { return fieldName_; }
    QString fieldPhone() const { return fieldPhone_; }
    bool hasSeat() const;
    int seat() const;
    QVariantList lines() const;
    QVariantList linesNewestFirst() const;
    QVariantList shownLines() const;
    bool showAll() const { return showAll_; }
    bool hasToggle() const;
    QString itemCountText() const;
    QString subTotalText() const;
    QString extraFeeText() const;
    QString discountText() const;
    QString taxText() const;
    QString taxLabel() const;
    QString totalText() const;
    double totalAmount() const;
    int itemQuantity() const;
    double extraFeeAmount() const;
    double discountAmount() const;
    QString tableId() const;
    bool canDiscount() const;
    bool canEditTime() const;
    QString placeLabel() const;
    bool canPlace() const;
    bool placing() const { return placing_; }
    QString customerText() const;
    bool hasCustomer() const;
    QString customerId() const;
    QString note() const;
    QVariantList tables() const { return tables_; }
    bool tablesLoading() const { return tablesLoading_; }
    CustomerListViewModel* customers() const { return customers_; }

    // Tabs.
    Q_INVOKABLE void addCart();
    Q_INVOKABLE void switchCart(const QString& id);
    // Asks first when the cart holds lines; the last ordinary cart has no close mark.
    Q_INVOKABLE void removeCart(const QString& id);
    // Header.
    Q_INVOKABLE void setType(const QString& key);
    Q_INVOKABLE void chooseTable();
    Q_INVOKABLE void pickTable(const QString& id);
    Q_INVOKABLE void chooseTicket();
    // The ticket sheet's Confirm: a free number closes it (and places the order when the sheet
    // was opened for placing); a taken one shows why and keeps it open.
    Q_INVOKABLE void confirmTicket(const QString& text);
    // Typed customer fields: a field left or submitted.
    Q_INVOKABLE void commitCustomerFields(const QString& name, const QString& phoneText);
    // Lines and seats.
    Q_INVOKABLE void increase(const QString& uuid);
    Q_INVOKABLE void decrease(const QString& uuid);
    Q_INVOKABLE void removeLine(const QString& uuid);
    Q_INVOKABLE void setSeat(int seat);
    Q_INVOKABLE void toggleShowAll();
    // Bottom bar.
    Q_INVOKABLE void clearOrder();
    Q_INVOKABLE void placeOrder();
    Q_INVOKABLE void openCustomers();
    Q_INVOKABLE void removeCustomer();
    Q_INVOKABLE void saveNote(const QString& note);
    // The line's own price: after a manager's approval (unless the user may skip the PIN) the
    // line's discount sheet opens with the id that approval gave.
    Q_INVOKABLE void discountLine(const QString& uuid);
    // A tap on a line: the product sheet (desktop) or page (small device) opened on it; saving
    // there replaces the line.
    Q_INVOKABLE void editLine(const QString& uuid);
    // "Edit price": the desktop mark (only with the discount right) and the small-device slide
    // action; a time-billed line has no price of its own to change.
    Q_INVOKABLE void editPrice(const QString& uuid);
    // A picked start or end of a time-billed line: the day the picker worked on and the typed
    // time, in local time.
    Q_INVOKABLE void setLineTime(const QString& uuid, bool isEnd, const QDateTime& day, int hour, int minute);

Q_SIGNALS:
    void toastsChanged();
    void cartChanged();
    void fieldsChanged();
    void tablesChanged();
    // QML opens or closes a sheet.
    void openTicketSheet();
    void closeTicketSheet();
    void openTableSheet();
    void closeTableSheet();
    void openGuestSheet(int start);
    void openCustomerSheet();
    void openDiscountItem(const QString& uuid, const QString& managerId);
    // Desktop: QML opens the product sheet on the line.
    void openEditLine(const QString& uuid);
    // The small-device screen goes back to the selling home.
    void closeScreen();

private:
    void onCart(const CartState& s);
    void syncFieldsFromCart(const CartState& s);
    void afterPlaced(const CartState& s);
    // The placement the back office did not confirm: the cashier is shown what it found and
    // decides whether one order is the sale or the sale is placed as a new order.
    QCoro::Task<> decideUnconfirmed(std::vector<PlacedCandidate> found);
    void resolvePlacement(std::optional<QString> orderId);
    std::function<void(bool)> placedCallback();
    void loadTables();
    void showError(const QString& message) const;
    void showSuccess(const QString& message) const;
    std::optional<ShopSetting> shopSetting() const;
    QVariantList lineRows(bool newestFirst, bool onlyFirst) const;
    const Product* findLine(const QString& uuid) const;

    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<TableRepository> tableRepo_;
    CustomerListViewModel* customers_ = nullptr;
    QPointer<QObject> toasts_;
    Subscription cartSub_;
    Subscription userSub_;
    bool tableOrder_ = false;
    bool screen_ = false;
    bool showAll_ = false;
    bool placing_ = false;
    // The placement being made has opened the payment: the cart screen is left already, and the
    // page on top is the payment's, which leaving the cart must not close.
    bool paymentOpened_ = false;
    bool ticketForPlacing_ = false;
    int lastStatus_ = 0;
    QString fieldName_, fieldPhone_;
    std::optional<QString> lastName_, lastPhone_;
    QVariantList tables_;
    std::vector<TableInfo> tableRecords_;
    bool tablesLoading_ = false;
    QString pendingPick_;
};

}  // namespace pos
