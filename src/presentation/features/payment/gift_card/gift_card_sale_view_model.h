#pragma once
// The sale of gift cards ("/giftCard"): the shop's cards, a page at a time with a search, the
// detail sheet of one card (or of a cart line) with its quantity, and the gift-card cart (lines
// merged by card, the total, "Place order", "Clear order"). A placed sale opens its payment.
// A card is sold at its fixed price for its face value; only the quantity is chosen.
#include "common/core/state_holder.h"
#include "presentation/common/catalog/gift_card_rows.h"
#include "presentation/common/cart/placement_lookup.h"
#include "data/models/order/customer.h"
#include "presentation/common/catalog/customer_list_view_model.h"
#include "presentation/features/payment/gift_card/gift_card_search_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class GiftCardBloc;
class GCCartBloc;
class UserCubit;
struct GCCartState;

class GiftCardSaleTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString quantity READ quantity NOTIFY changed FINAL)
    Q_PROPERTY(QString ordered READ ordered NOTIFY changed FINAL)
    Q_PROPERTY(QString expiration READ expiration NOTIFY changed FINAL)
    Q_PROPERTY(QString value READ value NOTIFY changed FINAL)
    Q_PROPERTY(QString price READ price NOTIFY changed FINAL)
    Q_PROPERTY(QString placeOrder READ placeOrder NOTIFY changed FINAL)
    Q_PROPERTY(QString clearOrder READ clearOrder NOTIFY changed FINAL)
    Q_PROPERTY(QString subTotal READ subTotal NOTIFY changed FINAL)
    Q_PROPERTY(QString totalAmount READ totalAmount NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString title() const;
    QString quantity() const;
    QString ordered() const;
    QString expiration() const;
    QString value() const;
    QString price() const;
    QString placeOrder() const;
    QString clearOrder() const;
    QString subTotal() const;
    QString totalAmount() const;
Q_SIGNALS:
    void changed();
};

class GiftCardSaleViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // GiftCardTile values (presentation/common/catalog/gift_card_rows.h)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool hasReachMax READ hasReachMax NOTIFY changed FINAL)
    // The detail sheet
    Q_PROPERTY(bool detailOpen READ detailOpen NOTIFY changed FINAL)
    Q_PROPERTY(pos::GiftCardDetail detail READ detail NOTIFY changed FINAL)
    Q_PROPERTY(int quantity READ quantity NOTIFY changed FINAL)
    Q_PROPERTY(QString detailButton READ detailButton NOTIFY changed FINAL)  // "Add" or "Update item"
    Q_PROPERTY(QString detailAmount READ detailAmount NOTIFY changed FINAL)
    // The cart: GiftCardLine values
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed FINAL)
    Q_PROPERTY(QString total READ total NOTIFY changed FINAL)
    Q_PROPERTY(QString count READ count NOTIFY changed FINAL)
    Q_PROPERTY(bool canPlace READ canPlace NOTIFY changed FINAL)
    Q_PROPERTY(bool cartBarShown READ cartBarShown NOTIFY changed FINAL)
    Q_PROPERTY(bool placing READ placing NOTIFY changed FINAL)
    // The figures the shared summary bars draw: the total in cents and the count of cards.
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY changed FINAL)
    Q_PROPERTY(int itemQuantity READ itemQuantity NOTIFY changed FINAL)
    // The buyer of the sale: its name (on a small device, its name or else its contact), the
    // empty text without one; the picker that chooses it.
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed FINAL)
    Q_PROPERTY(pos::CustomerListViewModel* customers READ customers CONSTANT FINAL)
    Q_PROPERTY(pos::GiftCardSaleTexts* texts READ texts CONSTANT FINAL)
    // The search header's: it filters this screen's cards.
    Q_PROPERTY(pos::GiftCardSearchViewModel* searchModel READ searchModel CONSTANT FINAL)
public:
    // Opens the payment of a placed sale (default: "/payment" on the root navigator).
    using OpenPayment = std::function<void(const QString& orderId, bool smallDevice)>;
    explicit GiftCardSaleViewModel(QObject* parent = nullptr);
    GiftCardSaleViewModel(std::shared_ptr<GiftCardBloc> cards, std::shared_ptr<GCCartBloc> cart, std::shared_ptr<UserCubit> user,
                          OpenPayment openPayment, QObject* parent = nullptr);
    ~GiftCardSaleViewModel() override;

    bool smallDevice() const { return small_; }
    void setSmallDevice(bool on);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t) { toasts_ = t; }
    QVariantList cards() const;
    bool loading() const;
    bool hasReachMax() const;
    bool detailOpen() const { return detailCard_.has_value(); }
    GiftCardDetail detail() const;
    int quantity() const { return quantity_; }
    QString detailButton() const;
    QString detailAmount() const;
    QVariantList lines() const;
    QString total() const;
    QString count() const;
    bool canPlace() const;
    bool cartBarShown() const;
    bool placing() const;
    double totalAmount() const;
    int itemQuantity() const;
    QString customerName() const;
    CustomerListViewModel* customers() const { return customers_; }
    GiftCardSaleTexts* texts() const { return texts_.get(); }
    GiftCardSearchViewModel* searchModel() const { return search_; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    // "+" on a card: one more in the cart.
    Q_INVOKABLE void addCard(int index);
    Q_INVOKABLE void openCard(int index);
    Q_INVOKABLE void openLine(const QString& uuid);
    Q_INVOKABLE void changeQuantity(int quantity);
    Q_INVOKABLE void confirmDetail();
    Q_INVOKABLE void closeDetail();
    Q_INVOKABLE void stepLine(const QString& uuid, bool up);
    Q_INVOKABLE void removeLine(const QString& uuid);
    Q_INVOKABLE void placeOrder();
    Q_INVOKABLE void clearOrder();
    // The customer button: opens the picker on the sale's customer; its close mark removes it.
    Q_INVOKABLE void openCustomers();
    Q_INVOKABLE void removeCustomer();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    void openCustomerSheet();

private:
    void onCart(const GCCartState& st);
    // Asks the cashier about the orders found for a sale the back office did not confirm.
    QCoro::Task<> decideUnconfirmed(std::vector<PlacedCandidate> found);
    const GiftCard* line(const QString& uuid) const;

    std::shared_ptr<GiftCardBloc> cards_;
    std::shared_ptr<GCCartBloc> cart_;
    std::shared_ptr<UserCubit> user_;
    OpenPayment openPayment_;
    std::unique_ptr<GiftCardSaleTexts> texts_ = std::make_unique<GiftCardSaleTexts>();
    GiftCardSearchViewModel* search_ = nullptr;
    CustomerListViewModel* customers_ = nullptr;
    QPointer<QObject> toasts_;
    Subscription cardsSub_;
    Subscription cartSub_;
    bool small_ = false;
    bool started_ = false;
    int lastStatus_ = 0;
    std::optional<GiftCard> detailCard_;
    bool detailEdit_ = false;
    int quantity_ = 1;
};

}  // namespace pos
