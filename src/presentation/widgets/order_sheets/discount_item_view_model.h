#pragma once
// The sheet that gives one line of the active cart a manual unit price: the cashier types the
// new price or the discount (a percentage or an amount) and the other field follows. Confirm
// makes the line's discount on the back end and puts the line back with it; both fields empty
// take the line's manual discount off.
#include "presentation/widgets/order_sheets/order_sheet_rules.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace pos {

class CartBloc;
class ProductDetailBloc;
class UserCubit;

class DiscountItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(QString managerId READ managerId WRITE setManagerId NOTIFY changed FINAL)
    // The cart line (its uuid in the active cart); setting it starts the fields from the line.
    Q_PROPERTY(QString lineUuid READ lineUuid WRITE setLineUuid NOTIFY changed FINAL)
    Q_PROPERTY(QString lineName READ lineName NOTIFY changed FINAL)
    Q_PROPERTY(bool percent READ percent NOTIFY changed FINAL)
    Q_PROPERTY(QString newPriceText READ newPriceText WRITE setNewPriceText NOTIFY changed FINAL)
    Q_PROPERTY(QString discountText READ discountText WRITE setDiscountText NOTIFY changed FINAL)
    // The field the keypad writes into: the discount (true) or the new price (false).
    Q_PROPERTY(bool discountTarget READ discountTarget WRITE setDiscountTarget NOTIFY changed FINAL)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT FINAL)
    Q_PROPERTY(int functionKey READ functionKey NOTIFY changed FINAL)
    Q_PROPERTY(bool money READ money NOTIFY changed FINAL)
public:
    explicit DiscountItemViewModel(QObject* parent = nullptr);
    DiscountItemViewModel(std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user,
                          std::shared_ptr<ProductDetailBloc> detail, QObject* parent = nullptr);
    ~DiscountItemViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString managerId() const { return managerId_; }
    void setManagerId(const QString& id);
    QString lineUuid() const { return uuid_; }
    void setLineUuid(const QString& uuid);
    QString lineName() const;
    bool percent() const { return percent_; }
    QString newPriceText() const { return newPrice_; }
    void setNewPriceText(const QString& t);
    QString discountText() const { return discount_; }
    void setDiscountText(const QString& t);
    bool discountTarget() const { return discountTarget_; }
    void setDiscountTarget(bool on);
    QString currencySymbol() const;
    int functionKey() const;
    bool money() const { return !(percent_ && discountTarget_); }

    // Chooses the type and empties both fields.
    Q_INVOKABLE void setType(bool percent);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    // The line was changed, or there was nothing to change: the sheet closes.
    void done();

private:
    std::optional<Product> line() const;
    void updateLine(const std::optional<DiscountModel>& discount);
    void showError(const QString& message) const;

    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<ProductDetailBloc> detail_;
    QPointer<QObject> toasts_;
    QString managerId_;
    QString uuid_;
    DiscountItemRules::LinePrices prices_;
    bool percent_ = true;
    bool discountTarget_ = false;
    QString newPrice_;
    QString discount_;
};

}  // namespace pos
