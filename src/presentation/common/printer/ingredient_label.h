#pragma once
// Stock labels of ingredients on a receipt printer: the name and the SKU as a Code 128 barcode,
// or as a QR code with name, SKU and unit beside it, drawn as one raster picture per label.
#include <QCoroTask>
#include <QImage>
#include <QString>
#include <optional>

namespace pos {

namespace printer {
class PrinterManager;
}

struct IngredientLabelData {
    QString name;
    QString sku;                     // trimmed
    std::optional<QString> measure;  // the unit's name or code
    double costPerUnit = 0;
    double warningStock = 0;
};

namespace PrinterIngredientUtil {
// Picture width: 384 dots on 58 mm paper, 576 on any other.
int pictureWidth(bool paper58);
// The pictures; a null image when drawing fails.
QImage drawBarcodeLabel(int width, const QString& name, const QString& code);
QImage drawQRLabel(int width, const std::optional<QString>& unit, const QString& name, const QString& qrContent,
                   const QString& codeLine);
// One label, cut after it when it is the last; a label that cannot be drawn or sent is logged
// and skipped.
QCoro::Task<> printBarcodeLabel(printer::PrinterManager& manager, bool last, QString name, QString code);
QCoro::Task<> printQRLabel(printer::PrinterManager& manager, bool last, std::optional<QString> unit, QString name,
                           QString qrContent, QString codeLine);
}  // namespace PrinterIngredientUtil

}  // namespace pos
