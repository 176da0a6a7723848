#include "presentation/features/settings/hardware/printer_station_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "generated/s.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <algorithm>

namespace pos {

using namespace PrinterSetupRules;

namespace {

constexpr bool kWindows =
#ifdef Q_OS_WIN
    true;
#else
    false;
#endif

QString iconOf(BillType t) {
    // Names of the icon font's glyphs (MaterialIcon).
    switch (t) {
    case BillType::customer_receipt: return QStringLiteral("receipt_long");
    case BillType::food_service_counter_receipt: return QStringLiteral("restaurant");
    case BillType::shift_receipt: return QStringLiteral("assignment");
    case BillType::after_serving_the_dish_receipt: return QStringLiteral("table_restaurant");
    case BillType::unknown: break;
    }
    return {};
}

// A whole number as typed, none for anything else (empty, a sign alone, letters).
std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || text.trimmed().isEmpty()) return std::nullopt;
    return v;
}

QString paperLimitError(const QString& text, qint64 max) {
    const auto v = wholeNumber(text);
    // These three texts are the form validators' own, in English whatever the language.
    if (!v) return QStringLiteral("This field cannot be empty.");
    if (*v < 20) return QStringLiteral("Value must be greater than or equal to 20.");
    if (*v > max) return QStringLiteral("Value must be less than or equal to %1.").arg(max);
    return {};
}

// A discovery after the page has settled; a failed one answers nothing, so the models of an
// earlier discovery stay.
QCoro::Task<std::optional<std::vector<printer::DeviceInfoModel>>> discoverAfter(std::shared_ptr<CreatePrinterDeviceCubit> holder,
                                                                                int waitMs) {
    co_await delay(std::chrono::milliseconds(waitMs));
    try {
        std::vector<printer::DeviceInfoModel> found = co_await holder->discoverDeviceModels();
        co_return found;
    } catch (...) {
        co_return std::nullopt;
    }
}

DevicePaperSize paperOfName(const QString& size) {
    if (size == QLatin1String("mm80")) return DevicePaperSize::mm80;
    if (size == QLatin1String("mm58")) return DevicePaperSize::mm58;
    return DevicePaperSize::mm76;
}

QStringList toStringList(const std::vector<QString>& v) { return QStringList(v.begin(), v.end()); }
std::vector<QString> fromVariantList(const QVariant& v) {
    std::vector<QString> out;
    for (const QString& s : v.toStringList()) out.push_back(s);
    return out;
}

}  // namespace

PrinterStationViewModel::PrinterStationViewModel(QObject* parent)
    : PrinterStationViewModel(fromRegistry<PrinterDeviceBloc>("PrinterStation"), fromRegistry<ProductBloc>("PrinterStation"), {},
                              parent) {}

PrinterStationViewModel::PrinterStationViewModel(std::shared_ptr<PrinterDeviceBloc> printers,
                                                 std::shared_ptr<ProductBloc> catalogue,
                                                 CreatePrinterDeviceCubit::Discovery discovery, QObject* parent)
    : QObject(parent), printers_(std::move(printers)), catalogue_(std::move(catalogue)), discovery_(std::move(discovery)) {
    bindHolder(std::nullopt);
}

PrinterStationViewModel::~PrinterStationViewModel() {
    sub_ = {};
    if (cubit_) cubit_->close();
}

void PrinterStationViewModel::bindHolder(std::optional<POSPrinterDevice> device) {
    sub_ = {};
    if (cubit_) cubit_->close();
    cubit_ = std::make_shared<CreatePrinterDeviceCubit>(std::move(device), discovery_);
    initial_ = cubit_->device();
    modelWork_ = initial_;
    optWork_ = initial_;
    labelApplyFor_ = applyPrinterForTypeOf(initial_.setting);
    labelWidthText_ = QString::number(initial_.setting.paperWidth);
    labelHeightText_ = QString::number(initial_.setting.paperHeight);
    labelCopiesText_ = QString::number(initial_.setting.numberConsecutive.foodServiceCounterReceipt);
    sub_ = cubit_->listen([this](const CreatePrinterDeviceState&) { Q_EMIT changed(); });
}

void PrinterStationViewModel::setDeviceId(const QString& id) {
    if (id == deviceId_) return;
    deviceId_ = id;
    std::optional<POSPrinterDevice> stored;
    if (printers_ && !id.isEmpty())
        for (const auto& d : printers_->state().devices)
            if (d.id == id) stored = d;
    editing_ = stored.has_value();
    bindHolder(stored);
    Q_EMIT changed();
}

