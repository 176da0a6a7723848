#include "presentation/features/shift_management/report/shift_summary_report_model.h"

#include "common/core/bound_task.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/features/shift_management/report/shift_mgm_summary.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos {

namespace {
constexpr const char* kShiftSummaryReport = "ShiftSummaryReportWidget";
}

void printShiftSummary(QObject* owner, PrinterDeviceBloc& printers, const UserCubit* user, const QString& shiftId,
                       QObject* toasts) {
    const std::vector<ShiftReceiptModeType> modes = ShiftMgmSummary::printouts(user ? user->state().user : std::nullopt);
    LoadingOverlay::instance().show();
    QPointer<QObject> toastCenter = toasts;
    const auto answer = boundCallback(owner, [toastCenter](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        auto* center = qobject_cast<ToastCenter*>(toastCenter.data());
        if (!center) return;
        const S& s = S::current();
        switch (ShiftMgmSummary::toastFor(error)) {
        case ShiftMgmSummary::PrintToast::connecting: center->showInfo(s.printerConnecting(), s.notification()); return;
        case ShiftMgmSummary::PrintToast::noEquipment: center->showError(s.noEquipmentSetting(), s.notification()); return;
        case ShiftMgmSummary::PrintToast::none: return;
        }
    });
    printers.add(StartPrintShiftEvent{answer, modes, shiftId});
}

ShiftSummaryReportModel::ShiftSummaryReportModel(QObject* parent)
    : ShiftSummaryReportModel(fromRegistry<UserCubit>(kShiftSummaryReport), fromRegistry<PrinterDeviceBloc>(kShiftSummaryReport),
                              parent) {}

ShiftSummaryReportModel::ShiftSummaryReportModel(std::shared_ptr<UserCubit> user, std::shared_ptr<PrinterDeviceBloc> printers,
                                                 QObject* parent)
    : QObject(parent), user_(std::move(user)), printers_(std::move(printers)) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

ShiftSummaryReportModel::~ShiftSummaryReportModel() {
    messages::removeLanguageListener(this);
    sub_ = {};
}

void ShiftSummaryReportModel::setCubit(QObject* object) {
    if (cubitObject_ == object) return;
    cubitObject_ = object;
    sub_ = {};
    holder_ = ShiftManagementCubit::of(object);
    if (holder_) sub_ = holder_->listen([this](const ShiftManagementState&) { Q_EMIT changed(); });
    Q_EMIT cubitChanged();
    Q_EMIT changed();
}

void ShiftSummaryReportModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void ShiftSummaryReportModel::setSmall(bool small) {
    if (small_ == small) return;
    small_ = small;
    Q_EMIT changed();
}

bool ShiftSummaryReportModel::loading() const { return holder_ && holder_->state().status == ShiftMgmStatus::loading; }

QVariantList ShiftSummaryReportModel::rows() const {
    const ShiftModel* shift = holder_ && holder_->state().shift ? &*holder_->state().shift : nullptr;
    return ShiftMgmSummary::toVariant(ShiftMgmSummary::currentRows(shift, small_, S::current()));
}

void ShiftSummaryReportModel::printSummary() {
    if (!holder_ || !printers_) return;
    const auto& shift = holder_->state().shift;
    if (!shift || !shift->id) return;
    printShiftSummary(this, *printers_, user_.get(), *shift->id, toasts_);
}

}  // namespace pos
