#include "presentation/features/order_edit/order_edit_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/common/cart/cart_type_row.h"
#include "presentation/features/order_edit/order_edit_rows.h"
#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/core/shop_context.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/general_setting.h"
#include "data/models/order/order_ext.h"
#include "data/models/order/order_item_ext.h"
#include "data/repositories/table_repository.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_error.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_events.h"
#include "presentation/common/printer/printer_device_state.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QStringList>
#include <algorithm>
#include <set>

namespace pos {

namespace {

constexpr const char* kOrderEditViewModelScreen = "Order edit";
constexpr const char* kRoute = "/editOrder";

QString typeKey(bool toGo) { return toGo ? QStringLiteral("toGo") : QStringLiteral("dineIn"); }

QString money(double cents) { return formatCurrency(cents); }

QString lineDetails(const OrderItem& line) {
    QStringList parts;
    if (line.productType != ProductType::configurable) {
        const QString size = line.productSizeName.value_or(QString());
        if (!size.isEmpty()) parts << S::current().size() + QStringLiteral(" (") + size + QStringLiteral(")");
    }
    for (const OrderOptionType& t : line.optionTypes.value_or(std::vector<OrderOptionType>{})) {
        QStringList chosen;
        for (const OrderOption& o : t.options) chosen << QStringLiteral("(") + o.name.value_or(QString()) + QStringLiteral(")");
        parts << t.name.value_or(QString()) + chosen.join(QStringLiteral(","));
    }
    for (const OrderLinkedProductGroup& g : line.linkedProductGroups.value_or(std::vector<OrderLinkedProductGroup>{})) {
        QStringList products;
        for (const OrderLinkProduct& lp : g.linkedProducts)
            products << OrderLinkProductExt::getName(lp) + QStringLiteral(" (x") + QString::number(lp.qty.value_or(0)) +
                            QStringLiteral(")");
        parts << g.name.value_or(QString()) + QStringLiteral(" ") + products.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral(" · "));
}

QString addedDetails(const Product& line) {
    QStringList parts;
    if (line.type != ProductType::configurable) {
        const QString size = ProductExt::crrSize(line);
        if (!size.isEmpty()) parts << size;
    }
    for (const ProductOptionType& g : line.productOptionTypes)
        for (const ProductOption& o : ProductOptionExt::options(g))
            if (o.isSelected) parts << o.name.value_or(QString());
    return parts.join(QStringLiteral(", "));
}

// A time as the time fields show it, in the shop currency's short pattern; "--:--" for none.
QString timeFieldText(const std::optional<DateTime>& t) {
    if (!t) return QStringLiteral("--:--");
    return DateTimeUtils::getDate(*t, CurrencyExt::formatDateTimeShort(shopContext().currency));
}

std::set<QString> idsOf(const std::vector<QString>& ids) { return {ids.begin(), ids.end()}; }

// The shop's tables, or nothing when they cannot be read (the sheet then shows none).
QCoro::Task<std::optional<std::vector<TableInfo>>> fetchTables(std::shared_ptr<TableRepository> repo, QString shopId) {
    try {
        TableQuery q;
        q.shopId = shopId;
        const auto reply = co_await repo->getTables(q);
        std::vector<TableInfo> out;
        if (reply.data && reply.data->tables)
            for (const auto& j : *reply.data->tables) out.push_back(TableInfo::fromJson(j));
        co_return out;
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Loading the tables failed"), std::current_exception());
    }
    co_return std::nullopt;
}

}  // namespace

namespace OrderEditRules {

std::vector<OrderItem> activeLines(const OrderState& s) {
    std::vector<OrderItem> out;
    if (!s.order) return out;
    for (const OrderItem& l : s.order->orderItems)
        if (l.qty.value_or(0) - OrderItemEditExt::deleteQty(l) > 0) out.push_back(l);
    return out;
}

std::vector<OrderItem> removedLines(const OrderState& s) {
    std::vector<OrderItem> out;
    if (!s.order) return out;
    for (const OrderItem& l : s.order->orderItems)
        if (OrderItemEditExt::deleteQty(l) > 0) out.push_back(l);
    return out;
}

SaveNeed saveNeed(const OrderState& s, bool shopNeedsTicket) {
    if (shopNeedsTicket && OrderStateExt::invalidTogo(s)) return SaveNeed::ticket;
    if (OrderStateExt::invalidDineIn(s)) return SaveNeed::table;
    if (OrderStateExt::invalidCustomer(s)) return SaveNeed::customer;
    return SaveNeed::nothing;
}

qint64 quantity(const OrderState& s) {
    qint64 n = 0;
    for (const OrderItem& l : activeLines(s)) n += l.qty.value_or(0) - OrderItemEditExt::deleteQty(l);
    for (const Product& p : s.addOrderItems) n += p.quantity;
    return n;
}

Shown shown(int active, int removed, int added, bool showAll) {
    if (showAll) return {active, removed, added};
    if (active > 0) return {1, 0, 0};
    return {0, removed > 0 ? 1 : 0, 0};
}

bool hasUnsavedChanges(const OrderState& s) {
    if (!s.order) return false;
    const Order& o = *s.order;
    if (!s.addOrderItems.empty()) return true;
    for (const OrderItem& l : o.orderItems)
        if (OrderItemEditExt::deleteQty(l) > 0 || l.isUpdateMetadata) return true;
    const EditOrderMetadata& m = s.metadata;
    if (m.toGo.value_or(false) != o.toGo.value_or(false) || m.tableId != o.tableId || m.ticketNumber != o.ticketNumber)
        return true;
    const QString customerId = m.customer ? m.customer->id.value_or(QString()) : QString();
    const QString customerName = m.customer ? m.customer->fullName.value_or(QString()) : QString();
    if (customerId != o.customerId.value_or(QString()) || customerName != o.customerName.value_or(QString())) return true;
    std::vector<QString> discountIds;
    for (const Discount& d : s.discountsSelected) discountIds.push_back(d.id.value_or(QString()));
    if (idsOf(discountIds) != idsOf(o.discountIds)) return true;
    const QString coupon = s.coupon ? s.coupon->couponCode.value_or(QString()) : QString();
    const QString loadedCoupon = o.coupon ? o.coupon->couponCode.value_or(QString()) : QString();
    if (coupon != loadedCoupon) return true;
    // The loaded fees are chosen again once the shop's fees arrive: until then nothing changed.
    if (!s.extraFeesSelected.empty() || o.extraFeeIds.empty()) {
        std::vector<QString> feeIds;
        for (const ExtraFee& f : s.extraFeesSelected) feeIds.push_back(f.id.value_or(QString()));
        if (idsOf(feeIds) != idsOf(o.extraFeeIds)) return true;
    }
    return false;
}

bool removalApproved(const OrderState& s, const std::optional<UserInfo>& user) {
    if (user && UserExt::canByPassPIN(*user)) return true;
    return s.approvedById && !s.approvedById->isEmpty();
}

DateTime defaultTime(const std::optional<DateTime>& orderCreatedAt, const DateTime& now) {
    return orderCreatedAt ? *orderCreatedAt : now;
}

std::optional<BillableTimes> editedTimes(const std::optional<DateTime>& orderCreatedAt, const DateTime& now,
                                         const std::optional<BillableProductMetadata>& current,
                                         const std::optional<DateTime>& start, const std::optional<DateTime>& end) {
    if (!start && !end) return std::nullopt;
    const DateTime base = DateOnlyCompare::withoutSecond(defaultTime(orderCreatedAt, now)).toUtc();
    BillableTimes out;
    if (start)
        out.start = start->toUtc();
    else if (current && current->startTime)
        out.start = current->startTime->toUtc();
    else
        out.start = base;
    if (end)
        out.end = end->toUtc();
    else if (current && current->endTime)
        out.end = current->endTime->toUtc();
    return out;
}

}  // namespace OrderEditRules

OrderEditViewModel::OrderEditViewModel(QObject* parent)
    : OrderEditViewModel(fromRegistry<OrderBloc>(kOrderEditViewModelScreen), fromRegistry<CartBloc>(kOrderEditViewModelScreen),
                         fromRegistry<UserCubit>(kOrderEditViewModelScreen),
                         fromRegistry<TableRepository>(kOrderEditViewModelScreen),
                         fromRegistry<PrinterDeviceBloc>(kOrderEditViewModelScreen), parent) {}

OrderEditViewModel::OrderEditViewModel(std::shared_ptr<OrderBloc> order, std::shared_ptr<CartBloc> carts,
                                       std::shared_ptr<UserCubit> user, std::shared_ptr<TableRepository> tables,
                                       std::shared_ptr<PrinterDeviceBloc> printer, QObject* parent)
    : QObject(parent),
      order_(std::move(order)),
      carts_(std::move(carts)),
      user_(std::move(user)),
      tableRepo_(std::move(tables)),
      printer_(std::move(printer)) {
    if (order_) orderSub_ = order_->listen([this](const OrderState& s) { onOrder(s); });
    if (carts_) cartSub_ = carts_->listen([this](const CartState&) { Q_EMIT orderChanged(); });
    // The user's rights decide whether the time fields may be changed.
    if (user_) userSub_ = user_->listen([this](const UserState&) { Q_EMIT orderChanged(); });
    messages::addLanguageListener(this, [this] { Q_EMIT orderChanged(); });
}

OrderEditViewModel::~OrderEditViewModel() {
    messages::removeLanguageListener(this);
    if (busy_) LoadingOverlay::instance().hide();
    // Leaving the small-device screen, for whatever reason, drops the edit.
    if (screen_ && order_ && order_->isEditOrder()) order_->add(ResetOrderEvent{});
}

void OrderEditViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void OrderEditViewModel::setScreen(bool on) {
    if (screen_ == on) return;
    screen_ = on;
    Q_EMIT orderChanged();
}

void OrderEditViewModel::setFromPayment(bool on) {
    if (fromPayment_ == on) return;
    fromPayment_ = on;
    Q_EMIT orderChanged();
}

void OrderEditViewModel::onOrder(const OrderState&) { Q_EMIT orderChanged(); }

bool OrderEditViewModel::shopNeedsTicket() const {
    return user_ && user_->state().currentShop && user_->state().currentShop->setting.hasTicketNumber;
}

// ---- reading ------------------------------------------------------------------------------------

bool OrderEditViewModel::hasOrder() const { return order_ && order_->isEditOrder(); }

bool OrderEditViewModel::completed() const { return hasOrder() && order_->state().order->status == OrderStatusEnum::completed; }

QVariantList OrderEditViewModel::types() const {
    QVariantList out;
    if (!order_) return out;
    const bool toGo = isToGo();
    const bool billable = OrderStateExt::hasBillableItem(order_->state());
    std::vector<CartType> kinds = carts_ ? carts_->state().types : std::vector<CartType>{};
    if (kinds.empty()) kinds = {CartType::dineIn, CartType::toGo};
    for (CartType t : kinds) {
        const bool isToGoKind = t == CartType::toGo;
        out << rowValue(CartTypeRow{.key = typeKey(isToGoKind),
                                         .title = isToGoKind ? S::current().toGo() : S::current().dineIn(),
                                         .selected = isToGoKind == toGo,
                                         .disabled = isToGoKind && billable});
    }
    return out;
}

bool OrderEditViewModel::isToGo() const { return order_ && order_->metadata().toGo.value_or(false); }

QString OrderEditViewModel::tableText() const {
    const auto name = order_ ? order_->metadata().tableName : std::nullopt;
    return name && !name->isEmpty() ? *name : S::current().chooseTable();
}

QString OrderEditViewModel::tableId() const {
    const auto id = order_ ? order_->metadata().tableId : std::nullopt;
    return id.value_or(QString());
}

QString OrderEditViewModel::ticketValue() const {
    const auto ticket = order_ ? order_->metadata().ticketNumber : std::nullopt;
    return ticket ? QString::number(*ticket) : QString();
}

QString OrderEditViewModel::ticketText() const {
    const auto ticket = order_ ? order_->metadata().ticketNumber : std::nullopt;
    return ticket ? S::current().ticketNumber(QVariant(*ticket)) : S::current().chooseTicket();
}

QVariantList OrderEditViewModel::lineRows(const std::vector<OrderItem>& lines, bool removed, int limit) const {
    QVariantList out;
    const bool toGo = order_ && order_->state().order && order_->state().order->toGo.value_or(false);
    const std::optional<DateTime> createdAt = order_ && order_->state().order ? order_->state().order->createdAt : std::nullopt;
    const std::optional<UserInfo> user = user_ ? user_->state().user : std::nullopt;
    const bool timeEditable = user && UserExt::canEditBillableTime(*user);
    for (const OrderItem& l : lines) {
        if (limit >= 0 && out.size() >= limit) break;
        const qint64 removedQty = OrderItemEditExt::deleteQty(l);
        const qint64 remaining = std::max<qint64>(0, l.qty.value_or(0) - removedQty);
        const bool billable = l.productType == ProductType::billable;
        const QString seat = l.seat.value_or(QString()).trimmed();
        OrderEditLineRow row{
            .id = l.id.value_or(QString()),
            .name = l.productName.value_or(QString()),
            .details = lineDetails(l),
            .note = l.note.value_or(QString()).trimmed(),
            .seatText = !toGo && !seat.isEmpty() ? S::current().seat() + QStringLiteral(" #") + seat : QString(),
            .quantityText = QString::number(removed ? removedQty : remaining) + QStringLiteral("x"),
            .amountText = money(OrderItemEx::totalPriceAndBillable(l) * double(remaining)),
            .removed = removed,
            .reason = l.reason.value_or(QString()),
            .billable = billable,
            .canDuplicate = !removed && !billable,
        };
        if (billable) {
            const std::optional<DateTime> start = l.metaData ? l.metaData->startTime : std::nullopt;
            const std::optional<DateTime> end = l.metaData ? l.metaData->endTime : std::nullopt;
            const DateTime shownStart = start ? *start : OrderEditRules::defaultTime(createdAt, appClock().now());
            row.timeEditable = timeEditable;
            row.startText = timeFieldText(shownStart);
            row.endText = timeFieldText(end);
            row.startValue = shownStart.toQDateTime().toLocalTime();
            row.endValue = end ? QVariant(end->toQDateTime().toLocalTime()) : QVariant();
        }
        out << rowValue(std::move(row));
    }
    return out;
}

QVariantList OrderEditViewModel::addedRows(bool newestFirst, int limit) const {
    QVariantList out;
    if (!order_) return out;
    for (const Product& p : order_->state().addOrderItems) {
        out << rowValue(OrderAddedLineRow{
            .uuid = p.uuid.value_or(QString()),
            .name = p.name.value_or(QString()),
            .details = addedDetails(p),
            .note = p.note.value_or(QString()).trimmed(),
            .quantityText = QString::number(p.quantity) + QStringLiteral("x"),
            .amountText = money(ProductExt::totalPriceAndBillable(p) * double(p.quantity)),
            .billable = p.type == ProductType::billable,
        });
    }
    if (newestFirst) std::reverse(out.begin(), out.end());
    if (limit >= 0 && out.size() > limit) out = out.mid(0, limit);
    return out;
}

QVariantList OrderEditViewModel::activeLines() const {
    return order_ ? lineRows(OrderEditRules::activeLines(order_->state()), false, -1) : QVariantList{};
}
QVariantList OrderEditViewModel::removedLines() const {
    return order_ ? lineRows(OrderEditRules::removedLines(order_->state()), true, -1) : QVariantList{};
}
QVariantList OrderEditViewModel::addedLines() const { return addedRows(false, -1); }
QVariantList OrderEditViewModel::addedNewestFirst() const { return addedRows(true, -1); }

QVariantList OrderEditViewModel::shownActive() const {
    if (!order_) return {};
    const auto active = OrderEditRules::activeLines(order_->state());
    const auto removed = OrderEditRules::removedLines(order_->state());
    const auto n =
        OrderEditRules::shown(int(active.size()), int(removed.size()), int(order_->state().addOrderItems.size()), showAll_);
    return lineRows(active, false, n.active);
}
QVariantList OrderEditViewModel::shownRemoved() const {
    if (!order_) return {};
    const auto active = OrderEditRules::activeLines(order_->state());
    const auto removed = OrderEditRules::removedLines(order_->state());
    const auto n =
        OrderEditRules::shown(int(active.size()), int(removed.size()), int(order_->state().addOrderItems.size()), showAll_);
    return lineRows(removed, true, n.removed);
}
QVariantList OrderEditViewModel::shownAdded() const { return addedRows(false, showAll_ ? -1 : 0); }

bool OrderEditViewModel::hasToggle() const {
    if (!order_) return false;
    const OrderState& s = order_->state();
    return OrderEditRules::activeLines(s).size() + OrderEditRules::removedLines(s).size() + s.addOrderItems.size() >= 2;
}

QString OrderEditViewModel::itemCountText() const {
    return S::current().countItem(order_ ? int(OrderEditRules::quantity(order_->state())) : 0);
}
QString OrderEditViewModel::subTotalText() const { return money(order_ ? order_->subTotal() : 0); }
QString OrderEditViewModel::extraFeeText() const { return money(order_ ? order_->extraFee() : 0); }
QString OrderEditViewModel::discountText() const {
    const double amount = order_ ? order_->discountAmount() : 0;
    return amount > 0 ? QStringLiteral("-") + money(amount) : money(0);
}
QString OrderEditViewModel::taxText() const { return money(order_ ? order_->totalTaxAmount() : 0); }
QString OrderEditViewModel::totalText() const { return money(order_ ? order_->totalAmount() : 0); }

double OrderEditViewModel::totalAmount() const { return order_ ? order_->totalAmount() : 0; }
int OrderEditViewModel::itemQuantity() const { return order_ ? int(OrderEditRules::quantity(order_->state())) : 0; }
double OrderEditViewModel::extraFeeAmount() const { return order_ ? order_->extraFee() : 0; }
double OrderEditViewModel::discountAmount() const { return order_ ? order_->discountAmount() : 0; }

QString OrderEditViewModel::mainLabel() const { return completed() ? S::current().edit() : S::current().payment(); }
bool OrderEditViewModel::mainEnabled() const {
    if (!hasOrder() || busy_) return false;
    return completed() || !OrderStateExt::items(order_->state()).empty();
}
QString OrderEditViewModel::secondLabel() const { return completed() ? S::current().cancel() : S::current().saveChange(); }

QString OrderEditViewModel::customerName() const {
    return hasOrder() ? order_->state().order->customerName.value_or(QString()) : QString();
}
QString OrderEditViewModel::orderNote() const { return hasOrder() ? order_->state().order->note.value_or(QString()) : QString(); }

// ---- header ---------------------------------------------------------------------------------------

void OrderEditViewModel::setType(const QString& key) {
    if (!hasOrder()) return;
    for (const QVariant& v : types()) {
        const QVariantMap t = v.toMap();
        if (t.value(QStringLiteral("key")).toString() != key) continue;
        if (t.value(QStringLiteral("disabled")).toBool() || t.value(QStringLiteral("selected")).toBool()) return;
        EditOrderMetadata m = order_->metadata();
        m.toGo = key == QLatin1String("toGo");
        order_->add(UpdateOrderMetadataEvent{m});
        return;
    }
}

void OrderEditViewModel::chooseTable() {
    loadTables();
    Q_EMIT openTableSheet();
}

void OrderEditViewModel::loadTables() {
    if (!tableRepo_ || !user_ || !user_->state().currentShop) return;
    tablesLoading_ = true;
    Q_EMIT tablesChanged();
    const QString shopId = user_->state().currentShop->shopId.value_or(QString());
    const auto apply = [this](std::optional<std::vector<TableInfo>> got) {
        tablesLoading_ = false;
        if (got) tableRecords_ = std::move(*got);
        const auto current = order_ ? order_->metadata().tableId : std::nullopt;
        tables_.clear();
        for (const TableInfo& t : tableRecords_) {
            tables_ << QVariantMap{{QStringLiteral("id"), t.id.value_or(QString())},
                                   {QStringLiteral("name"), t.name.value_or(QString())},
                                   {QStringLiteral("pax"), t.pax ? QString::number(*t.pax) : QString()},
                                   {QStringLiteral("selected"), current && current == t.id}};
        }
        Q_EMIT tablesChanged();
    };
    startBound(this, fetchTables(tableRepo_, shopId), apply, QStringLiteral("OrderEditViewModel.loadTables"));
}

void OrderEditViewModel::pickTable(const QString& id) {
    if (!hasOrder()) return;
    for (const TableInfo& t : tableRecords_) {
        if (t.id.value_or(QString()) != id) continue;
        Q_EMIT closeTableSheet();
        EditOrderMetadata m = order_->metadata();
        m.tableId = t.id;
        m.tableName = t.name;
        order_->add(UpdateOrderMetadataEvent{m});
        return;
    }
}

void OrderEditViewModel::chooseTicket() {
    ticketForSave_.reset();
    Q_EMIT openTicketSheet();
}

void OrderEditViewModel::confirmTicket(const QString& text) {
    if (!hasOrder()) return;
    if (text.trimmed().isEmpty()) {
        if (shopNeedsTicket()) {
            showError(S::current().ticketNumberRequired());
            return;
        }
        EditOrderMetadata m = order_->metadata();
        m.ticketNumber.reset();
        order_->add(UpdateOrderMetadataEvent{m});
        Q_EMIT closeTicketSheet();
        return;
    }
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    LoadingOverlay::instance().show();
    const std::optional<bool> resume = ticketForSave_;
    const auto answer = boundCallback(this, [this, resume](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) {
            showError(S::current().ticketNumberExist());
            return;
        }
        Q_EMIT closeTicketSheet();
        ticketForSave_.reset();
        if (resume) handleVoid(*resume);
    });
    order_->add(OrderCheckUniqueTicketEvent{ok ? number : 0, answer});
}

