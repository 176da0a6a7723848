#pragma once
// The quick-sale form: an item that is not in the catalogue, created on the back office from a
// name and a price, then put into the active cart as a new line. The price field is money-masked
// in the shop currency (digits enter from the right). A price of 0 is refused; confirm taps are
// throttled and a second request never starts while one runs.
#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>

namespace pos {

class ProductBloc;
class CartBloc;
class UserCubit;

class QuickSaleViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY changed FINAL)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed FINAL)
    Q_PROPERTY(QString priceError READ priceError NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
public:
    static constexpr int kThrottleMs = 1000;

    explicit QuickSaleViewModel(QObject* parent = nullptr);
    QuickSaleViewModel(std::shared_ptr<ProductBloc> products, std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user,
                       bool dong, QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString name() const { return name_; }
    void setName(const QString& n);
    QString priceText() const;
    // The field's text after a key: re-masked, so digits shift in from the right.
    void setPriceText(const QString& typed);
    QString currencySymbol() const { return dong_ ? QStringLiteral("đ") : QStringLiteral("$"); }
    QString nameError() const { return nameError_; }
    QString priceError() const { return priceError_; }
    bool busy() const { return busy_; }
    // The price in cents.
    double priceCents() const;

    // Validates, creates the item and adds it to the cart; `created` follows on success.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void toastsChanged();
    void changed();
    void created();

private:
    std::shared_ptr<ProductBloc> products_;
    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<UserCubit> user_;
    bool dong_ = false;
    QPointer<QObject> toasts_;
    QString name_;
    double value_ = 0;  // currency units, as the mask reads them
    QString nameError_, priceError_;
    bool busy_ = false;
    QElapsedTimer lastTap_;
};

}  // namespace pos