void PrinterStationViewModel::setSmall(bool s) {
    if (s == small_) return;
    small_ = s;
    Q_EMIT changed();
}

void PrinterStationViewModel::setToasts(QObject* t) {
    toasts_ = t;
    Q_EMIT changed();
}

void PrinterStationViewModel::setDiscoveryDelayMs(int ms) {
    discoveryDelayMs_ = std::max(0, ms);
    Q_EMIT changed();
}

// ---- station form -------------------------------------------------------------------------------

QString PrinterStationViewModel::name() const { return device().name.value_or(QString()); }
bool PrinterStationViewModel::hasPrinter() const { return device().primaryId().has_value(); }
bool PrinterStationViewModel::labelMode() const { return device().mode == DevicePrinterMode::label; }
bool PrinterStationViewModel::valid() const { return cubit_->validated(); }
bool PrinterStationViewModel::dirty() const { return device() != initial_; }

SettingPrinterModelCard PrinterStationViewModel::modelCard() const {
    const S s = S::current();
    const POSPrinterDevice& d = device();
    return SettingPrinterModelCard{d.modelName ? *d.modelName : QStringLiteral("Printer"),
                                   DeviceInfoModelExt::deviceInfo(POSPrinterExt::deviceModelInfo(d)),
                                   POSDeviceTypeExt::description(d.deviceType, s),
                                   POSDeviceTypeExt::toPaperName(d.deviceType, s),
                                   DevicePaperSizeExt::description(d.paperSize, s),
                                   canOpenModelEditor()};
}

QList<SettingBillTypeRow> PrinterStationViewModel::billTypeRows() const {
    QList<SettingBillTypeRow> out;
    const S s = S::current();
    const auto types = small_ ? BillTypeExt::supportMobileBillTypes() : BillTypeExt::supportBillTypes();
    const auto& on = device().billTypes;
    for (BillType t : types)
        out.append(SettingBillTypeRow{int(t), toString(t), BillTypeExt::getName(t, s), iconOf(t),
                                      std::find(on.begin(), on.end(), t) != on.end(), isBillTypeSupported(device(), t)});
    return out;
}

bool PrinterStationViewModel::canOpenModelEditor() const {
    return hasPrinter() && POSPrinterExt::series(device()) == printer::PrinterSeries::UNKNOWN;
}

void PrinterStationViewModel::setName(const QString& text) {
    const QString trimmed = text.trimmed();
    if (device().name == std::optional<QString>(trimmed)) return;
    POSPrinterDevice d = device();
    d.name = trimmed;
    cubit_->updateDeviceInfo(d);
}

void PrinterStationViewModel::setMode(const QString& mode) {
    const DevicePrinterMode m = mode == QLatin1String("label") ? DevicePrinterMode::label : DevicePrinterMode::receipt;
    if (m == device().mode) return;
    if (m == DevicePrinterMode::label) labelApplyFor_ = applyPrinterForTypeOf(device().setting);
    POSPrinterDevice d = device();
    d.mode = m;
    cubit_->updateDeviceInfo(d);
}

void PrinterStationViewModel::setBillType(int type, bool on) {
    const auto t = static_cast<BillType>(type);
    if (!isBillTypeSupported(device(), t)) return;
    POSPrinterDevice d = device();
    d.billTypes = toggled(d.billTypes, t, on);
    cubit_->updateDeviceInfo(d);
}

void PrinterStationViewModel::save() {
    if (!printers_ || saving_ || !valid()) return;
    POSPrinterDevice d = device();
    d.billTypes = billTypesToStore(d);
    saving_ = true;
    Q_EMIT changed();
    const auto answered = boundCallback(this, [this](std::optional<QString> failure) {
        saving_ = false;
        Q_EMIT changed();
        if (!failure) {
            closeNow();
            return;
        }
        const S s = S::current();
        const auto code = printerErrorTypeFromString(*failure);
        if (*failure == QLatin1String(kNegativeCopiesFailure))
            showError(s.invalidNumberOfCopies());
        else
            showError(code ? PrinterErrorTypeExt::msg(*code, s) : s.networkFailed());
    });
    printers_->add(AddNewPrinterDeviceEvent{d, answered});
}

