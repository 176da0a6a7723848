#include "presentation/features/inventory/in_out/inv_transaction_view_model.h"

#include "common/core/clock.h"
#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/in_out/in_out_screen_parts.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "shell/services/registry_lookup.h"

namespace pos::inventory {

namespace {
std::optional<QString> transactionSearchText(const QString& typed) {
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}
}  // namespace

void InvTransactionViewModel::setHolderSource(std::function<std::shared_ptr<InvInOutBloc>()> source) {
    HolderSource<InvTransactionViewModel, InvInOutBloc>::override() = std::move(source);
}
void InvTransactionViewModel::setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source) {
    HolderSource<InvTransactionViewModel, InventoryCubit>::override() = std::move(source);
}

InvTransactionViewModel::InvTransactionViewModel(QObject* parent)
    : InvTransactionViewModel(HolderSource<InvTransactionViewModel, InvInOutBloc>::get("InvTransactionScreen"),
                              HolderSource<InvTransactionViewModel, InventoryCubit>::get("InvTransactionScreen"), parent) {}

InvTransactionViewModel::InvTransactionViewModel(std::shared_ptr<InvInOutBloc> bloc, std::shared_ptr<InventoryCubit> inventory,
                                                 QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)), inventory_(std::move(inventory)), debounce_(new KeyedDebounce(this)) {
    if (bloc_) {
        filter_ = settled_ = bloc_->state().filter;
        rangeFrom_ = filter_.fromDate;
        rangeTo_ = filter_.toDate;
        // The text fields take the filter's texts once; later filters leave what was typed.
        codeText_ = filter_.transactionCode.value_or(QString());
        ingredientText_ = filter_.ingredientName.value_or(QString());
        blocSubscription_ = bloc_->listen([this](const InvInOutState&) { showState(); });
    }
    const auto showParties = [this] {
        const InventoryState& s = inventory_->state();
        partyLabels_.clear();
        partyIds_.clear();
        for (const auto& e : inOutPartyEntries(s.vendors, s.warehouses, S::current())) {
            partyIds_ << e.id;
            partyLabels_ << e.label;
        }
        Q_EMIT changed();
    };
    if (inventory_) {
        inventorySubscription_ = inventory_->listen([showParties](const InventoryState&) { showParties(); });
        showParties();
    } else {
        partyIds_ << QString();
        partyLabels_ << S::current().all();
    }
}

InvTransactionViewModel::~InvTransactionViewModel() {
    blocSubscription_.cancel();
    inventorySubscription_.cancel();
    // The page's own holder goes with it.
    if (bloc_) bloc_->close();
}

void InvTransactionViewModel::showState() {
    const InvInOutState& s = bloc_->state();
    QVariantList cards;
    cards.reserve(qsizetype(s.transactions.size()));
    const S& texts = S::current();
    for (std::size_t i = 0; i < s.transactions.size(); ++i)
        cards.append(inOutCardVariant(s.transactions[i], InvInOutBloc::rowNumber(s, int(i)), texts));
    cards_ = std::move(cards);
    // A settled load decides the choices shown: a failed one brings the previous ones back.
    if (s.status == InvInOutStatus::success || s.status == InvInOutStatus::failure) filter_ = s.filter;
    // A range from the holder replaces the last pick; the same range keeps it.
    if (s.filter.fromDate != settled_.fromDate || s.filter.toDate != settled_.toDate) {
        rangeFrom_ = s.filter.fromDate;
        rangeTo_ = s.filter.toDate;
    }
    settled_ = s.filter;
    Q_EMIT changed();
}

QString InvTransactionViewModel::content() const {
    if (!bloc_) return QStringLiteral("error");
    const InvInOutState& s = bloc_->state();
    const bool empty = s.transactions.empty();
    if (s.status == InvInOutStatus::initial || (s.status == InvInOutStatus::loading && empty)) return QStringLiteral("skeleton");
    if (s.status == InvInOutStatus::failure && empty) return QStringLiteral("error");
    if (s.status == InvInOutStatus::success && empty) return QStringLiteral("empty");
    return QStringLiteral("list");
}

bool InvTransactionViewModel::loading() const { return bloc_ && bloc_->state().status == InvInOutStatus::loading; }
int InvTransactionViewModel::currentPage() const { return bloc_ ? bloc_->state().page : 1; }
int InvTransactionViewModel::pageSize() const { return bloc_ ? bloc_->state().take : 10; }
int InvTransactionViewModel::total() const { return bloc_ ? int(bloc_->state().total) : 0; }

QString InvTransactionViewModel::rangeText() const {
    const QString text = inOutRangeText(rangeFrom_, rangeTo_);
    return text.isEmpty() ? S::current().invFiltersSelectDateRange() : text;
}

