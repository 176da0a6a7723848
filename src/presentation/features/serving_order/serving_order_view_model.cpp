#include "presentation/features/serving_order/serving_order_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/serving_order/serving_order_rows.h"
#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/utils/date_time_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/order_topic/order_topic_listener.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_events.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/serving_order/bloc/serving_order_bloc.h"
#include "presentation/features/serving_order/serving_order_event_handler.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "shell/theme/theme.h"

#include <QTimer>

namespace pos {

namespace {

constexpr const char* kScreen = "serving screen";
// The rich text's colours are the palette's: grey labels of details, their values in plain text.
QColor servingLabelInk() { return Theme::unselected(); }
QColor servingValueInk() { return Theme::text(); }

QString servingOrderViewModelText(const std::optional<QString>& s) { return s.value_or(QString()); }
QString orDots(const std::optional<QString>& s) { return s && !s->isEmpty() ? *s : QStringLiteral("..."); }
QString html(const QString& s, const QColor& colour) {
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name().toUpper(), s.toHtmlEscaped());
}

// The time of the time-and-count line: how long ago, "..." when there is no time.
QString elapsed(const std::optional<DateTime>& at) {
    if (!at) return QStringLiteral("...");
    return DateTimeUtils::timeAgo(*at);
}

QString counter(const std::optional<qint64>& delivered, const std::optional<qint64>& qty, bool blankWhenMissing) {
    const auto part = [blankWhenMissing](const std::optional<qint64>& n) {
        return n ? QString::number(*n) : (blankWhenMissing ? QString() : QStringLiteral("0"));
    };
    return part(delivered) + QLatin1Char('/') + part(qty);
}

// The served rule of the order card and table sheet rows (missing numbers count 0).
bool servedRow(const ServingOrderItem& i) { return i.deliveryQty.value_or(0) >= i.qty.value_or(0); }
// That of the item card rows (a missing quantity counts 1).
bool servedEntry(const ServingOrderItemByItems& i) { return i.deliveryQty.value_or(0) >= i.qty.value_or(1); }

QString optionHtml(const ServingOrderItemOptionType& t) {
    if (!t.name || t.name->isEmpty()) return {};
    QStringList values;
    for (const auto& o : t.options.value_or(std::vector<QString>{})) values << QStringLiteral("(") + o + QStringLiteral(")");
    QString out = html(*t.name + QLatin1Char(' '), servingLabelInk());
    if (!values.isEmpty()) out += html(values.join(QStringLiteral(", ")), servingValueInk());
    return out;
}

QStringList optionsHtml(const std::vector<ServingOrderItemOptionType>& types, bool onlyWithOptions) {
    QStringList out;
    for (const auto& t : types) {
        if (onlyWithOptions && (!t.options || t.options->empty())) continue;
        const QString h = optionHtml(t);
        if (!h.isEmpty()) out << h;
    }
    return out;
}

QList<ServingLinkedRow> linkedRows(const std::vector<ServingOrderLinkedProduct>& linked) {
    gadget_rows::registerMapConversion<ServingLinkedRow>();
    QList<ServingLinkedRow> out;
    for (const auto& l : linked) {
        if (!l.name || l.name->isEmpty()) continue;
        QString h = html(QStringLiteral("- ") + *l.name + QLatin1Char(' '), servingLabelInk());
        if (l.qty) h += html(QStringLiteral("(x%1)").arg(*l.qty), servingValueInk());
        out << ServingLinkedRow{.text = h, .options = optionsHtml(l.optionTypes, true)};
    }
    return out;
}

// The details of a row: size line, option groups, linked products and the note (each empty when
// there is nothing to show).
void addDetails(ServingLineRow& row, const std::optional<QString>& size, const std::optional<QString>& note,
                const std::optional<std::vector<ServingOrderItemOptionType>>& options,
                const std::optional<std::vector<ServingOrderLinkedProduct>>& linked) {
    const QString sizeName = servingOrderViewModelText(size);
    row.size = sizeName.isEmpty() ? QString()
                                  : html(S::current().size() + QLatin1Char(' '), servingLabelInk()) +
                                        html(QStringLiteral(" (") + sizeName + QStringLiteral(")"), servingValueInk());
    row.options = optionsHtml(options.value_or(std::vector<ServingOrderItemOptionType>{}), false);
    row.linked = linkedRows(linked.value_or(std::vector<ServingOrderLinkedProduct>{}));
    row.note = servingOrderViewModelText(note).trimmed();
    QStringList parts;
    if (!row.size.isEmpty()) parts << row.size;
    for (const QString& o : std::as_const(row.options))
        if (!o.isEmpty()) parts << o;
    row.wrappedLine = parts.join(QStringLiteral("&nbsp;&nbsp;&nbsp; "));
}

bool anyServedIn(const ServingTable& t) {
    if (!t.orders) return false;
    for (const auto& o : *t.orders)
        if (o.items)
            for (const auto& i : *o.items)
                if (i.deliveryQty.value_or(0) > 0) return true;
    return false;
}

qint64 servedCountOf(const ServingTable& t) {
    qint64 n = 0;
    if (t.orders)
        for (const auto& o : *t.orders)
            if (o.items)
                for (const auto& i : *o.items) n += i.deliveryQty.value_or(0);
    return n;
}

bool sheetAllServed(const ServingTable& t) {
    if (!t.orders || t.orders->empty()) return false;
    for (const auto& o : *t.orders) {
        if (!o.items) return false;
        for (const auto& i : *o.items)
            if (i.deliveryQty.value_or(0) < i.qty.value_or(1)) return false;
    }
    return true;
}

const ServingTable* tableIn(const std::vector<ServingTable>& list, const QString& tableId) {
    for (const auto& t : list)
        if (servingOrderViewModelText(t.tableId) == tableId) return &t;
    return nullptr;
}

}  // namespace