void OrderEditViewModel::enterCustomer(const QString& name, const QString& phoneText) {
    if (!hasOrder()) return;
    EditOrderMetadata m = order_->metadata();
    // Both fields left empty: the order goes on without a customer.
    if (name.trimmed().isEmpty() && getOnlyNumbers(phoneText).isEmpty()) {
        m.customer.reset();
    } else {
        Customer c;
        c.fullName = name.trimmed();
        c.phoneNumber = getOnlyNumbers(phoneText);
        m.customer = c;
    }
    order_->add(UpdateOrderMetadataEvent{m});
    const bool toPayment = customerForSave_.value_or(false);
    const bool resume = customerForSave_.has_value();
    customerForSave_.reset();
    // The customer completes the interrupted save; the ticket and table checks are not run again.
    if (resume) onVoid(toPayment);
}

// ---- lines ----------------------------------------------------------------------------------------

void OrderEditViewModel::voidLine(const QString& id) {
    if (!hasOrder()) return;
    const std::optional<UserInfo> user = user_ ? user_->state().user : std::nullopt;
    if (OrderEditRules::removalApproved(order_->state(), user)) {
        Q_EMIT openRemoveSheet(id);
        return;
    }
    // The approval recorded for the removal is the id this very verification gives.
    const auto approved = [this, id](QString managerId) {
        if (managerId.isEmpty() || !hasOrder()) return;
        order_->add(UpdateApprovedEvent{managerId});
        Q_EMIT openRemoveSheet(id);
    };
    startBound(this, VerificationCenter::instance().verifyManager(), approved, QStringLiteral("OrderEditViewModel.voidLine"));
}

