#include "presentation/features/shift/shift_drawer_model.h"

#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_events.h"
#include "presentation/common/printer/printer_device_state.h"
#include "shell/services/registry_lookup.h"

namespace pos {

ShiftDrawerModel::ShiftDrawerModel(QObject* parent) : ShiftDrawerModel(fromRegistry<PrinterDeviceBloc>("Open drawer"), parent) {}

ShiftDrawerModel::ShiftDrawerModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent)
    : QObject(parent), printers_(std::move(printers)) {
    if (printers_) watch_ = printers_->listen([this](const PrinterDeviceState&) { Q_EMIT changed(); });
}

bool ShiftDrawerModel::available() const { return printers_ && !printers_->customerDevices().empty(); }

void ShiftDrawerModel::openDrawer() {
    if (printers_ && !printers_->isClosed()) printers_->add(StartOpenDrawerEvent{});
}

}  // namespace pos