ServingOrderViewModel::ServingOrderViewModel(QObject* parent) : QObject(parent), refreshSettle_(new QTimer(this)) {
    refreshSettle_->setSingleShot(true);
    refreshSettle_->setInterval(kRefreshSettleMs);
    connect(refreshSettle_, &QTimer::timeout, this, [this] {
        refreshing_ = false;
        Q_EMIT headerChanged();
    });
    user_ = fromRegistry<UserCubit>(kScreen);
    rebuildAll();
    // The tabs, the counters' labels and the cards' texts are made here: a language switch while
    // the screen is open makes them again.
    messages::addLanguageListener(this, [this] {
        Q_EMIT changed();
        Q_EMIT headerChanged();
        rebuildAll();
    });
}

void ServingOrderViewModel::rebuildAll() {
    rebuildOrders();
    rebuildTables();
    rebuildItems();
    rebuildSheet();
}

ServingOrderViewModel::~ServingOrderViewModel() {
    messages::removeLanguageListener(this);
    ordersSub_ = {};
    if (listener_) listener_->close();
    if (orders_) orders_->close();
}

void ServingOrderViewModel::setIsRoot(bool v) {
    if (isRoot_ == v) return;
    isRoot_ = v;
    Q_EMIT changed();
}
QObject* ServingOrderViewModel::toasts() const { return toasts_; }
void ServingOrderViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

QString ServingOrderViewModel::shopId() const {
    return user_ && user_->state().currentShop ? user_->state().currentShop->shopId.value_or(QString()) : QString();
}

ServingOrderViewModel::Print ServingOrderViewModel::printer() const {
    if (print_) return print_;
    std::shared_ptr<PrinterDeviceBloc> printer = fromRegistry<PrinterDeviceBloc>(kScreen);
    return [printer](std::vector<ServedOrderPrint> tickets) {
        if (!printer || printer->isClosed() || tickets.empty()) return;
        if (tickets.size() == 1)
            printer->add(StartPrintServedItemEvent{std::move(tickets.front())});
        else
            printer->add(StartPrintServedItemListEvent{std::move(tickets)});
    };
}