void PrinterStationViewModel::requestDelete() {
    if (!printers_ || !editing_) return;
    const QString id = device().id;
    const auto answered = [this, id](bool yes) {
        if (!yes) return;
        printers_->add(DeletePrinterDeviceEvent{id});
        closeNow();
    };
    startBound(this, DialogCenter::instance().confirm(S::current().printerDeleteConfirm()), answered,
               QStringLiteral("PrinterStation.delete"));
}

void PrinterStationViewModel::printTest() {
    if (!printers_ || testBusy_ || !hasPrinter()) return;
    testBusy_ = true;
    Q_EMIT changed();
    const auto done = [this](bool printed) {
        testBusy_ = false;
        Q_EMIT changed();
        const S s = S::current();
        if (printed)
            showSuccess(s.printTestSuccess());
        else
            showError(s.connectionToDeviceFailed());
    };
    startBound(this, printers_->printTest(device()), done, QStringLiteral("PrinterStation.printTest"));
}

void PrinterStationViewModel::requestClose() {
    if (closing_) return;
    if (!dirty()) {
        closeNow();
        return;
    }
    const auto answered = [this](bool yes) {
        if (yes) closeNow();
    };
    startBound(this, DialogCenter::instance().confirm(S::current().printerLeaveConfirm()), answered,
               QStringLiteral("PrinterStation.close"));
}

void PrinterStationViewModel::closeNow() {
    if (closing_) return;
    closing_ = true;
    Q_EMIT closeRequested();
}

// ---- discovery ----------------------------------------------------------------------------------

QList<SettingFoundPrinter> PrinterStationViewModel::foundPrinters() const {
    QList<SettingFoundPrinter> out;
    const S s = S::current();
    const auto current = device().primaryId();
    for (const auto& m : cubit_->state().models) {
        const bool impact = printer::isImpactSeries(m.series);
        const DevicePaperSize paper = paperSizeFor(m);
        const auto id = DeviceInfoModelExt::primaryId(m);
        out.append(SettingFoundPrinter{m.name.isEmpty() ? QStringLiteral("Printer") : m.name, DeviceInfoModelExt::deviceInfo(m),
                                       impact ? s.printerDeviceTypeImpact() : s.printerDeviceTypeThermal(),
                                       impact ? s.printerImpact() : s.printerThermal(), DevicePaperSizeExt::description(paper, s),
                                       id.has_value() && id == current});
    }
    return out;
}

void PrinterStationViewModel::startDiscovery() {
    if (detecting_) return;
    detecting_ = true;
    Q_EMIT changed();
    auto holder = cubit_;
    const int wait = discoveryDelayMs_;
    const auto apply = [this, holder](std::optional<std::vector<printer::DeviceInfoModel>> found) {
        detecting_ = false;
        if (found && holder == cubit_) holder->updateDeviceModels(*found);
        Q_EMIT changed();
    };
    startBound(this, discoverAfter(holder, wait), apply, QStringLiteral("PrinterStation.discover"));
}

void PrinterStationViewModel::choosePrinter(int index) {
    const auto& models = cubit_->state().models;
    if (index < 0 || size_t(index) >= models.size()) return;
    const POSPrinterDevice next = takeOverDiscovered(device(), models[size_t(index)], kWindows);
    if (next.type == ConnectionType::usb) {
        // Opening a USB printer is what asks the system for access. The choice waits for the
        // answer only where a system prompt gives one (a named Windows printer); elsewhere the
        // bridge answers false at once. A refused access never stops the choice.
        const bool waitForAnswer = kWindows && !next.connectionName.value_or(QString()).isEmpty();
        if (waitForAnswer) {
            auto holder = cubit_;
            const auto take = [this, holder, next](bool) {
                if (holder == cubit_) holder->updateDeviceInfo(next);
            };
            startBound(this, PrinterDeviceBloc::requestPermission(next), take, QStringLiteral("PrinterStation.usbAccess"));
            return;
        }
        spawn(detail::discardResult(PrinterDeviceBloc::requestPermission(next)), QStringLiteral("PrinterStation.usbAccess"));
    }
    cubit_->updateDeviceInfo(next);
}

// ---- address entry ------------------------------------------------------------------------------

void PrinterStationViewModel::setAddressText(const QString& text) {
    const QString t = text.trimmed();
    addressValid_ = isValidIpv4(t);
    addressError_ = t.isEmpty() || addressValid_ ? QString() : S::current().printerInvalidIp();
    Q_EMIT addressChanged();
}

