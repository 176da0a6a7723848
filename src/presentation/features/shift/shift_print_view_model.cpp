#include "presentation/features/shift/shift_print_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_state.h"
#include "presentation/features/shift/shift_panels.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <algorithm>

namespace pos {

namespace ShiftPrintRules {

const std::vector<ShiftReceiptModeType>& offered() {
    static const std::vector<ShiftReceiptModeType> list{ShiftReceiptModeType::total, ShiftReceiptModeType::product,
                                                        ShiftReceiptModeType::ingredient};
    return list;
}

QString modeKey(ShiftReceiptModeType m) {
    switch (m) {
    case ShiftReceiptModeType::total: return QStringLiteral("total");
    case ShiftReceiptModeType::product: return QStringLiteral("product");
    case ShiftReceiptModeType::ingredient: return QStringLiteral("ingredient");
    case ShiftReceiptModeType::managerWithdrawal: return QStringLiteral("managerWithdrawal");
    case ShiftReceiptModeType::staffBank: return QStringLiteral("staffBank");
    }
    return {};
}

std::vector<ShiftReceiptModeType> toggled(std::vector<ShiftReceiptModeType> chosen, ShiftReceiptModeType m) {
    const auto at = std::find(chosen.begin(), chosen.end(), m);
    if (at != chosen.end())
        chosen.erase(at);
    else
        chosen.push_back(m);
    return chosen;
}

PrintOutcome outcome(const std::optional<QString>& answer) {
    if (!answer) return PrintOutcome::sent;
    return printerErrorTypeFromString(*answer) ? PrintOutcome::notice : PrintOutcome::silent;
}

}  // namespace ShiftPrintRules

namespace {
QString titleOf(ShiftReceiptModeType m, const S& s) {
    switch (m) {
    case ShiftReceiptModeType::total: return s.printSummary();
    case ShiftReceiptModeType::product: return s.printProduct();
    case ShiftReceiptModeType::ingredient: return s.printStock();
    case ShiftReceiptModeType::managerWithdrawal:
    case ShiftReceiptModeType::staffBank: break;
    }
    return {};
}
}  // namespace

ShiftPrintViewModel::ShiftPrintViewModel(QObject* parent)
    : ShiftPrintViewModel(fromRegistry<PrinterDeviceBloc>("Shift receipts"), parent) {}

ShiftPrintViewModel::ShiftPrintViewModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent)
    : QObject(parent), printers_(std::move(printers)) {
    messages::addLanguageListener(this, [this] {
        Q_EMIT titlesChanged();
        Q_EMIT changed();
    });
}

ShiftPrintViewModel::~ShiftPrintViewModel() { messages::removeLanguageListener(this); }

void ShiftPrintViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void ShiftPrintViewModel::setShiftId(const QString& id) {
    if (shiftId_ == id) return;
    shiftId_ = id;
    Q_EMIT changed();
}

QVariantList ShiftPrintViewModel::offered() const {
    const S& s = S::current();
    QVariantList out;
    for (const ShiftReceiptModeType m : ShiftPrintRules::offered())
        out << rowValue(ShiftPrintChoice{ShiftPrintRules::modeKey(m), titleOf(m, s)});
    return out;
}

QStringList ShiftPrintViewModel::chosenKeys() const {
    QStringList out;
    for (const ShiftReceiptModeType m : chosen_) out << ShiftPrintRules::modeKey(m);
    return out;
}

void ShiftPrintViewModel::toggle(const QString& key) {
    for (const ShiftReceiptModeType m : ShiftPrintRules::offered())
        if (ShiftPrintRules::modeKey(m) == key) {
            chosen_ = ShiftPrintRules::toggled(std::move(chosen_), m);
            Q_EMIT changed();
            return;
        }
}

void ShiftPrintViewModel::confirm() {
    if (!canConfirm() || !printers_) return;
    printing_ = true;
    Q_EMIT changed();
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        printing_ = false;
        Q_EMIT changed();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        const S& s = S::current();
        switch (ShiftPrintRules::outcome(error)) {
        case ShiftPrintRules::PrintOutcome::sent:
            Q_EMIT printed();
            if (toasts) toasts->showInfo(s.printerConnecting(), s.notification());
            return;
        case ShiftPrintRules::PrintOutcome::notice:
            if (toasts) toasts->showError(PrinterErrorTypeExt::msg(*printerErrorTypeFromString(*error), s), s.notification());
            return;
        case ShiftPrintRules::PrintOutcome::silent: return;
        }
    });
    std::optional<QString> shift;
    if (!shiftId_.isEmpty()) shift = shiftId_;
    printers_->add(StartPrintShiftEvent{answer, chosen_, shift});
}

}  // namespace pos