void ServingOrderViewModel::start() {
    if (started_) return;
    started_ = true;
    orders_ = fromRegistry<ServingOrderBloc>(kScreen);
    if (!orders_) return;
    ordersSub_ = orders_->listen([this](const ServingOrderState& s) { onState(s); });
    const QString shop = shopId();
    ServingOrderEventHandler::Deps deps;
    deps.orders = orders_;
    deps.shopId = shop;
    if (auto sound = fromRegistry<NotificationSoundCubit>(kScreen))
        deps.notifyNewOrder = [sound](QString orderId) {
            spawn(sound->notiNewOrder(std::move(orderId)), QStringLiteral("serving new order"));
        };
    handler_ = std::make_shared<ServingOrderEventHandler>(deps);
    listener_ = std::make_unique<OrderTopicListener>(shop, OrderTopicListener::configuredManagers(), handler_);
    listener_->open();
    orders_->add(GetServingOrderEvent{shop});
}

void ServingOrderViewModel::onState(const ServingOrderState& s) {
    const ServingOrderState before = state_;
    state_ = s;
    const bool statusMoved =
        before.status != s.status || before.byTableStatus != s.byTableStatus || before.byItemStatus != s.byItemStatus;
    if (statusMoved && refreshing_) {
        const bool anyLoading = s.status == ServingOrderStatus::loading || s.byTableStatus == ServingOrderStatus::loading ||
                                s.byItemStatus == ServingOrderStatus::loading;
        if (anyLoading)
            refreshSettle_->stop();
        else
            refreshSettle_->start();
    }
    const qint64 unserved = ServingOrderStateExt::unservedItems(s);
    if (statusMoved || unserved != shownUnserved_) {
        shownUnserved_ = unserved;
        Q_EMIT headerChanged();
    }
    if (before.servingOrders != s.servingOrders || before.status != s.status) rebuildOrders();
    if (before.servingOrdersByTable != s.servingOrdersByTable || before.byTableStatus != s.byTableStatus) {
        rebuildTables();
        rebuildSheet();
    }
    if (before.servingOrderItems != s.servingOrderItems || before.byItemStatus != s.byItemStatus) rebuildItems();
    if (before.currentTab != s.currentTab) Q_EMIT changed();
}

QList<KitTab> ServingOrderViewModel::tabs() const {
    QList<KitTab> out;
    for (ServingOrderTab t : {ServingOrderTab::orders, ServingOrderTab::tables, ServingOrderTab::items})
        out << KitTab{.key = QString::number(int(t)), .title = toName(t)};
    return out;
}

QList<KitCount> ServingOrderViewModel::counts() const {
    // Nothing marks an item as delayed: that counter stays at 0.
    return {KitCount{.label = toName(OrderServingType::unserved), .count = int(shownUnserved_)},
            KitCount{.label = toName(OrderServingType::delayed), .count = 0}};
}

void ServingOrderViewModel::rebuildOrders() {
    gadget_rows::registerMapConversion<ServingLineRow>();
    const S& s = S::current();
    QVariantList cards;
    for (const ServingOrder& o : ServingOrderStateExt::sortServingOrders(state_)) {
        const QString id = servingOrderViewModelText(o.id);
        QList<ServingLineRow> rows;
        bool allServed = true;
        for (const ServingOrderItem& i : o.orderItems.value_or(std::vector<ServingOrderItem>{})) {
            if (!i.qty || !i.deliveryQty || *i.deliveryQty < *i.qty) allServed = false;
            ServingLineRow row{.id = servingOrderViewModelText(i.id),
                               .name = orDots(i.productName),
                               .counter = counter(i.deliveryQty, i.qty, false),
                               .served = servedRow(i),
                               .loading = pendingItems_.contains(servingOrderViewModelText(i.id))};
            addDetails(row, i.productSizeName, i.note, i.optionTypes, i.linkedProducts);
            rows << std::move(row);
        }
        QString second;
        if (o.tableName && !o.tableName->isEmpty())
            second = QStringLiteral("(") + s.table() + QStringLiteral(": ") + *o.tableName + QStringLiteral(")");
        else if (o.toGo.value_or(false) && o.ticketNumber)
            second = QStringLiteral("(") + s.ticketNumber(QVariant::fromValue(*o.ticketNumber)) + QStringLiteral(")");
        cards << rowValue(ServingOrderCardRow{
            .id = id,
            .number = QStringLiteral("#") + (o.incrementId ? QString::number(*o.incrementId) : QString()),
            .service = o.toGo.value_or(false) ? s.toGo() : s.dineIn(),
            .secondLine = second,
            .time = elapsed(o.createdAt),
            .count = s.countItem(int(o.itemQuantity.value_or(0))),
            .note = servingOrderViewModelText(o.note).trimmed(),
            .allServed = allServed,
            .loading = pendingOrders_.contains(id),
            .rows = rows});
    }
    orderCards_ = std::move(cards);
    Q_EMIT ordersChanged();
}

