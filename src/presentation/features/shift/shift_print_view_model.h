#pragma once
// The shift-receipt popup: the cashier picks which printouts of a shift to print (the summary,
// the items and add-ons, the stock), in the order picked, and sends them to the printers that
// print shift receipts. A sent print closes the popup; "no printer" keeps it open with a notice.
#include "presentation/common/printer/printer_device_events.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class PrinterDeviceBloc;

namespace ShiftPrintRules {
// The printouts the popup offers, in this order.
const std::vector<ShiftReceiptModeType>& offered();
QString modeKey(ShiftReceiptModeType m);  // "total", "product", "ingredient"
// Picking a printout again takes it out; the others keep their order.
std::vector<ShiftReceiptModeType> toggled(std::vector<ShiftReceiptModeType> chosen, ShiftReceiptModeType m);
// What a print's answer does: "sent" (close, printer connecting), a notice's text for a known
// printer error (stay open), or "" for any other answer (stay open, nothing shown).
enum class PrintOutcome { sent, notice, silent };
PrintOutcome outcome(const std::optional<QString>& answer);
}  // namespace ShiftPrintRules

class ShiftPrintViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // The shift whose receipts print; empty: the current shift.
    Q_PROPERTY(QString shiftId READ shiftId WRITE setShiftId NOTIFY changed FINAL)
    // {key, title} of each printout offered: changes with the language only, so the popup's tiles
    // stay in place while the cashier picks (a pick never rebuilds them under the next tap).
    Q_PROPERTY(QVariantList offered READ offered NOTIFY titlesChanged FINAL)
    // The keys picked, in the order picked.
    Q_PROPERTY(QStringList chosenKeys READ chosenKeys NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(bool printing READ printing NOTIFY changed FINAL)
public:
    explicit ShiftPrintViewModel(QObject* parent = nullptr);
    explicit ShiftPrintViewModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent = nullptr);
    ~ShiftPrintViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString shiftId() const { return shiftId_; }
    void setShiftId(const QString& id);
    QVariantList offered() const;
    QStringList chosenKeys() const;
    bool canConfirm() const { return !chosen_.empty() && !printing_; }
    bool printing() const { return printing_; }

    Q_INVOKABLE void toggle(const QString& key);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    void titlesChanged();
    // The print went to the printers: the popup closes.
    void printed();

private:
    std::shared_ptr<PrinterDeviceBloc> printers_;
    QPointer<QObject> toasts_;
    QString shiftId_;
    std::vector<ShiftReceiptModeType> chosen_;
    bool printing_ = false;
};

}  // namespace pos
