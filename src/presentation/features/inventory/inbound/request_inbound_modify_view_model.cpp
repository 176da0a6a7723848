#include "presentation/features/inventory/inbound/request_inbound_modify_view_model.h"

#include "common/core/clock.h"
#include "common/core/date_time.h"
#include "common/utils/date_time_utils.h"
#include "data/models/inventory/inventory_util.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/inventory_form_model.h"
#include "presentation/features/inventory/common/inventory_parties.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QPointer>
#include <QVariantMap>

namespace pos::inventory {

namespace X = RequestInboundEditStateX;

namespace {
const QString kTypeField = QStringLiteral("transactionType");
const QString kSourceField = QStringLiteral("sourceId");
const QString kDestinationField = QStringLiteral("destinationId");
const QString kDateField = QStringLiteral("execDate");
const QString kCodeField = QStringLiteral("code");

// The arguments of the page on top of the section's navigator (this page, while it is made).
const RequestInboundModifyArgs* modifyArgs() {
    InventoryNavigator* navigator = InventoryNavigator::current();
    const RouteArguments* args = navigator ? navigator->topArguments() : nullptr;
    return args ? routeArg<RequestInboundModifyArgs>(*args) : nullptr;
}

std::optional<TransactionTypeEnum> typeOf(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!v.isValid() || v.isNull() || !ok || n < 0 || n > static_cast<int>(TransactionTypeEnum::unknown)) return std::nullopt;
    return static_cast<TransactionTypeEnum>(n);
}

QString textOf(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }
}  // namespace

QString transactionCodePrefix(TransactionTypeEnum type) {
    switch (type) {
    case TransactionTypeEnum::importFromVendorsToWarehouses: return QStringLiteral("NHAP");
    case TransactionTypeEnum::transferFromWarehousesToVendors: return QStringLiteral("XUAT");
    case TransactionTypeEnum::transferFromWarehousesToWarehouses: return QStringLiteral("LC");
    default: return QStringLiteral("INV");
    }
}

void RequestInboundModifyViewModel::setHolderSource(std::function<std::shared_ptr<RequestInboundEditBloc>()> source) {
    HolderSource<RequestInboundModifyViewModel, RequestInboundEditBloc>::override() = std::move(source);
}

RequestInboundModifyViewModel::RequestInboundModifyViewModel(QObject* parent)
    : RequestInboundModifyViewModel(
          HolderSource<RequestInboundModifyViewModel, RequestInboundEditBloc>::get("RequestInboundModifyScreen"),
          modifyArgs() ? modifyArgs()->detail : nullptr,
          modifyArgs() && !modifyArgs()->detail ? std::optional(modifyArgs()->type) : std::nullopt, parent) {}

RequestInboundModifyViewModel::RequestInboundModifyViewModel(std::shared_ptr<RequestInboundEditBloc> bloc,
                                                             std::shared_ptr<const RequestTransactionDetailModel> detail,
                                                             std::optional<TransactionTypeEnum> type, QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)), detail_(std::move(detail)), type_(type) {
    if (bloc_) subscription_ = bloc_->listen([this](const RequestInboundEditState& s) { onState(s); });
}

RequestInboundModifyViewModel::~RequestInboundModifyViewModel() {
    subscription_.cancel();
    // The page's own holder goes with it.
    if (bloc_) bloc_->close();
}

QObject* RequestInboundModifyViewModel::blocObject() const { return bloc_.get(); }
QObject* RequestInboundModifyViewModel::form() const { return form_.data(); }
const RequestInboundEditState* RequestInboundModifyViewModel::state() const { return bloc_ ? &bloc_->state() : nullptr; }
ToastCenter* RequestInboundModifyViewModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

QVariant RequestInboundModifyViewModel::typeValue() const {
    return form_ ? form_->value(kTypeField) : QVariant();
}

QVariant RequestInboundModifyViewModel::execDateValue() const {
    return form_ ? form_->value(kDateField) : QVariant();
}

