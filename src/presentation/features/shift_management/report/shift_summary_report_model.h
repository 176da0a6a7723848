#pragma once
// The current shift's summary report of the shift-management area (the desktop's right-hand
// column and the small device's folding card): its rows from the area's holder (the QML hands
// over the view model's `cubit`) and "Print summary", which sends the shift's total (and for a
// staff-bank user its staff-bank receipt) to the shift printers under the loading overlay and
// answers with the printer's toast.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class PrinterDeviceBloc;
class ShiftManagementCubit;
struct ShiftManagementState;
class UserCubit;

class ShiftSummaryReportModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY cubitChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The small device's rows (the drawer part marked `drawer`).
    Q_PROPERTY(bool small READ small WRITE setSmall NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // [{key, kind: value|heading|dashed|solid, label, value, bold, colon, padded, placeholder, drawer, alignTop}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
public:
    explicit ShiftSummaryReportModel(QObject* parent = nullptr);
    ShiftSummaryReportModel(std::shared_ptr<UserCubit> user, std::shared_ptr<PrinterDeviceBloc> printers,
                            QObject* parent = nullptr);
    ~ShiftSummaryReportModel() override;

    QObject* cubit() const { return cubitObject_; }
    void setCubit(QObject* object);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool small() const { return small_; }
    void setSmall(bool small);
    bool loading() const;
    QVariantList rows() const;

    // Nothing without a shift id.
    Q_INVOKABLE void printSummary();

Q_SIGNALS:
    void cubitChanged();
    void toastsChanged();
    void changed();

private:
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<PrinterDeviceBloc> printers_;
    QPointer<QObject> cubitObject_;
    std::shared_ptr<ShiftManagementCubit> holder_;
    QPointer<QObject> toasts_;
    Subscription sub_;
    bool small_ = false;
};

// Sends a summary's printouts for the shift and shows the answer's toast; the loading overlay
// stays up until the printer answers. Shared by the current shift's and the history's reports.
void printShiftSummary(QObject* owner, PrinterDeviceBloc& printers, const UserCubit* user, const QString& shiftId,
                       QObject* toasts);

}  // namespace pos
