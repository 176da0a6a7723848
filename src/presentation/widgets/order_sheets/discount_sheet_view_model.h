#pragma once
// The discount and coupon sheet: the shop's discounts to choose from and the coupon code, for
// the order being edited while the order holder holds one, else for the active cart. The list
// lives in the discount holder; what is chosen lives in the order or cart holder.
#include "common/core/state_holder.h"
#include "data/models/order/discount.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class CartBloc;
class DiscountBloc;
class OrderBloc;
class UserCubit;

namespace DiscountSheetRules {
// A card cannot be tapped: nothing to discount, a subtotal not above the minimum spend, or
// dates that do not hold; a chosen manual discount can always be taken off.
bool disabled(const Discount& d, bool hasItems, double subTotal, bool chosenManual);
}  // namespace DiscountSheetRules

class DiscountSheetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(bool orderEdit READ orderEdit NOTIFY changed FINAL)
    // Cards {id, name, value, description, chosen, disabled}: the manual discount first.
    Q_PROPERTY(QVariantList discounts READ discounts NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasCoupon READ hasCoupon NOTIFY changed FINAL)
    Q_PROPERTY(QString couponCode READ couponCode NOTIFY changed FINAL)
    Q_PROPERTY(QString couponName READ couponName NOTIFY changed FINAL)
    Q_PROPERTY(QString couponValue READ couponValue NOTIFY changed FINAL)
    // "Expiration date: " and the coupon's end with its time; empty when it has none.
    Q_PROPERTY(QString couponExpiry READ couponExpiry NOTIFY changed FINAL)
public:
    explicit DiscountSheetViewModel(QObject* parent = nullptr);
    DiscountSheetViewModel(std::shared_ptr<DiscountBloc> discounts, std::shared_ptr<OrderBloc> order,
                           std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user, QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool orderEdit() const;
    QVariantList discounts() const;
    bool loading() const;
    QString countText() const;
    bool hasCoupon() const { return coupon().has_value(); }
    QString couponCode() const;
    QString couponName() const;
    QString couponValue() const;
    QString couponExpiry() const;

    // The list is read again at every opening.
    Q_INVOKABLE void start();
    // Searches 300 ms after the last change, with the text trimmed.
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void tap(const QString& id);
    // The code goes as typed; an empty one does nothing.
    Q_INVOKABLE void applyCoupon(const QString& code);
    Q_INVOKABLE void removeCoupon();
    // A manual discount: after a manager's approval (unless the user may skip the PIN) the
    // create sheet opens with the id that approval gave.
    Q_INVOKABLE void createManual();

Q_SIGNALS:
    void changed();
    void openCreate(const QString& managerId);

private:
    QString shopId() const;
    QString cartId() const;
    std::vector<Discount> listed() const;
    std::vector<Discount> chosen() const;
    std::optional<Coupon> coupon() const;
    void search();

    std::shared_ptr<DiscountBloc> discounts_;
    std::shared_ptr<OrderBloc> order_;
    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<UserCubit> user_;
    QPointer<QObject> toasts_;
    Subscription discountSub_, orderSub_, cartSub_;
    QTimer searchWait_;
    QString searchText_;
};

}  // namespace pos