void OrderEditViewModel::undoLine(const QString& id) {
    if (!hasOrder()) return;
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        if (error) showError(orderEditLineErrorMessage(*error), false);
    });
    order_->add(OrderUndoOrderItemEvent{id, answer});
}

void OrderEditViewModel::duplicateLine(const QString& id) {
    if (!hasOrder() || !user_ || !user_->state().currentShop) return;
    const QString shopId = user_->state().currentShop->shopId.value_or(QString());
    if (shopId.isEmpty()) return;
    LoadingOverlay::instance().show();
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) showError(orderEditLineErrorMessage(*error), false);
    });
    order_->add(OrderDuplicateItemEvent{id, shopId, answer});
}

void OrderEditViewModel::increaseAdded(const QString& uuid) {
    if (!order_ || !carts_) return;
    for (const Product& p : order_->state().addOrderItems) {
        if (p.uuid != uuid || p.type == ProductType::billable) continue;
        carts_->add(ReduceItemCartEvent{p.copyWith({.quantity = p.quantity + 1})});
        return;
    }
}

void OrderEditViewModel::decreaseAdded(const QString& uuid) {
    if (!order_ || !carts_) return;
    for (const Product& p : order_->state().addOrderItems) {
        if (p.uuid != uuid || p.type == ProductType::billable) continue;
        if (p.quantity >= 2)
            carts_->add(ReduceItemCartEvent{p.copyWith({.quantity = p.quantity - 1})});
        else
            carts_->add(RemoveItemCartEvent{p});
        return;
    }
}