bool PrinterStationViewModel::applyAddress(const QString& text) {
    setAddressText(text);
    if (!addressValid_) {
        addressError_ = S::current().printerInvalidIp();
        Q_EMIT addressChanged();
        return false;
    }
    cubit_->updateDeviceInfo(withAddress(device(), text.trimmed()));
    return true;
}

// ---- model editor -------------------------------------------------------------------------------

QString PrinterStationViewModel::workDeviceType() const { return toString(modelWork_.deviceType); }
QString PrinterStationViewModel::workPaperSize() const { return toString(modelWork_.paperSize); }

void PrinterStationViewModel::beginModelEdit() {
    modelWork_ = device();
    Q_EMIT workChanged();
}

void PrinterStationViewModel::setWorkDeviceType(const QString& type) {
    modelWork_.deviceType = type == QLatin1String("dot_matrix") ? POSDeviceType::dot_matrix : POSDeviceType::thermal;
    Q_EMIT workChanged();
}

void PrinterStationViewModel::setWorkPaperSize(const QString& size) {
    modelWork_.paperSize = paperOfName(size);
    Q_EMIT workChanged();
}

void PrinterStationViewModel::confirmModel() {
    POSPrinterDevice d = device();
    d.deviceType = modelWork_.deviceType;
    d.paperSize = modelWork_.paperSize;
    cubit_->updateDeviceInfo(d);
}

QString PrinterStationViewModel::deviceTypeName(const QString& type) const {
    return POSDeviceTypeExt::toName(type == QLatin1String("dot_matrix") ? POSDeviceType::dot_matrix : POSDeviceType::thermal,
                                    S::current());
}

QString PrinterStationViewModel::paperName(const QString& size) const {
    return DevicePaperSizeExt::description(paperOfName(size), S::current());
}

// ---- options editor -----------------------------------------------------------------------------

void PrinterStationViewModel::beginOptions(int billType) {
    optType_ = static_cast<BillType>(billType);
    if (optType_ == BillType::unknown) optType_ = BillType::customer_receipt;
    optWork_ = device();
    optApplyFor_ = applyPrinterForTypeOf(optWork_.setting);
    optCopiesText_ = QString::number(copiesOf(optWork_.setting.numberConsecutive, optType_));
    Q_EMIT workChanged();
}

SettingPrinterOptions PrinterStationViewModel::options() const {
    const S s = S::current();
    const PosPrinterSetting& st = optWork_.setting;
    const auto& on = optWork_.billTypes;
    const bool chosen =
        optApplyFor_ == ApplyPrinterForType::product ? !st.productIds.empty() : !st.applyAllCategories && !st.categoryIds.empty();
    const bool copiesValid = copyCount(optCopiesText_).has_value();
    SettingPrinterOptions out;
    out.type = toString(optType_);
    out.title = s.printerEnabledFor(BillTypeExt::getName(optType_, s));
    out.on = std::find(on.begin(), on.end(), optType_) != on.end();
    out.showLogo = st.showLogo;
    out.autoPrintCustomer = st.autoPrintCustomer;
    out.showPrice = st.showPrice;
    out.separateItems = st.separateItems;
    out.fontWeight = toString(st.fontWeight);
    out.printWhenPay = st.printWhenPay;
    out.choice = choiceOf(st, optApplyFor_);
    out.showRelevant = chosen;
    out.allowRelevant = st.allowPrintOrderStation;
    out.copies = optCopiesText_;
    out.copiesError = copiesValid ? QString() : s.invalidNumberOfCopies();
    return out;
}

