#pragma once
// The shift-management area "/shift-management": one ShiftManagementCubit for the route (made
// from the registry with the screen and closed with it), shared by the desktop frame, the
// small-device home and every nested page. It gives the screens the header and menu entries
// (following the printers, the signed-in user and the settings while the area is open), the
// current-shift card, the statistics and the tip breakdown, and the nested navigator.
#include "common/core/state_holder.h"
#include "data/repositories/shift/shift_management.h"
#include "presentation/common/shift/batch_close_controller.h"
#include "presentation/features/shift_management/common/shift_mgm_modals.h"
#include "presentation/features/shift_management/common/shift_navigate.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class PrinterDeviceBloc;
class SettingCubit;
class ShiftManagementCubit;
struct ShiftManagementState;
class UserCubit;

class ShiftManagementViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The route's holder, for the sheets opened from the area.
    Q_PROPERTY(QObject* cubit READ cubit CONSTANT FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // The batch close of the header's and the menu's "Close Batch": the method dialog, the
    // distribution sheet for a method that shares tips, then the batch close under the loading
    // overlay, answered by a toast.
    Q_PROPERTY(pos::BatchCloseController* batchClose READ batchClose CONSTANT FINAL)
    Q_PROPERTY(pos::ShiftNavigate* navigator READ navigator CONSTANT FINAL)
    // The area's sheets and dialogs: the cash safe, the manager withdrawal and purchase payout.
    Q_PROPERTY(pos::ShiftMgmModals* modals READ modals CONSTANT FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // The header and the menu: "Open drawer" while a printer prints customer receipts; the
    // desktop's "Enter cash count" for a user without the staff-bank right; the desktop's
    // "Close Batch" for a shop with a finix method and a user who may close batches.
    Q_PROPERTY(bool showOpenDrawer READ showOpenDrawer NOTIFY changed FINAL)
    Q_PROPERTY(bool showEnterCashCount READ showEnterCashCount NOTIFY changed FINAL)
    Q_PROPERTY(bool showBatchClose READ showBatchClose NOTIFY changed FINAL)
    // The current-shift card.
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY shiftChanged FINAL)
    // The signed-in person's role ("Manager", "Kitchen" …) over the name.
    Q_PROPERTY(QString employeeRole READ employeeRole NOTIFY changed FINAL)
    Q_PROPERTY(QString startText READ startText NOTIFY shiftChanged FINAL)
    Q_PROPERTY(bool hasCheckIn READ hasCheckIn NOTIFY checkInChanged FINAL)
    Q_PROPERTY(QDateTime checkInTime READ checkInTime NOTIFY checkInChanged FINAL)
    // [{key, icon, label, value}]
    Q_PROPERTY(QVariantList statistics READ statistics NOTIFY changed FINAL)
    Q_PROPERTY(QString creditTip READ creditTip NOTIFY changed FINAL)
    Q_PROPERTY(QString totalTips READ totalTips NOTIFY changed FINAL)
    Q_PROPERTY(QString netTips READ netTips NOTIFY changed FINAL)
    // [{name, percent, amount}]
    Q_PROPERTY(QVariantList tipShares READ tipShares NOTIFY changed FINAL)
public:
    explicit ShiftManagementViewModel(QObject* parent = nullptr);
    struct Deps {
        std::shared_ptr<ShiftManagementCubit> cubit;
        std::shared_ptr<UserCubit> user;
        std::shared_ptr<SettingCubit> settings;
        std::shared_ptr<PrinterDeviceBloc> printers;
    };
    explicit ShiftManagementViewModel(Deps deps, QObject* parent = nullptr);
    ~ShiftManagementViewModel() override;

    QObject* cubit() const;
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    BatchCloseController* batchClose() const { return batchClose_.get(); }
    ShiftNavigate* navigator() { return &navigator_; }
    ShiftMgmModals* modals() const { return modals_.get(); }
    bool loading() const;
    bool showOpenDrawer() const;
    bool showEnterCashCount() const;
    bool showBatchClose() const;
    QString employeeName() const;
    QString employeeRole() const;
    QString startText() const;
    bool hasCheckIn() const;
    QDateTime checkInTime() const;
    QVariantList statistics() const;
    QString creditTip() const;
    QString totalTips() const;
    QString netTips() const;
    QVariantList tipShares() const;

    // The opening loads after the first frame, once: the shift of the current shop (an empty id
    // without one) and, without waiting for it, the cash-safe setting.
    Q_INVOKABLE void start();
    // The shift of the current shop again.
    Q_INVOKABLE void refreshShift();
    Q_INVOKABLE void openDrawer();
    // The cash count on the nested navigator; the shift reloads once it is finished.
    Q_INVOKABLE void enterCashCount();
    Q_INVOKABLE void openHistory();
    // The hours-worked clock's text from the kit clock's parts.
    Q_INVOKABLE QString hoursWorkedText(const QString& day, const QString& hour, const QString& minute,
                                        const QString& second) const;

Q_SIGNALS:
    void changed();
    void shiftChanged();
    void checkInChanged();

private:
    void onState(const ShiftManagementState& s);
    const ShiftModel* shift() const;
    QString currentShopId() const;

    Deps deps_;
    ShiftNavigate navigator_;
    std::unique_ptr<BatchCloseController> batchClose_;
    std::unique_ptr<ShiftMgmModals> modals_;
    QPointer<QObject> toasts_;
    Subscription shiftSub_, userSub_, settingSub_, printerSub_;
    std::optional<ShiftModel> seenShift_;
    std::optional<QDateTime> seenCheckIn_;
    bool started_ = false;
};

}  // namespace pos