void RequestInboundModifyViewModel::setForm(QObject* form) {
    auto* f = qobject_cast<InventoryFormModel*>(form);
    if (form_ == f) return;
    form_ = f;
    if (form_) {
        form_->addField(kTypeField, QStringLiteral("required"));
        form_->addField(kDateField);
        form_->addField(kCodeField);
        form_->setValue(kTypeField,
                        static_cast<int>(detail_ && detail_->transactionType ? *detail_->transactionType : selectedType()));
        form_->setValue(kDateField, QVariant::fromValue(appClock().now().toQDateTime()));
        form_->setValue(kCodeField, detail_ ? detail_->code.value_or(QString()) : generatedCode());
        connect(form_, &InventoryFormModel::valuesChanged, this, &RequestInboundModifyViewModel::changed);
        if (shownDetail_) fillFromDetail(*shownDetail_);
    }
    Q_EMIT formChanged();
    Q_EMIT changed();
}

void RequestInboundModifyViewModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

QString RequestInboundModifyViewModel::title() const {
    return detail_ ? detail_->code.value_or(QString()) : S::current().createRequest();
}

QList<KitOption> RequestInboundModifyViewModel::typeItems() const {
    QList<KitOption> items;
    for (TransactionTypeEnum t : createTransactionTypes())
        items << KitOption{::pos::inventory::title(t, S::current()), static_cast<int>(t)};
    return items;
}

TransactionTypeEnum RequestInboundModifyViewModel::selectedType() const {
    if (form_) {
        if (const auto t = typeOf(form_->value(kTypeField))) return *t;
    }
    if (type_) return *type_;
    return createTransactionTypes().front();
}

QDateTime RequestInboundModifyViewModel::selectedExecDate() const {
    const QVariant v = form_ ? form_->value(kDateField) : QVariant();
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d : appClock().now().toQDateTime();
}

bool RequestInboundModifyViewModel::sourceIsVendor() const {
    return form_ && typeOf(form_->value(kTypeField)) == TransactionTypeEnum::importFromVendorsToWarehouses;
}
bool RequestInboundModifyViewModel::destinationIsVendor() const {
    return form_ && typeOf(form_->value(kTypeField)) == TransactionTypeEnum::transferFromWarehousesToVendors;
}

// A deleted vendor or warehouse is no end of a new movement: the pickers leave it out.
QVariantList RequestInboundModifyViewModel::sourceVendors() const {
    return state() && sourceIsVendor() ? livePartyList(state()->vendors) : QVariantList{};
}
QVariantList RequestInboundModifyViewModel::sourceWarehouses() const {
    return state() && !sourceIsVendor() ? livePartyList(state()->warehouses) : QVariantList{};
}
QVariantList RequestInboundModifyViewModel::destinationVendors() const {
    return state() && destinationIsVendor() ? livePartyList(state()->vendors) : QVariantList{};
}
QVariantList RequestInboundModifyViewModel::destinationWarehouses() const {
    return state() && !destinationIsVendor() ? livePartyList(state()->warehouses) : QVariantList{};
}
QStringList RequestInboundModifyViewModel::sourceDisabledIds() const {
    return {state() ? state()->destinationId.value_or(QString()) : QString()};
}
QStringList RequestInboundModifyViewModel::destinationDisabledIds() const {
    return {state() ? state()->sourceId.value_or(QString()) : QString()};
}

namespace {
// The name of the party the field holds among the lists it offers; `fallback` for none.
QString partyLabel(const QString& id, const QVariantList& vendors, const QVariantList& warehouses, const QString& fallback) {
    if (id.isEmpty()) return fallback;
    for (const QVariantList* list : {&vendors, &warehouses})
        for (const QVariant& p : *list) {
            const QVariantMap m = p.toMap();
            if (m.value(QStringLiteral("id")).toString() == id) return m.value(QStringLiteral("name")).toString();
        }
    return fallback;
}
}  // namespace