void OrderEditViewModel::removeAdded(const QString& uuid) {
    if (!order_ || !carts_) return;
    for (const Product& p : order_->state().addOrderItems) {
        if (p.uuid != uuid) continue;
        carts_->add(RemoveItemCartEvent{p});
        return;
    }
}

void OrderEditViewModel::changeLineTime(const QString& id, bool end, const QDateTime& picked) {
    if (!hasOrder() || !picked.isValid()) return;
    const std::optional<UserInfo> user = user_ ? user_->state().user : std::nullopt;
    if (!user || !UserExt::canEditBillableTime(*user)) return;
    const Order& o = *order_->state().order;
    const auto line = std::find_if(o.orderItems.begin(), o.orderItems.end(), [&id](const OrderItem& l) { return l.id == id; });
    if (line == o.orderItems.end() || line->productType != ProductType::billable) return;
    const DateTime chosen = DateTime::fromQDateTime(picked);
    const auto times = OrderEditRules::editedTimes(o.createdAt, appClock().now(), line->metaData,
                                                   end ? std::nullopt : std::optional<DateTime>(chosen),
                                                   end ? std::optional<DateTime>(chosen) : std::nullopt);
    if (!times) return;
    // The holder refuses an end that is not after the start; the cashier is told so.
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        if (error) showError(orderEditLineErrorMessage(*error), false);
    });
    order_->add(UpdateBillableMetadataEvent{id, times->start, times->end, answer});
}