QStringList InvTransactionViewModel::typeEntries() const {
    const S& s = S::current();
    QStringList out{s.all()};
    for (const QVariant& option : inOutTypeOptions(s)) out << option.toMap().value(QStringLiteral("title")).toString();
    return out;
}

int InvTransactionViewModel::typeIndex() const {
    if (!filter_.transactionType) return 0;
    const auto& all = transactionTypeValues();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == *filter_.transactionType && all[i] != TransactionTypeEnum::unknown) return int(i) + 1;
    return 0;
}

QStringList InvTransactionViewModel::partyEntries() const { return partyLabels_; }
int InvTransactionViewModel::sourceIndex() const {
    return filter_.fromId ? std::max<int>(0, int(partyIds_.indexOf(*filter_.fromId))) : 0;
}
int InvTransactionViewModel::destinationIndex() const {
    return filter_.toId ? std::max<int>(0, int(partyIds_.indexOf(*filter_.toId))) : 0;
}

void InvTransactionViewModel::start() {
    if (bloc_) bloc_->add(GetTransactionsEvent{1});
}

void InvTransactionViewModel::retry() { start(); }

void InvTransactionViewModel::requestPage(int page) {
    if (bloc_ && page >= 1) bloc_->add(GetTransactionsEvent{page});
}

void InvTransactionViewModel::requestPageSize(int size) {
    if (bloc_ && size > 0) bloc_->add(GetTransactionsEvent{1, size});
}

void InvTransactionViewModel::sendFilter(const InvInOutFilter& next) {
    if (!bloc_) return;
    filter_ = next;
    bloc_->add(SetFilterEvent{next});
    Q_EMIT changed();
}

void InvTransactionViewModel::typeCode(const QString& text) {
    codeText_ = text;
    debounce_->run(kCodeSearchKey, std::chrono::milliseconds(kSearchPauseMs), [this, text] {
        const auto code = transactionSearchText(text);
        sendFilter(filter_.copyWithNullable({.transactionCode = [code] { return code; }}));
    });
}

void InvTransactionViewModel::typeIngredient(const QString& text) {
    ingredientText_ = text;
    debounce_->run(kNameSearchKey, std::chrono::milliseconds(kSearchPauseMs), [this, text] {
        const auto name = transactionSearchText(text);
        sendFilter(filter_.copyWithNullable({.ingredientName = [name] { return name; }}));
    });
}

void InvTransactionViewModel::pickType(int index) {
    const auto& all = transactionTypeValues();
    std::optional<TransactionTypeEnum> type;
    if (index >= 1 && std::size_t(index) <= all.size() && all[std::size_t(index) - 1] != TransactionTypeEnum::unknown)
        type = all[std::size_t(index) - 1];
    sendFilter(filter_.copyWithNullable({.transactionType = [type] { return type; }}));
}

void InvTransactionViewModel::pickSource(int index) {
    std::optional<QString> id;
    if (index >= 1 && index < partyIds_.size()) id = partyIds_[index];
    sendFilter(filter_.copyWithNullable({.fromId = [id] { return id; }}));
}

void InvTransactionViewModel::pickDestination(int index) {
    std::optional<QString> id;
    if (index >= 1 && index < partyIds_.size()) id = partyIds_[index];
    sendFilter(filter_.copyWithNullable({.toId = [id] { return id; }}));
}

QStringList InvTransactionViewModel::pickerInitialRange() const {
    return inOutPickerDays(rangeFrom_, rangeTo_, appClock().now());
}
QDate InvTransactionViewModel::pickerFirstDate() const { return inOutFirstPickableDay(); }
QDate InvTransactionViewModel::pickerLastDate() const { return appClock().now().toLocal().toQDateTime().date(); }

void InvTransactionViewModel::applyPickedRange(const QStringList& days) {
    const auto range = inOutPickedRange(days);
    if (!range) return;
    rangeFrom_ = range->first;
    rangeTo_ = range->second;
    const DateTime from = range->first, to = range->second;
    sendFilter(filter_.copyWithNullable(
        {.fromDate = [from] { return std::optional(from); }, .toDate = [to] { return std::optional(to); }}));
}

void InvTransactionViewModel::createImport() { openCreate(TransactionTypeEnum::importFromVendorsToWarehouses); }
void InvTransactionViewModel::createReturn() { openCreate(TransactionTypeEnum::transferFromWarehousesToVendors); }

void InvTransactionViewModel::openCreate(TransactionTypeEnum type) {
    RequestInboundModifyArgs args;
    args.type = type;
    const RouteResult pending = InventoryNavigate::pushNamed(QStringLiteral("/inbound/modify"), args);
    if (!pending) return;
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
        if (result.toBool()) retry();
    });
}

}  // namespace pos::inventory