QString RequestInboundModifyViewModel::sourceLabel() const {
    if (!form_ || !typeOf(form_->value(kTypeField))) return S::current().invFormsFrom();
    return partyLabel(textOf(form_->value(kSourceField)), sourceVendors(), sourceWarehouses(), S::current().invFormsFrom());
}
QString RequestInboundModifyViewModel::destinationLabel() const {
    if (!form_ || !typeOf(form_->value(kTypeField))) return S::current().invFormsTo();
    return partyLabel(textOf(form_->value(kDestinationField)), destinationVendors(), destinationWarehouses(),
                      S::current().invFormsTo());
}

bool RequestInboundModifyViewModel::hasSource() const { return state() && state()->sourceId.has_value(); }
bool RequestInboundModifyViewModel::canConfirm() const { return state() && X::validate(*state()); }
int RequestInboundModifyViewModel::offeredCount() const {
    return state() ? static_cast<int>(X::inStockIngredients(*state()).size()) : 0;
}
int RequestInboundModifyViewModel::lineCount() const {
    return state() ? static_cast<int>(state()->requestIngredients.size()) : 0;
}

bool RequestInboundModifyViewModel::metadataComplete() const {
    if (!form_) return false;
    return typeOf(form_->value(kTypeField)) && !textOf(form_->value(kSourceField)).isEmpty() &&
           !textOf(form_->value(kDestinationField)).isEmpty() && form_->value(kDateField).toDateTime().isValid();
}
bool RequestInboundModifyViewModel::metadataExpanded() const { return metadataExpanded_ || !hasSource(); }
QString RequestInboundModifyViewModel::codeText() const { return form_ ? textOf(form_->value(kCodeField)) : QString(); }

QString RequestInboundModifyViewModel::generatedCode(std::optional<QDateTime> date,
                                                     std::optional<TransactionTypeEnum> type) const {
    return InventoryUtil::generateTransactionCode(DateTime::fromQDateTime(date ? *date : selectedExecDate()),
                                                  transactionCodePrefix(type ? *type : selectedType()));
}

void RequestInboundModifyViewModel::start() {
    if (started_ || !bloc_) return;
    started_ = true;
    const TransactionTypeEnum initial = type_ ? *type_ : createTransactionTypes().front();
    if (!detail_) changeType(static_cast<int>(initial));
    InitRequestInboundEvent init;
    if (detail_) init.detail = *detail_;
    if (!detail_) init.transactionType = initial;
    bloc_->add(std::move(init));
}

void RequestInboundModifyViewModel::onState(const RequestInboundEditState& s) {
    const bool same = s.detail ? (shownDetail_ && *shownDetail_ == *s.detail) : !shownDetail_;
    if (!same) {
        shownDetail_ = s.detail ? std::make_unique<RequestTransactionDetailModel>(*s.detail) : nullptr;
        if (shownDetail_ && form_) fillFromDetail(*shownDetail_);
    }
    Q_EMIT changed();
}

void RequestInboundModifyViewModel::fillFromDetail(const RequestTransactionDetailModel& d) {
    form_->setValue(kCodeField, d.code.value_or(QString()));
    const DateTime exec = DateTimeUtils::parseDateFromString(d.execDate.value_or(QString()));
    form_->setValue(kDateField, QVariant::fromValue(exec.toQDateTime()));
    form_->setValue(kSourceField, d.sourceId ? QVariant(*d.sourceId) : QVariant());
    form_->setValue(kDestinationField, d.destinationId ? QVariant(*d.destinationId) : QVariant());
    form_->setValue(kTypeField, d.transactionType ? QVariant(static_cast<int>(*d.transactionType)) : QVariant());
}