void OrderEditViewModel::toggleShowAll() {
    showAll_ = !showAll_;
    Q_EMIT orderChanged();
}

// ---- saving ---------------------------------------------------------------------------------------

void OrderEditViewModel::mainAction() {
    if (!mainEnabled()) return;
    handleVoid(!completed());
}

void OrderEditViewModel::secondAction() {
    if (!hasOrder() || busy_) return;
    if (completed())
        cancelEdit();
    else
        handleVoid(false);
}

void OrderEditViewModel::handleVoid(bool toPayment) {
    if (!hasOrder() || busy_) return;
    using N = OrderEditRules::SaveNeed;
    switch (OrderEditRules::saveNeed(order_->state(), shopNeedsTicket())) {
    case N::ticket:
        ticketForSave_ = toPayment;
        Q_EMIT openTicketSheet();
        return;
    case N::table: chooseTable(); return;
    case N::customer:
        customerForSave_ = toPayment;
        Q_EMIT openCustomerSheet();
        return;
    case N::nothing: break;
    }
    onVoid(toPayment);
}

void OrderEditViewModel::onVoid(bool toPayment) {
    if (!hasOrder() || busy_) return;
    if (completed()) {
        onRecall();
        return;
    }
    busy_ = true;
    LoadingOverlay::instance().show();
    Q_EMIT orderChanged();
    const auto answer = boundCallback(this, [this, toPayment](std::optional<QString> error) {
        busy_ = false;
        LoadingOverlay::instance().hide();
        Q_EMIT orderChanged();
        // A failed save leaves every edit on screen; only the message tells what went wrong.
        if (error) {
            showError(orderEditErrorMessage(*error));
            return;
        }
        afterSaved(toPayment);
    });
    order_->add(VoidOrderEvent{answer});
}

