#pragma once
// The stock request detail ("/inbound/detail"): the request's type, status, ends, execution date
// and lines as the screen shows them, and what may be done in its status: approve or reject a
// requested one, confirm the quantities of an approved one (the sheet shares the holder), edit a
// requested one whose ends both still exist. Approve, reject and confirm ask their question and
// a manager's approval first (see manager_approval.h), then run under the loading overlay and
// end in a toast. The page makes its own RequestInboundDetailBloc and closes it when
// it goes; leaving it always tells the list to reload.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

namespace pos {
class ToastCenter;
}

namespace pos::inventory {

class RequestInboundDetailBloc;
struct RequestInboundDetailState;
enum class RequestTransactionStatusEnum;

// One line of the table (typed for QML, see common/core/gadget_rows.h), every figure a text.
struct RequestDetailLine {
    Q_GADGET
    QML_VALUE_TYPE(requestDetailLine)
    Q_PROPERTY(QString ingredientName MEMBER ingredientName FINAL)
    Q_PROPERTY(QString unitName MEMBER unitName FINAL)
    Q_PROPERTY(QString requestQuantity MEMBER requestQuantity FINAL)
    Q_PROPERTY(QString actualQuantity MEMBER actualQuantity FINAL)
    Q_PROPERTY(QString unitCost MEMBER unitCost FINAL)
    Q_PROPERTY(QString discount MEMBER discount FINAL)
    Q_PROPERTY(QString total MEMBER total FINAL)
public:
    QString ingredientName;
    QString unitName;
    QString requestQuantity;
    QString actualQuantity;
    QString unitCost;
    QString discount;
    QString total;
    bool operator==(const RequestDetailLine&) const = default;
};

// A column of figures of the table: its key ("quantity", "actual", "unitCost", "discount",
// "total") and its cells, one per line.
struct RequestDetailColumn {
    Q_GADGET
    QML_VALUE_TYPE(requestDetailColumn)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QStringList cells MEMBER cells FINAL)
public:
    QString key;
    QStringList cells;
    bool operator==(const RequestDetailColumn&) const = default;
};

class RequestInboundDetailViewModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    // The route's arguments: the request read, and its code until it is read.
    Q_PROPERTY(QString requestId READ requestId WRITE setRequestId NOTIFY argumentsChanged FINAL)
    Q_PROPERTY(QString requestCode READ requestCode WRITE setRequestCode NOTIFY argumentsChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The page's holder, for the confirm-quantity sheet.
    Q_PROPERTY(QObject* bloc READ blocObject CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    // The status's wire text ("" before the request is read or without one), its title and colours.
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed FINAL)
    Q_PROPERTY(pos::tone::Tone statusTone READ statusTone NOTIFY changed FINAL)
    // The movement: its type's wire text ("" without one) and title, its two ends.
    Q_PROPERTY(QString transactionType READ transactionType NOTIFY changed FINAL)
    Q_PROPERTY(QString typeTitle READ typeTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceName READ sourceName NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationName READ destinationName NOTIFY changed FINAL)
    Q_PROPERTY(bool deletedSource READ deletedSource NOTIFY changed FINAL)
    Q_PROPERTY(bool deletedDestination READ deletedDestination NOTIFY changed FINAL)
    // "" without a date or when it does not read.
    Q_PROPERTY(QString execDateText READ execDateText NOTIFY changed FINAL)
    Q_PROPERTY(bool canModify READ canModify NOTIFY changed FINAL)
    Q_PROPERTY(bool showActualQuantity READ showActualQuantity NOTIFY changed FINAL)
    // Whether a line has a discount: the table then shows what each line takes off.
    Q_PROPERTY(bool showDiscount READ showDiscount NOTIFY changed FINAL)
    // One requestDetailLine per line, in the request's order.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed FINAL)
    // The columns of figures shown (requestDetailColumn): the quantity, the actual quantity once
    // approved, the unit cost, the discount when a line has one, the total.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY changed FINAL)
    Q_PROPERTY(QString numberOfIngredientText READ numberOfIngredientText NOTIFY changed FINAL)
    Q_PROPERTY(QString totalValueText READ totalValueText NOTIFY changed FINAL)
public:
    explicit RequestInboundDetailViewModel(QObject* parent = nullptr);
    // Tests give the holder.
    explicit RequestInboundDetailViewModel(std::shared_ptr<RequestInboundDetailBloc> bloc, QObject* parent = nullptr);
    ~RequestInboundDetailViewModel() override;
    // Where a page made by QML takes its holder (default: the registry's factory).
    static void setHolderSource(std::function<std::shared_ptr<RequestInboundDetailBloc>()> source);

    QString requestId() const { return requestId_; }
    void setRequestId(const QString& id);
    QString requestCode() const { return requestCode_; }
    void setRequestCode(const QString& code);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    QObject* blocObject() const;
    RequestInboundDetailBloc* bloc() const { return bloc_.get(); }

    QString title() const;
    bool loaded() const;
    QString status() const;
    QString statusTitle() const;
    Tone statusTone() const;
    QString transactionType() const;
    QString typeTitle() const;
    QString sourceName() const;
    QString destinationName() const;
    bool deletedSource() const;
    bool deletedDestination() const;
    QString execDateText() const;
    bool canModify() const;
    bool showActualQuantity() const;
    bool showDiscount() const;
    QVariantList lines() const;
    QVariantList columns() const;
    QString numberOfIngredientText() const;
    QString totalValueText() const;

    // The first frame: the request is read.
    Q_INVOKABLE void start();
    Q_INVOKABLE void approve();
    Q_INVOKABLE void reject();
    // Every line's actual quantity starts from its requested one; the screen then opens the sheet.
    // False (and nothing done) unless an approved request is shown.
    Q_INVOKABLE bool startConfirm();
    // The edit form of a request that may be changed; back with a change, the request is read again.
    Q_INVOKABLE void modify();
    // Leaves the page; the list reloads whatever happened here.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    void argumentsChanged();
    void toastsChanged();

private:
    // The question and the manager's approval, then the change of status.
    void updateStatus(bool approve);
    void sendStatus(bool approve);
    ToastCenter* toastCenter() const;
    const RequestInboundDetailState* state() const;

    std::shared_ptr<RequestInboundDetailBloc> bloc_;
    QPointer<QObject> toasts_;
    Subscription subscription_;
    QString requestId_;
    QString requestCode_;
    bool started_ = false;
    bool asking_ = false;  // a question or a PIN entry of this page is open
};

}  // namespace pos::inventory
