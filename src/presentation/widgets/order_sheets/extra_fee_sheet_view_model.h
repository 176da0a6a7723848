#pragma once
// The extra-fee sheet: the shop's extra fees switched on or off for the active cart (during an
// order edit, its edit cart). Fees that apply by themselves to the service kind are shown ticked
// and cannot be switched.
#include "common/core/state_holder.h"
#include "data/models/order/extra_fee.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <memory>

namespace pos {

class CartBloc;

namespace ExtraFeeSheetRules {
// The fee applies by itself to the service kind.
bool fixed(const ExtraFee& fee, bool toGo);
// "10.0%" for a percentage, else the amount as money.
QString valueText(const ExtraFee& fee);
}  // namespace ExtraFeeSheetRules

class ExtraFeeSheetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // -1: the active cart's kind decides; 0: dine-in; 1: to-go.
    Q_PROPERTY(int toGo READ toGo WRITE setToGo NOTIFY changed FINAL)
    // ExtraFeeChoice values (presentation/common/extra_fee/extra_fee_rows.h).
    Q_PROPERTY(QVariantList fees READ fees NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
public:
    explicit ExtraFeeSheetViewModel(QObject* parent = nullptr);
    explicit ExtraFeeSheetViewModel(std::shared_ptr<CartBloc> carts, QObject* parent = nullptr);

    int toGo() const { return toGo_; }
    void setToGo(int v);
    QVariantList fees() const;
    bool loading() const;
    QString countText() const;

    // The fees are read again at every opening.
    Q_INVOKABLE void start();
    Q_INVOKABLE void tap(const QString& id);

Q_SIGNALS:
    void changed();

private:
    bool serviceToGo() const;

    std::shared_ptr<CartBloc> carts_;
    Subscription cartSub_;
    int toGo_ = -1;
};

}  // namespace pos