void PrinterStationViewModel::setOption(const QString& key, const QVariant& value) {
    PosPrinterSetting& st = optWork_.setting;
    if (key == QLatin1String("on"))
        optWork_.billTypes = toggled(optWork_.billTypes, optType_, value.toBool());
    else if (key == QLatin1String("showLogo"))
        st.showLogo = value.toBool();
    else if (key == QLatin1String("autoPrintCustomer"))
        st.autoPrintCustomer = value.toBool();
    else if (key == QLatin1String("showPrice"))
        st.showPrice = value.toBool();
    else if (key == QLatin1String("separateItems"))
        st.separateItems = value.toBool();
    else if (key == QLatin1String("fontWeight"))
        st.fontWeight = value.toString() == QLatin1String("medium") ? DeviceFontWeight::medium : DeviceFontWeight::small;
    else if (key == QLatin1String("printWhenPay"))
        st.printWhenPay = value.toBool();
    else if (key == QLatin1String("applyFor")) {
        optApplyFor_ =
            value.toString() == QLatin1String("product") ? ApplyPrinterForType::product : ApplyPrinterForType::category;
        st = afterApplyForChange(st, optApplyFor_);
    } else if (key == QLatin1String("allCategories"))
        st.applyAllCategories = value.toBool();
    else if (key == QLatin1String("categoryIds"))
        st.categoryIds = fromVariantList(value);
    else if (key == QLatin1String("productIds"))
        st.productIds = fromVariantList(value);
    else if (key == QLatin1String("allowRelevant"))
        st.allowPrintOrderStation = value.toBool();
    else if (key == QLatin1String("copies")) {
        optCopiesText_ = value.toString();
        // A count that does not read, or is below 0, is stored as one copy; the field says why.
        st.numberConsecutive = withCopies(st.numberConsecutive, optType_, copyCount(optCopiesText_).value_or(1));
    } else
        return;
    Q_EMIT workChanged();
}

bool PrinterStationViewModel::confirmOptions() {
    const S s = S::current();
    switch (checkSelection(optWork_.setting, optApplyFor_)) {
    case SelectionCheck::productsRequired: showError(s.selectProductsRequired()); return false;
    case SelectionCheck::categoriesRequired: showError(s.selectCategoriesRequired()); return false;
    case SelectionCheck::ok: break;
    }
    POSPrinterDevice d = optWork_;
    d.setting = boundTo(d.setting, optApplyFor_);
    cubit_->updateDeviceInfo(d);
    return true;
}

// ---- label options ------------------------------------------------------------------------------

SettingLabelOptions PrinterStationViewModel::label() const {
    const PosPrinterSetting& st = device().setting;
    SettingLabelOptions out;
    out.width = labelWidthText_;
    out.height = labelHeightText_;
    out.widthError = small_ ? QString() : paperLimitError(labelWidthText_, 100);
    out.heightError = small_ ? QString() : paperLimitError(labelHeightText_, 200);
    out.dpi = toString(st.dpi);
    out.printWhenPay = st.printWhenPay;
    out.choice = choiceOf(st, labelApplyFor_);
    out.copies = labelCopiesText_;
    out.copiesError = copyCount(labelCopiesText_) ? QString() : S::current().invalidNumberOfCopies();
    return out;
}

void PrinterStationViewModel::setLabel(const QString& key, const QVariant& value) {
    PosPrinterSetting st = device().setting;
    if (key == QLatin1String("width") || key == QLatin1String("height")) {
        const bool width = key == QLatin1String("width");
        (width ? labelWidthText_ : labelHeightText_) = value.toString();
        // An emptied or unreadable field keeps the size it had.
        if (const auto v = wholeNumber(value.toString())) (width ? st.paperWidth : st.paperHeight) = *v;
    } else if (key == QLatin1String("dpi")) {
        const QString v = value.toString();
        st.dpi = v == QLatin1String("600") ? DPI::dpi600 : v == QLatin1String("300") ? DPI::dpi300 : DPI::dpi200;
    } else if (key == QLatin1String("printWhenPay"))
        st.printWhenPay = value.toBool();
    else if (key == QLatin1String("applyFor")) {
        labelApplyFor_ =
            value.toString() == QLatin1String("product") ? ApplyPrinterForType::product : ApplyPrinterForType::category;
        st = afterApplyForChange(st, labelApplyFor_);
    } else if (key == QLatin1String("allCategories"))
        st.applyAllCategories = value.toBool();
    else if (key == QLatin1String("categoryIds"))
        st.categoryIds = fromVariantList(value);
    else if (key == QLatin1String("productIds"))
        st.productIds = fromVariantList(value);
    else if (key == QLatin1String("copies")) {
        labelCopiesText_ = value.toString();
        st.numberConsecutive =
            withCopies(st.numberConsecutive, BillType::food_service_counter_receipt, copyCount(labelCopiesText_).value_or(1));
    } else
        return;
    POSPrinterDevice d = device();
    d.setting = boundTo(st, labelApplyFor_);
    cubit_->updateDeviceInfo(d);
    Q_EMIT changed();
}

