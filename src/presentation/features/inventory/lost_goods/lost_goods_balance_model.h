#pragma once
// The balance sheet of one lost-goods report: a quantity above 0 and not above the lost one is
// booked as a make-up of the same ingredient in the same warehouse, in the report's unit with the
// report's ratio, under the loading overlay. It uses the list's holder as it is.
#include "presentation/mixins/loading_overlay.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace pos {
class ToastCenter;
}

namespace pos::inventory {

class LostGoodsCubit;

// The quantity a typed text gives: the trimmed text as a decimal number, its mark a comma or a
// point, 0 when it is not one.
double lostTypedQuantity(const QString& text);

class LostGoodsBalanceModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    // The list's holder, used as it is.
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // The report balanced, one of the list's rows.
    Q_PROPERTY(QString reportId READ reportId WRITE setReportId NOTIFY changed FINAL)
    Q_PROPERTY(QString ingredientName READ ingredientName NOTIFY changed FINAL)
    // "Lost: 1 Box": the lost quantity, then the unit's name, else its code.
    Q_PROPERTY(QString lostText READ lostText NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
public:
    explicit LostGoodsBalanceModel(QObject* parent = nullptr);
    ~LostGoodsBalanceModel() override;

    QObject* cubit() const;
    void setCubit(QObject* cubit);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    QString reportId() const { return reportId_; }
    void setReportId(const QString& id);
    QString ingredientName() const;
    QString lostText() const;
    bool busy() const { return busy_; }
    bool mounted() const override { return !gone_; }

    // Books the typed quantity; a quantity out of bounds is refused with its toast.
    Q_INVOKABLE void submit(const QString& text);

Q_SIGNALS:
    void changed();
    void busyChanged();
    // The make-up was booked: the sheet closes and the list reloads.
    void balanced();

private:
    QCoro::Task<> book(double quantity);
    ToastCenter* toastCenter() const;

    std::weak_ptr<LostGoodsCubit> cubit_;
    QPointer<QObject> toasts_;
    QString reportId_;
    bool busy_ = false;
    bool gone_ = false;
};

}  // namespace pos::inventory