void OrderEditViewModel::onRecall() {
    busy_ = true;
    LoadingOverlay::instance().show();
    Q_EMIT orderChanged();
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        busy_ = false;
        LoadingOverlay::instance().hide();
        Q_EMIT orderChanged();
        if (error) {
            showError(orderEditErrorMessage(*error));
            return;
        }
        if (order_->isEditOrder()) order_->add(ResetOrderEvent{});
        showSuccess(S::current().voidOrderSuccess());
        finishScreen(true);
    });
    order_->add(OrderRecallEvent{answer});
}

void OrderEditViewModel::afterSaved(bool toPayment) {
    if (!order_->isEditOrder()) return;
    const Order saved = *order_->state().order;
    PaymentArgs args;
    args.orderId = saved.id.value_or(QString());
    args.isGiftCard = false;
    Navigator* nav = Navigator::root();
    if (toPayment && nav) {
        RouteResult payment = nav->push(QStringLiteral("/payment"), args);
        // Back from the payment, the small-device screen closes as saved.
        QPointer<OrderEditViewModel> self(this);
        if (payment && screen_)
            QObject::connect(payment.get(), &PendingRoute::completed, this, [self](const QVariant&) {
                if (self) self->finishScreen(true);
            });
    }
    // The ticket lists what this save removed and added.
    if (printer_) {
        const auto printed = boundCallback(this, [this](std::optional<QString> error) {
            if (!error) {
                showInfo(S::current().printerConnecting());
                return;
            }
            if (const auto type = printerErrorTypeFromString(*error)) showError(PrinterErrorTypeExt::msg(*type, S::current()));
        });
        printer_->add(StartPrintVoidOrderEvent{saved.id.value_or(QString()), saved.orderItems, printed});
    }
    if (!(screen_ && toPayment)) {
        order_->add(ResetOrderEvent{});
        if (screen_) finishScreen(true);
    }
    showSuccess(S::current().voidOrderSuccess());
}