// ---- catalogue ----------------------------------------------------------------------------------

void PrinterStationViewModel::setChoice(bool label, const QString& key, const QVariant& value) {
    if (label)
        setLabel(key, value);
    else
        setOption(key, value);
}

void PrinterStationViewModel::removeChoiceId(bool label, const QString& id) {
    const bool products = (label ? labelApplyFor_ : optApplyFor_) == ApplyPrinterForType::product;
    const PosPrinterSetting& st = label ? device().setting : optWork_.setting;
    QStringList ids = toStringList(products ? st.productIds : st.categoryIds);
    ids.removeAll(id);
    setChoice(label, products ? QStringLiteral("productIds") : QStringLiteral("categoryIds"), ids);
}

QList<SettingCatalogRow> PrinterStationViewModel::catalogue(const QString& kind) const {
    QList<SettingCatalogRow> out;
    if (!catalogue_) return out;
    if (kind == QLatin1String("product")) {
        for (const Product& p : catalogue_->state().products)
            out.append(SettingCatalogRow{p.id.value_or(QString()), p.name.value_or(QString()), false});
        return out;
    }
    for (const Category& c : catalogue_->defaultCategories())
        out.append(SettingCatalogRow{c.id.value_or(QString()), c.name.value_or(QString()), false});
    return out;
}

SettingCatalogChoice PrinterStationViewModel::choiceOf(const PosPrinterSetting& st, ApplyPrinterForType applyFor) const {
    const bool products = applyFor == ApplyPrinterForType::product;
    SettingCatalogChoice out;
    out.applyFor = toString(applyFor);
    out.byProduct = products;
    out.allCategories = st.applyAllCategories;
    out.categoryIds = toStringList(st.categoryIds);
    out.productIds = toStringList(st.productIds);
    out.chips = products ? chips(st.productIds, true) : chips(st.categoryIds, false);
    out.chipCount = int(out.chips.size());
    return out;
}

void PrinterStationViewModel::fillPicker(CatalogPickerViewModel* picker, bool label) const {
    if (!picker) return;
    const bool products = (label ? labelApplyFor_ : optApplyFor_) == ApplyPrinterForType::product;
    const PosPrinterSetting& st = label ? device().setting : optWork_.setting;
    picker->setItems(catalogue(products ? QStringLiteral("product") : QStringLiteral("category")));
    picker->setSortByName(products);
    picker->setChosen(toStringList(products ? st.productIds : st.categoryIds));
    picker->search(QString());
}

QList<SettingCatalogRow> PrinterStationViewModel::chips(const std::vector<QString>& ids, bool products) const {
    QList<SettingCatalogRow> out;
    if (!catalogue_) return out;
    const auto chosen = [&ids](const std::optional<QString>& id) {
        return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
    };
    // In the catalogue's order; ids the catalogue no longer knows show no chip.
    if (products) {
        for (const Product& p : catalogue_->state().products)
            if (chosen(p.id))
                out.append(SettingCatalogRow{*p.id, p.name.value_or(QString()), false});
    } else {
        for (const Category& c : catalogue_->state().categories)
            if (chosen(c.id))
                out.append(SettingCatalogRow{*c.id, c.name.value_or(QString()), false});
    }
    return out;
}

void PrinterStationViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}
void PrinterStationViewModel::showSuccess(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(message, S::current().notification());
}

namespace PrinterEditorRoutes {

namespace {
struct RouteRow {
    const char* page;
    const char* desktop;
    const char* small;
};
constexpr RouteRow kRoutes[] = {{"form", "/printers", "/create"},
                                {"discovers", "/discovers", "/discovers"},
                                {"advanced", "/advanced-setup", "/advancedSetup"},
                                {"model", "/edit-model", "/editModel"},
                                {"option", "/edit-option", "/editOption"}};
}  // namespace

QString pageOf(const QString& route, bool small) {
    for (const RouteRow& r : kRoutes)
        if (route == QLatin1String(small ? r.small : r.desktop)) return QString::fromLatin1(r.page);
    return {};
}

QString routeOf(const QString& page, bool small) {
    for (const RouteRow& r : kRoutes)
        if (page == QLatin1String(r.page)) return QString::fromLatin1(small ? r.small : r.desktop);
    return {};
}

}  // namespace PrinterEditorRoutes

}  // namespace pos
