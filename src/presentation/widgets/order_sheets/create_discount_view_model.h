#pragma once
// The sheet that makes a manual discount on the whole sale: a percentage (typed, or one of the
// quick buttons) or an amount in the shop currency, with a reason. It is made on the back end,
// then chosen for the order being edited while there is one, else for the active cart.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

namespace pos {

class CartBloc;
class DiscountBloc;
class OrderBloc;
class UserCubit;

class CreateDiscountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // The approving manager's id; empty when the signed-in user skipped the PIN.
    Q_PROPERTY(QString managerId READ managerId WRITE setManagerId NOTIFY changed FINAL)
    Q_PROPERTY(bool percent READ percent NOTIFY changed FINAL)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed FINAL)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT FINAL)
    // The keypad: its extra key ("." for a percentage, else the shop currency's) and money mode.
    Q_PROPERTY(int functionKey READ functionKey NOTIFY changed FINAL)
    Q_PROPERTY(bool money READ money NOTIFY changed FINAL)
    Q_PROPERTY(QStringList suggestions READ suggestions CONSTANT FINAL)
public:
    explicit CreateDiscountViewModel(QObject* parent = nullptr);
    CreateDiscountViewModel(std::shared_ptr<DiscountBloc> discounts, std::shared_ptr<OrderBloc> order,
                            std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user, QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString managerId() const { return managerId_; }
    void setManagerId(const QString& id);
    bool percent() const { return percent_; }
    QString valueText() const { return value_; }
    void setValueText(const QString& t);
    QString reason() const { return reason_; }
    void setReason(const QString& t);
    QString currencySymbol() const;
    int functionKey() const;
    bool money() const { return !percent_; }
    QStringList suggestions() const;

    // Chooses the type and empties the value, also when the type stays.
    Q_INVOKABLE void setType(bool percent);
    // A quick percentage: the value becomes its number, in percent type.
    Q_INVOKABLE void suggest(int index);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    // Made and chosen: the sheet closes with true.
    void done();

private:
    void choose(const QString& cartId);
    void showError(const QString& message) const;

    std::shared_ptr<DiscountBloc> discounts_;
    std::shared_ptr<OrderBloc> order_;
    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<UserCubit> user_;
    QPointer<QObject> toasts_;
    QString managerId_;
    bool percent_ = true;
    QString value_;
    QString reason_;
};

}  // namespace pos