void OrderEditViewModel::finishScreen(bool saved) {
    if (!screen_ || closing_) return;
    closing_ = true;
    Q_EMIT closeScreen(saved);
    // Only this screen is closed, never a page below it.
    Navigator* nav = Navigator::root();
    if (nav && nav->currentName() == QLatin1String(kRoute)) nav->pop(QVariant(saved));
}

void OrderEditViewModel::dropEdit() {
    if (order_ && order_->isEditOrder()) order_->add(ResetOrderEvent{});
    finishScreen(false);
}

void OrderEditViewModel::cancelEdit() {
    if (!hasOrder()) {
        finishScreen(false);
        return;
    }
    if (!OrderEditRules::hasUnsavedChanges(order_->state())) {
        dropEdit();
        return;
    }
    const auto answered = [this](bool yes) {
        if (yes) dropEdit();
    };
    startBound(this, DialogCenter::instance().confirm(S::current().orderEditLeaveConfirm()), answered,
               QStringLiteral("OrderEditViewModel.cancelEdit"));
}

void OrderEditViewModel::leave() {
    if (busy_) return;  // a save on its way decides where the screen goes
    cancelEdit();
}

// ---- toasts -----------------------------------------------------------------------------------------

void OrderEditViewModel::showError(const QString& message, bool titled) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
        t->showError(message, titled ? S::current().notification() : QString());
}
void OrderEditViewModel::showSuccess(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(message, S::current().notification());
}
void OrderEditViewModel::showInfo(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showInfo(message, S::current().notification());
}

}  // namespace pos
