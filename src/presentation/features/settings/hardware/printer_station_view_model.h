#pragma once
// One printer editor: the station form and every page it opens (discovery, address entry,
// model editor, bill-type options, label options) work on the one printer this view model's
// creation holder keeps. Nothing is stored before "Complete"; leaving a changed printer, and
// deleting a station, ask first.
//
// The printer state holder and the catalogue come from the registry or from the constructor
// (tests).
#include "common/core/state_holder.h"
#include "presentation/common/printer/printer_setup.h"
#include "presentation/features/settings/hardware/hardware_view_models.h"
#include "presentation/features/settings/setting_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pos {

class PrinterDeviceBloc;
class ProductBloc;

// The pages of the editor's own navigator, by route name: "form", "discovers", "advanced",
// "model", "option", or empty for a name outside the variant's table.
namespace PrinterEditorRoutes {
QString pageOf(const QString& route, bool small);
QString routeOf(const QString& page, bool small);
}  // namespace PrinterEditorRoutes

class PrinterStationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The stored printer to edit; empty for a new one. Set once, when the editor opens.
    Q_PROPERTY(QString deviceId READ deviceId WRITE setDeviceId NOTIFY changed FINAL)
    // The small-device layout (no food-runner row).
    Q_PROPERTY(bool small READ small WRITE setSmall NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(int discoveryDelayMs READ discoveryDelayMs WRITE setDiscoveryDelayMs NOTIFY changed FINAL)

    Q_PROPERTY(bool editing READ editing NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPrinter READ hasPrinter NOTIFY changed FINAL)
    Q_PROPERTY(pos::SettingPrinterModelCard modelCard READ modelCard NOTIFY changed FINAL)
    Q_PROPERTY(bool labelMode READ labelMode NOTIFY changed FINAL)
    Q_PROPERTY(QList<pos::SettingBillTypeRow> billTypeRows READ billTypeRows NOTIFY changed FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY changed FINAL)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed FINAL)
    Q_PROPERTY(bool testBusy READ testBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool saving READ saving NOTIFY changed FINAL)
    // Label options.
    Q_PROPERTY(pos::SettingLabelOptions label READ label NOTIFY changed FINAL)
    // Discovery.
    Q_PROPERTY(bool detecting READ detecting NOTIFY changed FINAL)
    Q_PROPERTY(QList<pos::SettingFoundPrinter> foundPrinters READ foundPrinters NOTIFY changed FINAL)
    Q_PROPERTY(bool foundNone READ foundNone NOTIFY changed FINAL)
    // Address entry.
    Q_PROPERTY(bool addressValid READ addressValid NOTIFY addressChanged FINAL)
    Q_PROPERTY(QString addressError READ addressError NOTIFY addressChanged FINAL)
    // Model editor (its working copy).
    Q_PROPERTY(QString workDeviceType READ workDeviceType NOTIFY workChanged FINAL)
    Q_PROPERTY(QString workPaperSize READ workPaperSize NOTIFY workChanged FINAL)
    // Options editor (its working copy).
    Q_PROPERTY(pos::SettingPrinterOptions options READ options NOTIFY workChanged FINAL)