void RequestInboundModifyViewModel::changeType(const QVariant& value) {
    const auto type = typeOf(value);
    if (!type || !bloc_) return;
    if (form_) {
        form_->didChange(kTypeField, static_cast<int>(*type));
        if (!textOf(form_->value(kSourceField)).isEmpty()) form_->setValue(kSourceField, QVariant());
        if (!textOf(form_->value(kDestinationField)).isEmpty()) form_->setValue(kDestinationField, QVariant());
    }
    bloc_->add(UpdateRequestInboundEvent{.transactionType = [t = *type] { return std::optional(t); },
                                         .requestIngredients = [] { return std::vector<TransactionItemModel>{}; },
                                         .sourceId = [] { return std::optional<QString>(); },
                                         .destinationId = [] { return std::optional<QString>(); }});
    if (form_) form_->setValue(kCodeField, generatedCode(std::nullopt, *type));
    syncMetadataCollapsed();
    Q_EMIT changed();
}

void RequestInboundModifyViewModel::changeSource(const QString& id) {
    if (!bloc_) return;
    bloc_->add(UpdateSourceDestinationEvent{.sourceId = [id] { return std::optional(id); }});
    syncMetadataCollapsed();
}

void RequestInboundModifyViewModel::changeDestination(const QString& id) {
    if (!bloc_) return;
    bloc_->add(UpdateSourceDestinationEvent{.destinationId = [id] { return std::optional(id); }});
    syncMetadataCollapsed();
}

void RequestInboundModifyViewModel::changeExecDate(const QVariant& date) {
    if (!form_) return;
    const QDateTime d = date.toDateTime();
    form_->didChange(kDateField, d.isValid() ? QVariant::fromValue(d) : QVariant());
    if (d.isValid()) form_->setValue(kCodeField, generatedCode(d));
    syncMetadataCollapsed();
    Q_EMIT changed();
}

void RequestInboundModifyViewModel::changeCode(const QString& code) {
    if (form_) form_->didChange(kCodeField, code);
}

void RequestInboundModifyViewModel::refreshCode() {
    if (form_) form_->setValue(kCodeField, generatedCode());
    syncMetadataCollapsed();
    Q_EMIT changed();
}

void RequestInboundModifyViewModel::codeFocusLost() { syncMetadataCollapsed(); }

void RequestInboundModifyViewModel::toggleMetadata() {
    if (!hasSource()) return;
    metadataExpanded_ = !metadataExpanded_;
    Q_EMIT changed();
}

void RequestInboundModifyViewModel::syncMetadataCollapsed() {
    const bool wanted = !metadataComplete();
    if (wanted == metadataExpanded_) return;
    metadataExpanded_ = wanted;
    Q_EMIT changed();
}

void RequestInboundModifyViewModel::submit() {
    if (!bloc_ || !form_ || !form_->validate() || !canConfirm()) return;
    const bool update = bloc_->state().detail && !bloc_->state().detail->id.value_or(QString()).isEmpty();
    showLoading();
    SubmitRequestInboundEvent e;
    const QDateTime exec = form_->value(kDateField).toDateTime();
    if (exec.isValid()) e.execDate = DateTime::fromQDateTime(exec);
    if (const QString id = textOf(form_->value(kSourceField)); !id.isEmpty()) e.sourceId = id;
    if (const QString id = textOf(form_->value(kDestinationField)); !id.isEmpty()) e.destinationId = id;
    e.code = textOf(form_->value(kCodeField));
    e.transactionType = typeOf(form_->value(kTypeField));
    QPointer<RequestInboundModifyViewModel> self(this);
    e.onResult = [self, update](const std::optional<QString>& error) {
        if (!self) return;
        self->hideLoading();
        const S& s = S::current();
        ToastCenter* toasts = self->toastCenter();
        if (error) {
            if (toasts) toasts->showError(update ? s.invInboundUpdateFailed() : s.invInboundCreateFailed(), s.notification());
            return;
        }
        if (toasts) toasts->showSuccess(update ? s.invInboundUpdateSuccess() : s.invInboundCreateSuccess(), s.notification());
        Q_EMIT self->saved();
        if (InventoryNavigator* navigator = InventoryNavigator::current()) navigator->pop(true);
    };
    bloc_->add(std::move(e));
}

void RequestInboundModifyViewModel::cancel() {
    if (InventoryNavigator* navigator = InventoryNavigator::current()) navigator->pop();
}

}  // namespace pos::inventory