void ServingOrderViewModel::rebuildTables() {
    const S& s = S::current();
    QVariantList cards;
    for (const ServingTable& t : state_.servingOrdersByTable) {
        const QString id = servingOrderViewModelText(t.tableId);
        const qint64 quantity = t.itemQuantity.value_or(0);
        cards << rowValue(ServingTableCardRow{.tableId = id,
                                              .name = orDots(t.tableName),
                                              .time = elapsed(t.createdAt),
                                              .count = s.countItem(int(quantity)),
                                              .anyServed = anyServedIn(t),
                                              .served = QStringLiteral("%1/%2").arg(servedCountOf(t)).arg(quantity),
                                              .selected = sheetOpen_ && id == sheetTableId_});
    }
    tableCards_ = std::move(cards);
    Q_EMIT tablesChanged();
}

void ServingOrderViewModel::rebuildSheet() {
    gadget_rows::registerMapConversion<ServingLineRow>();
    gadget_rows::registerMapConversion<ServingSheetOrderRow>();
    gadget_rows::registerMapConversion<ServingTableSheet>();
    const S& s = S::current();
    ServingTableSheet sheet{.open = sheetOpen_, .tableId = sheetTableId_};
    const ServingTable* t = sheetOpen_ ? tableIn(state_.servingOrdersByTable, sheetTableId_) : nullptr;
    sheet.present = t != nullptr;
    if (t) {
        for (const ServingTableOrder& o : t->orders.value_or(std::vector<ServingTableOrder>{})) {
            QList<ServingLineRow> rows;
            for (const ServingOrderItem& i : o.items.value_or(std::vector<ServingOrderItem>{}))
                rows << ServingLineRow{.id = servingOrderViewModelText(i.id),
                                       .name = orDots(i.productName),
                                       .counter = counter(i.deliveryQty, i.qty, false),
                                       .served = servedRow(i),
                                       .loading = pendingItems_.contains(servingOrderViewModelText(i.id))};
            sheet.orders << ServingSheetOrderRow{
                .id = servingOrderViewModelText(o.id),
                .number = s.numberOrder(o.incrementId ? QString::number(*o.incrementId) : QString()),
                .rows = rows};
        }
        sheet.name = orDots(t->tableName);
        sheet.time = elapsed(t->createdAt);
        sheet.count = s.countItem(int(t->itemQuantity.value_or(0)));
        sheet.anyServed = anyServedIn(*t);
        sheet.allServed = sheetAllServed(*t);
        sheet.loading = pendingTables_.contains(sheetTableId_);
    }
    sheet_ = std::move(sheet);
    Q_EMIT sheetChanged();
}

void ServingOrderViewModel::rebuildItems() {
    gadget_rows::registerMapConversion<ServingLineRow>();
    const S& s = S::current();
    QVariantList cards;
    for (const ServingItemProduct& p : ServingOrderStateExt::sortServingOrderItems(state_)) {
        QList<ServingLineRow> rows;
        qint64 count = 0;
        bool anyServed = false;
        for (const ServingOrderByItems& e : p.orders.value_or(std::vector<ServingOrderByItems>{})) {
            const ServingOrderItemByItems item = e.item.value_or(ServingOrderItemByItems{});
            count += item.qty.value_or(0);
            anyServed = anyServed || item.deliveryQty.value_or(0) > 0;
            QStringList side;
            if (e.toGo.value_or(false)) {
                side << s.toGo();
                if (e.ticketNumber)
                    side << QStringLiteral("(") + s.ticketNumber(QVariant::fromValue(*e.ticketNumber)) + QStringLiteral(")");
            } else {
                side << orDots(e.tableName);
            }
            ServingLineRow row{.id = servingOrderViewModelText(item.id),
                               .orderId = servingOrderViewModelText(e.id),
                               .number = s.numberOrder(e.incrementId ? QString::number(*e.incrementId) : QString()),
                               .sideLines = side,
                               .counter = counter(item.deliveryQty, item.qty, true),
                               .served = servedEntry(item),
                               .loading = pendingItems_.contains(servingOrderViewModelText(item.id))};
            addDetails(row, item.productSizeName, item.note, item.optionTypes, item.linkedProducts);
            rows << std::move(row);
        }
        cards << rowValue(ServingItemCardRow{.productId = servingOrderViewModelText(p.productId),
                                             .name = orDots(p.productName),
                                             .count = s.countItem(int(count)),
                                             .anyServed = anyServed,
                                             .rows = rows});
    }
    itemCards_ = std::move(cards);
    Q_EMIT itemsChanged();
}

