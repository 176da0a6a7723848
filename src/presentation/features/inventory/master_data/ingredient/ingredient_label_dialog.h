#pragma once
// The ingredient label dialogue of the ingredient list: every configured printer is offered
// (the one last chosen while the page lives, else the first), then a label kind (QR label or
// barcode tag), then the labels of the ingredients that have a SKU are printed on that printer
// under the loading overlay and answered by a toast.
#include "data/models/history/printing/printer_device.h"
#include "data/models/inventory/master_data.h"
#include "presentation/common/printer/ingredient_label.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {
class DataManager;
class PrinterDeviceBloc;
}  // namespace pos

namespace pos::inventory {

// One printer of the dialogue's list (typed for QML, see common/core/gadget_rows.h).
struct IngredientLabelPrinter {
    Q_GADGET
    QML_VALUE_TYPE(ingredientLabelPrinter)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString connection MEMBER connection FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString name;
    QString connection;
    bool selected = false;
    bool operator==(const IngredientLabelPrinter&) const = default;
};

namespace IngredientLabels {
IngredientLabelData toLabelData(const IngredientModel& ingredient);
// The first non-empty of name, model name and connection name, else "Printers".
QString printerDisplayName(const POSPrinterDevice& printer);
// "tcp • 10.0.0.7:9100": the connection kind and the printer's identity when it has one.
QString printerConnectionLabel(const POSPrinterDevice& printer);
}  // namespace IngredientLabels

class IngredientLabelDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the ingredient list")
    Q_PROPERTY(QString printerName READ printerName NOTIFY changed FINAL)
    Q_PROPERTY(QString printerConnection READ printerConnection NOTIFY changed FINAL)
    Q_PROPERTY(bool canChangePrinter READ canChangePrinter NOTIFY changed FINAL)
    // [{name, connection, selected}]
    Q_PROPERTY(QVariantList printers READ printerRows NOTIFY changed FINAL)
public:
    IngredientLabelDialog(std::shared_ptr<DataManager> data, std::shared_ptr<PrinterDeviceBloc> printers,
                          QObject* parent = nullptr);
    ~IngredientLabelDialog() override;

    void setToasts(QObject* toasts) { toasts_ = toasts; }
    QString printerName() const;
    QString printerConnection() const;
    bool canChangePrinter() const { return printers_.size() > 1; }
    QVariantList printerRows() const;
    const std::optional<QString>& lastPrinterId() const { return lastPrinterId_; }

    // Reads the printers and asks for the label kind (modeRequested), or tells that none is
    // configured.
    void start(std::vector<IngredientModel> ingredients);
    Q_INVOKABLE void choosePrinter(int index);
    // "qr" or "barcode": closes the dialogue and prints.
    Q_INVOKABLE void print(const QString& mode);
    // Prints the labels of the ingredients with a SKU on the printer; answers once the toast is
    // shown (for tests and the caller that awaits it).
    QCoro::Task<> printLabels(std::vector<IngredientModel> ingredients, IngredientLabelPrintMode mode, POSPrinterDevice printer);

Q_SIGNALS:
    void changed();
    void modeRequested();
    void printed();

private:
    std::shared_ptr<DataManager> data_;
    std::shared_ptr<PrinterDeviceBloc> bloc_;
    QPointer<QObject> toasts_;
    std::vector<POSPrinterDevice> printers_;
    std::optional<POSPrinterDevice> chosen_;
    std::optional<QString> lastPrinterId_;
    std::vector<IngredientModel> pending_;
};

}  // namespace pos::inventory
