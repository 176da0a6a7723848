#pragma once
// Stock labels of ingredients: the name and the SKU as a Code 128 barcode, or as a QR code with
// name, SKU and unit beside it, drawn as one raster picture per label, as wide as the station's
// paper (a receipt printer's roll, a label printer's label at its density).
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
// Picture width of a receipt printer: 384 dots on 58 mm paper, 576 on any other.
int pictureWidth(bool paper58);
// A label printer's label in dots at its density (dots a millimetre as the printer counts them:
// 8 at 200 dpi, so 50 mm give 400), to whole bytes of a raster row.
int labelDots(double millimetres, int dpi);
// The pictures; a null image when drawing fails.
QImage drawBarcodeLabel(int width, const QString& name, const QString& code);
QImage drawQRLabel(int width, const std::optional<QString>& unit, const QString& name, const QString& qrContent,
                   const QString& codeLine);
// One label, cut after it when it is the last; a label that cannot be drawn or sent is logged
// and skipped.
// `width` is the picture's width in dots; a picture taller than `maxHeight` (dots, 0 for a roll)
// is drawn smaller to fit the label.
QCoro::Task<> printBarcodeLabel(printer::PrinterManager& manager, bool last, int width, int maxHeight, QString name,
                                QString code);
QCoro::Task<> printQRLabel(printer::PrinterManager& manager, bool last, int width, int maxHeight, std::optional<QString> unit,
                           QString name, QString qrContent, QString codeLine);
}  // namespace PrinterIngredientUtil

}  // namespace pos