void ServingOrderViewModel::fetchTab(const QString& key) {
    if (!orders_ || orders_->isClosed()) return;
    bool ok = false;
    int index = key.toInt(&ok);
    if (!ok) index = 0;
    if (index < 0 || index > 2) return;
    orders_->loadTab(ServingOrderTab(index), shopId());
}

void ServingOrderViewModel::reloadShown() { fetchTab(QString::number(int(state_.currentTab))); }

void ServingOrderViewModel::refresh() {
    if (!orders_) return;
    refreshSettle_->stop();
    refreshing_ = true;
    Q_EMIT headerChanged();
    reloadShown();
}

void ServingOrderViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}

void ServingOrderViewModel::clearAll() {
    if (!orders_) return;
    const auto confirmed = [this](bool yes) {
        if (!yes || !orders_ || orders_->isClosed()) return;
        LoadingOverlay::instance().show();
        const auto onScreen = boundCallback(this, [this](std::optional<QString> error) {
            auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
            const S& s = S::current();
            if (error) {
                if (toasts) toasts->showError(s.servedAllFailed(), s.notification());
                return;
            }
            reloadShown();
            if (toasts) toasts->showSuccess(s.servedAllSuccess(), s.notification());
        });
        orders_->add(ClearServingOrderEvent{[onScreen](std::optional<QString> error) {
            LoadingOverlay::instance().hide();
            onScreen(std::move(error));
        }});
    };
    startBound(this, DialogCenter::instance().confirm(S::current().clearAllItemConfirm(), S::current().notification()), confirmed,
               QStringLiteral("serving clear all"));
}

void ServingOrderViewModel::back() {
    if (Navigator* nav = Navigator::root(); nav && nav->canPop()) nav->pop();
}

void ServingOrderViewModel::logout() {
    if (user_) spawn(user_->logout(false), QStringLiteral("serving sign-out"));
}

// --- serves ------------------------------------------------------------------------------------

namespace {
// The answer of a one-ticket serve: printed whatever became of the screen; the rest only while
// the view model lives.
ServingServeCallback serveAnswer(ServingOrderViewModel::Print print, QObject* context,
                                 std::function<void(const ServingServeOutcome&)> onScreen) {
    const QPointer<QObject> alive(context);
    return [print = std::move(print), alive, onScreen = std::move(onScreen)](ServingServeOutcome o) {
        if (!o.error && o.order && print) print({*o.order});
        if (alive && onScreen) onScreen(o);
    };
}
}  // namespace

void ServingOrderViewModel::serveOrderItem(const QString& itemId) {
    if (!orders_ || orders_->isClosed() || pendingItems_.contains(itemId)) return;
    bool open = false;
    for (const auto& o : state_.servingOrders)
        for (const auto& i : o.orderItems.value_or(std::vector<ServingOrderItem>{}))
            if (servingOrderViewModelText(i.id) == itemId && !servedRow(i)) open = true;
    if (!open) return;
    pendingItems_.insert(itemId);
    rebuildOrders();
    orders_->add(ServedItemByOrderEvent{itemId, serveAnswer(printer(), this, [this, itemId](const ServingServeOutcome& o) {
                                            pendingItems_.remove(itemId);
                                            rebuildOrders();
                                            if (o.error) showError(S::current().networkFailed());
                                        })});
}

