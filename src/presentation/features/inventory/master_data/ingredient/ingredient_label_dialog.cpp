#include "presentation/features/inventory/master_data/ingredient/ingredient_label_dialog.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/shell_services.h"

namespace pos::inventory {

IngredientLabelData IngredientLabels::toLabelData(const IngredientModel& i) {
    IngredientLabelData d;
    d.name = i.name.value_or(QString());
    d.sku = i.sku.value_or(QString()).trimmed();
    if (i.purchaseMeasureUnit && i.purchaseMeasureUnit->name)
        d.measure = i.purchaseMeasureUnit->name;
    else if (i.purchaseMeasureUnit && i.purchaseMeasureUnit->code)
        d.measure = i.purchaseMeasureUnit->code;
    else
        d.measure = i.purchaseMeasureCode;
    d.costPerUnit = i.costPerUnit.value_or(0);
    d.warningStock = i.warningStock.value_or(0);
    return d;
}

QString IngredientLabels::printerDisplayName(const POSPrinterDevice& p) {
    for (const std::optional<QString>& t : {p.name, p.modelName, p.connectionName}) {
        const QString v = t.value_or(QString()).trimmed();
        if (!v.isEmpty()) return v;
    }
    return S::current().printers();
}

QString IngredientLabels::printerConnectionLabel(const POSPrinterDevice& p) {
    const QString kind = toString(p.type);
    const QString id = p.primaryId().value_or(QString());
    return id.isEmpty() ? kind : kind + QStringLiteral(" \u2022 ") + id;
}

IngredientLabelDialog::IngredientLabelDialog(std::shared_ptr<DataManager> data, std::shared_ptr<PrinterDeviceBloc> printers,
                                             QObject* parent)
    : QObject(parent), data_(std::move(data)), bloc_(std::move(printers)) {}

IngredientLabelDialog::~IngredientLabelDialog() = default;

QString IngredientLabelDialog::printerName() const {
    return chosen_ ? IngredientLabels::printerDisplayName(*chosen_) : QString();
}

QString IngredientLabelDialog::printerConnection() const {
    return chosen_ ? IngredientLabels::printerConnectionLabel(*chosen_) : QString();
}

QVariantList IngredientLabelDialog::printerRows() const {
    QVariantList rows;
    for (const POSPrinterDevice& p : printers_)
        rows << rowValue(IngredientLabelPrinter{IngredientLabels::printerDisplayName(p),
                                                IngredientLabels::printerConnectionLabel(p), chosen_ && chosen_->id == p.id});
    return rows;
}

void IngredientLabelDialog::start(std::vector<IngredientModel> ingredients) {
    LoadingOverlay::instance().show();
    std::vector<POSPrinterDevice> list;
    try {
        if (data_) list = data_->getPrinters();
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[INVENTORY] the printers could not be read"), std::current_exception());
    }
    LoadingOverlay::instance().hide();
    auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
    const S& s = S::current();
    if (list.empty()) {
        if (toasts) toasts->showError(s.invIngredientNoLabelPrinterConnected(), s.error());
        return;
    }
    printers_ = std::move(list);
    chosen_ = printers_.front();
    for (const POSPrinterDevice& p : printers_)
        if (lastPrinterId_ && p.id == *lastPrinterId_) chosen_ = p;
    lastPrinterId_ = chosen_->id;
    pending_ = std::move(ingredients);
    Q_EMIT changed();
    Q_EMIT modeRequested();
}

void IngredientLabelDialog::choosePrinter(int index) {
    if (index < 0 || index >= int(printers_.size())) return;
    chosen_ = printers_[size_t(index)];
    lastPrinterId_ = chosen_->id;
    Q_EMIT changed();
}

void IngredientLabelDialog::print(const QString& mode) {
    if (!chosen_) return;
    const IngredientLabelPrintMode kind =
        mode == QStringLiteral("barcode") ? IngredientLabelPrintMode::barcode : IngredientLabelPrintMode::qr;
    spawn(printLabels(std::exchange(pending_, {}), kind, *chosen_), QStringLiteral("ingredient labels"));
}

QCoro::Task<> IngredientLabelDialog::printLabels(std::vector<IngredientModel> ingredients, IngredientLabelPrintMode mode,
                                                 POSPrinterDevice printer) {
    std::vector<IngredientLabelData> labels;
    for (const IngredientModel& i : ingredients)
        if (!i.sku.value_or(QString()).trimmed().isEmpty()) labels.push_back(IngredientLabels::toLabelData(i));
    const S& s = S::current();
    if (labels.empty()) {
        if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data()))
            toasts->showError(s.invIngredientSkuRequiredToPrintLabel(), s.error());
        Q_EMIT printed();
        co_return;
    }
    const int count = int(labels.size());
    const QString printerName = IngredientLabels::printerDisplayName(printer);
    std::shared_ptr<PrinterDeviceBloc> bloc = bloc_;
    auto run = [](std::shared_ptr<PrinterDeviceBloc> b, POSPrinterDevice station, std::vector<IngredientLabelData> l,
                  IngredientLabelPrintMode m) -> QCoro::Task<bool> {
        if (!b) co_return false;
        const bool ok = co_await b->printIngredientLabel(std::move(station), std::move(l), m);
        co_return ok;
    };
    const auto apply = [this, count, printerName](bool ok) {
        LoadingOverlay::instance().hide();
        const S& texts = S::current();
        if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data())) {
            if (ok)
                toasts->showSuccess(count < 2 ? texts.invIngredientLabelPrintedSuccessfully()
                                              : texts.invIngredientLabelsPrintedSuccessfully(count),
                                    texts.success());
            else
                toasts->showError(texts.invIngredientFailedToPrintLabel(printerName), texts.error());
        }
        Q_EMIT printed();
    };
    LoadingOverlay::instance().show();
    QCoro::Task<bool> running = run(bloc, std::move(printer), std::move(labels), mode);
    const bool ran = co_await bound(this, std::move(running), apply);
    if (!ran) LoadingOverlay::instance().hide();
}

}  // namespace pos::inventory