public:
    explicit PrinterStationViewModel(QObject* parent = nullptr);
    PrinterStationViewModel(std::shared_ptr<PrinterDeviceBloc> printers, std::shared_ptr<ProductBloc> catalogue,
                            CreatePrinterDeviceCubit::Discovery discovery = {}, QObject* parent = nullptr);
    ~PrinterStationViewModel() override;

    QString deviceId() const { return deviceId_; }
    void setDeviceId(const QString& id);
    bool small() const { return small_; }
    void setSmall(bool s);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    int discoveryDelayMs() const { return discoveryDelayMs_; }
    void setDiscoveryDelayMs(int ms);

    bool editing() const { return editing_; }
    QString name() const;
    bool hasPrinter() const;
    SettingPrinterModelCard modelCard() const;
    bool labelMode() const;
    QList<SettingBillTypeRow> billTypeRows() const;
    bool valid() const;
    bool dirty() const;
    bool testBusy() const { return testBusy_; }
    bool saving() const { return saving_; }
    SettingLabelOptions label() const;
    bool detecting() const { return detecting_; }
    QList<SettingFoundPrinter> foundPrinters() const;
    bool foundNone() const { return cubit_->state().models.empty(); }
    bool addressValid() const { return addressValid_; }
    QString addressError() const { return addressError_; }
    QString workDeviceType() const;
    QString workPaperSize() const;
    SettingPrinterOptions options() const;

    const POSPrinterDevice& device() const { return cubit_->device(); }
    CreatePrinterDeviceCubit& holder() { return *cubit_; }

    // Station form.
    Q_INVOKABLE void setName(const QString& text);
    Q_INVOKABLE void setMode(const QString& mode);
    Q_INVOKABLE void setBillType(int type, bool on);
    Q_INVOKABLE bool canOpenModelEditor() const;
    Q_INVOKABLE void save();
    Q_INVOKABLE void requestDelete();
    Q_INVOKABLE void printTest();
    // Close or back on the form: a changed printer is dropped only after the user agrees.
    Q_INVOKABLE void requestClose();

    // Discovery.
    Q_INVOKABLE void startDiscovery();
    Q_INVOKABLE void choosePrinter(int index);

    // Address entry: true when the address was taken (the editor goes back to the form).
    Q_INVOKABLE void setAddressText(const QString& text);
    Q_INVOKABLE bool applyAddress(const QString& text);

    // Model editor.
    Q_INVOKABLE void beginModelEdit();
    Q_INVOKABLE void setWorkDeviceType(const QString& type);
    Q_INVOKABLE void setWorkPaperSize(const QString& size);
    Q_INVOKABLE void confirmModel();
    // "Thermal Printer" / "Impact Printer (Dot-Matrix)"; "Multiple (80mm default)" …
    Q_INVOKABLE QString deviceTypeName(const QString& type) const;
    Q_INVOKABLE QString paperName(const QString& size) const;

    // Options editor of one bill type: true when the choice was taken.
    Q_INVOKABLE void beginOptions(int billType);
    Q_INVOKABLE void setOption(const QString& key, const QVariant& value);
    Q_INVOKABLE bool confirmOptions();

    // Label options, written into the printer at once.
    Q_INVOKABLE void setLabel(const QString& key, const QVariant& value);

    // The editor's own navigator, as its pages ask it: a page by name ("discovers", "advanced",
    // "model"), the options of one bill type, back one page, back to the form.
    Q_INVOKABLE void openPage(const QString& page) { Q_EMIT pageRequested(page, 0); }
    Q_INVOKABLE void openOptions(int billType) { Q_EMIT pageRequested(QStringLiteral("option"), billType); }
    Q_INVOKABLE void back() { Q_EMIT backRequested(false); }
    Q_INVOKABLE void backToForm() { Q_EMIT backRequested(true); }
    // The route of a page ("form", "discovers" …) in this layout's table, and the page a route
    // names (empty outside the table).
    Q_INVOKABLE QString routeName(const QString& page) const { return PrinterEditorRoutes::routeOf(page, small_); }
    Q_INVOKABLE QString pageName(const QString& route) const { return PrinterEditorRoutes::pageOf(route, small_); }

    // The catalogue choice of the label options (label) or of the options editor: a key of
    // setLabel / setOption that "Apply for" edits ("applyFor", "allCategories", "categoryIds",
    // "productIds"), and the chip of an id taken off the kind it applies for.
    Q_INVOKABLE void setChoice(bool label, const QString& key, const QVariant& value);
    Q_INVOKABLE void removeChoiceId(bool label, const QString& id);

    // Catalogue choices: categories (groups left out) or products.
    Q_INVOKABLE QList<pos::SettingCatalogRow> catalogue(const QString& kind) const;
    // Opens a chooser on the catalogue of the kind the choice applies for, with its chosen ids
    // and no search.
    Q_INVOKABLE void fillPicker(pos::CatalogPickerViewModel* picker, bool label) const;

Q_SIGNALS:
    void changed();
    void addressChanged();
    void workChanged();
    void closeRequested();
    void pageRequested(const QString& page, int billType);
    void backRequested(bool toForm);

private:
    void bindHolder(std::optional<POSPrinterDevice> device);
    void showError(const QString& message) const;
    void showSuccess(const QString& message) const;
    QList<SettingCatalogRow> chips(const std::vector<QString>& ids, bool products) const;
    SettingCatalogChoice choiceOf(const PosPrinterSetting& st, ApplyPrinterForType applyFor) const;
    void closeNow();

    std::shared_ptr<PrinterDeviceBloc> printers_;
    std::shared_ptr<ProductBloc> catalogue_;
    CreatePrinterDeviceCubit::Discovery discovery_;
    std::shared_ptr<CreatePrinterDeviceCubit> cubit_;
    Subscription sub_;
    QPointer<QObject> toasts_;
    QString deviceId_;
    POSPrinterDevice initial_;
    bool small_ = false;
    bool editing_ = false;
    bool testBusy_ = false;
    bool saving_ = false;
    bool detecting_ = false;
    bool closing_ = false;
    int discoveryDelayMs_ = 1500;
    bool addressValid_ = false;
    QString addressError_;
    POSPrinterDevice modelWork_;
    // Options editor.
    BillType optType_ = BillType::customer_receipt;
    POSPrinterDevice optWork_;
    ApplyPrinterForType optApplyFor_ = ApplyPrinterForType::category;
    QString optCopiesText_;
    // Label options' apply-for choice.
    ApplyPrinterForType labelApplyFor_ = ApplyPrinterForType::category;
    QString labelWidthText_, labelHeightText_, labelCopiesText_;
};

}  // namespace pos