void ServingOrderViewModel::serveAllOrder(const QString& orderId) {
    if (!orders_ || orders_->isClosed() || orderId.isEmpty() || pendingOrders_.contains(orderId)) return;
    const ServingOrder* order = nullptr;
    for (const auto& o : state_.servingOrders)
        if (servingOrderViewModelText(o.id) == orderId) order = &o;
    if (!order) return;
    const auto items = order->orderItems.value_or(std::vector<ServingOrderItem>{});
    if (std::all_of(items.begin(), items.end(), servedRow)) return;
    pendingOrders_.insert(orderId);
    rebuildOrders();
    orders_->add(ServedAllOrderEvent{orderId, serveAnswer(printer(), this, [this, orderId](const ServingServeOutcome& o) {
                                         pendingOrders_.remove(orderId);
                                         rebuildOrders();
                                         if (o.error) showError(S::current().networkFailed());
                                     })});
}

void ServingOrderViewModel::openTable(const QString& tableId) {
    if (sheetOpen_) return;
    sheetOpen_ = true;
    sheetTableId_ = tableId;
    rebuildTables();
    rebuildSheet();
    Q_EMIT sheetRequested();
}

void ServingOrderViewModel::sheetClosed() {
    if (!sheetOpen_) return;
    sheetOpen_ = false;
    rebuildTables();
    rebuildSheet();
    sheetTableId_.clear();
}

void ServingOrderViewModel::serveTableItem(const QString& itemId) {
    if (!orders_ || orders_->isClosed() || pendingItems_.contains(itemId)) return;
    bool open = false;
    for (const auto& t : state_.servingOrdersByTable)
        for (const auto& o : t.orders.value_or(std::vector<ServingTableOrder>{}))
            for (const auto& i : o.items.value_or(std::vector<ServingOrderItem>{}))
                if (servingOrderViewModelText(i.id) == itemId && !servedRow(i)) open = true;
    if (!open) return;
    const QString tableId = sheetTableId_;
    pendingItems_.insert(itemId);
    rebuildSheet();
    orders_->add(
        ServedItemByTableEvent{itemId, serveAnswer(printer(), this, [this, itemId, tableId](const ServingServeOutcome& o) {
                                   pendingItems_.remove(itemId);
                                   rebuildSheet();
                                   if (o.error) {
                                       showError(S::current().networkFailed());
                                       return;
                                   }
                                   if (o.isDone && sheetOpen_ && sheetTableId_ == tableId) Q_EMIT sheetCloseRequested();
                               })});
}

void ServingOrderViewModel::serveAllTable() {
    if (!orders_ || orders_->isClosed() || !sheetOpen_) return;
    const QString tableId = sheetTableId_;
    const ServingTable* t = tableIn(state_.servingOrdersByTable, tableId);
    if (!t || tableId.isEmpty() || pendingTables_.contains(tableId) || sheetAllServed(*t)) return;
    pendingTables_.insert(tableId);
    rebuildSheet();
    const Print print = printer();
    const QPointer<QObject> alive(this);
    orders_->add(ServedAllTableEvent{tableId, [print, alive, this, tableId](ServingTableOutcome o) {
                                         if (!o.error && !o.orders.empty() && print) print(o.orders);
                                         if (!alive) return;
                                         pendingTables_.remove(tableId);
                                         rebuildSheet();
                                         if (o.error) {
                                             showError(S::current().networkFailed());
                                             return;
                                         }
                                         if (!o.orders.empty() && sheetOpen_ && sheetTableId_ == tableId)
                                             Q_EMIT sheetCloseRequested();
                                     }});
}

void ServingOrderViewModel::serveItemRow(const QString& itemId) {
    if (!orders_ || orders_->isClosed() || pendingItems_.contains(itemId)) return;
    bool open = false;
    for (const auto& p : state_.servingOrderItems)
        for (const auto& e : p.orders.value_or(std::vector<ServingOrderByItems>{}))
            if (e.item && servingOrderViewModelText(e.item->id) == itemId && !servedEntry(*e.item)) open = true;
    if (!open) return;
    pendingItems_.insert(itemId);
    rebuildItems();
    orders_->add(ServedItemByItemEvent{itemId, serveAnswer(printer(), this, [this, itemId](const ServingServeOutcome& o) {
                                           pendingItems_.remove(itemId);
                                           rebuildItems();
                                           if (o.error) showError(S::current().networkFailed());
                                       })});
}

}  // namespace pos
