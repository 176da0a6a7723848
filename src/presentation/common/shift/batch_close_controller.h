#pragma once
// The batch-close buttons of the shift headers and what follows a tap: the method dialog (the
// shop's finix methods, the first one chosen, a list only when there are several), then for a
// method that distributes tips the batch-close sheet, then the batch close itself under the
// loading overlay, answered by a toast.
//
// While a batch close runs, a second tap (on the button or the dialog) is dropped. A batch
// close that fails, times out or loses its connection shows the generic error and is never sent
// again on its own.
#include "data/models/catalog/user_info.h"
#include "data/repositories/shift/shift.h"
#include "data/models/order/payment_method.h"
#include "presentation/common/shift/close_batch_sheet_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class SettingCubit;
class UserCubit;

// Sends one batch close and calls back once: nothing on success, else the error text.
using BatchCloser = std::function<void(std::function<void(std::optional<QString>)> answer,
                                       std::optional<DistributionData> distribution, PaymentProviderMethod provider)>;

// A payment method of the dialogue's list (typed for QML, see common/core/gadget_rows.h).
struct ShiftMethodRow {
    Q_GADGET
    QML_VALUE_TYPE(shiftMethodRow)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString name;
    bool selected = false;
    bool operator==(const ShiftMethodRow&) const = default;
};

namespace BatchCloseRules {
// The desktop button: a finix method to close and a user who may close batches.
bool desktopShows(const std::vector<PaymentMethodModel>& batchClosable, const std::optional<UserInfo>& user);
// The small-device button: an active credit method and a user who may close batches.
bool smallShows(bool hasPaymentCredit, const std::optional<UserInfo>& user);
// Whether confirming `method` opens the distribution sheet first.
bool opensSheet(const PaymentMethodModel& method);
}  // namespace BatchCloseRules

class BatchCloseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(bool desktopVisible READ desktopVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool smallVisible READ smallVisible NOTIFY changed FINAL)
    // The dialog: [{name, selected}]; the list shows only with more than one method.
    Q_PROPERTY(QVariantList methods READ methods NOTIFY changed FINAL)
    Q_PROPERTY(bool showList READ showList NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
public:
    explicit BatchCloseController(QObject* parent = nullptr);
    BatchCloseController(std::shared_ptr<SettingCubit> settings, std::shared_ptr<UserCubit> user, QObject* parent = nullptr);
    ~BatchCloseController() override;

    void setCloser(BatchCloser closer) { closer_ = std::move(closer); }
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool desktopVisible() const;
    bool smallVisible() const;
    QVariantList methods() const;
    bool showList() const { return methods_.size() > 1; }
    bool canConfirm() const { return selected_ >= 0 && !busy_; }
    bool busy() const { return busy_; }
    const std::vector<PaymentMethodModel>& methodList() const { return methods_; }

    // The button's tap: the dialog with the methods as they are now.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void select(int index);
    // The dialog's Confirm (it has closed itself): the sheet for a method that distributes
    // tips, else the batch close at once.
    Q_INVOKABLE void confirm();
    // The sheet's "Close all batches": the batch close with its distribution.
    Q_INVOKABLE void closeWithSheet(pos::CloseBatchSheetModel* sheet);

Q_SIGNALS:
    void changed();
    void dialogRequested();
    void sheetRequested();

private:
    void run(std::optional<DistributionData> distribution);
    void finish(std::optional<QString> error);

    std::shared_ptr<SettingCubit> settings_;
    std::shared_ptr<UserCubit> user_;
    BatchCloser closer_;
    QPointer<QObject> toasts_;
    std::vector<PaymentMethodModel> methods_;
    int selected_ = -1;
    std::optional<PaymentMethodModel> chosen_;
    bool busy_ = false;
    struct Subs;
    std::unique_ptr<Subs> subs_;
};

}  // namespace pos
