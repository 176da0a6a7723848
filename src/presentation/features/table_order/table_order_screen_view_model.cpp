#include "presentation/features/table_order/table_order_screen_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/table_order/table_order_rows.h"
#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/project.h"
#include "common/utils/money_format.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "data/models/order/order_ext.h"
#include "data/models/order/order_item_ext.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/table_order/table_order_cubit.h"
#include "presentation/features/table_order/table_order_error.h"
#include "presentation/features/table_order/table_order_rules.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>
#include <algorithm>
#include <utility>

namespace pos {

namespace {
constexpr const char* kTableOrderScreenViewModelScreen = "Table order";
const QString kTableOrderScreenViewModelRoute = QStringLiteral("/tableOrder");

QVariant resultValue(const QVariant& result) {
    return result.typeId() == QMetaType::QVariantMap ? result.toMap().value(QStringLiteral("value")) : result;
}
}  // namespace

TableOrderScreenViewModel::TableOrderScreenViewModel(QObject* parent)
    : QObject(parent),
      user_(fromRegistry<UserCubit>(kTableOrderScreenViewModelScreen)),
      tables_(fromRegistry<TableCubit>(kTableOrderScreenViewModelScreen)),
      cart_(fromRegistry<CartBloc>(kTableOrderScreenViewModelScreen)),
      orderEditor_(fromRegistry<OrderBloc>(kTableOrderScreenViewModelScreen)),
      printer_(fromRegistry<PrinterDeviceBloc>(kTableOrderScreenViewModelScreen)) {
    // The rows, lines and titles are texts made here: a language switch makes them again.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

TableOrderScreenViewModel::~TableOrderScreenViewModel() {
    messages::removeLanguageListener(this);
    sub_.cancel();
    if (cubit_) cubit_->close();
}

void TableOrderScreenViewModel::attach(std::shared_ptr<TableOrderCubit> cubit) {
    sub_.cancel();
    if (cubit_) cubit_->close();
    cubit_ = std::move(cubit);
    if (cubit_) sub_ = cubit_->listen([this](const TableOrderState&) { Q_EMIT changed(); });
    Q_EMIT changed();
}

void TableOrderScreenViewModel::setTable(const QVariant& table) {
    tableArg_ = table;
    routeTable_ = table.canConvert<TableInfo>() ? std::optional<TableInfo>(table.value<TableInfo>()) : std::nullopt;
    Q_EMIT changed();
}

void TableOrderScreenViewModel::setSmallDevice(bool small) {
    if (small_ == small) return;
    small_ = small;
    Q_EMIT changed();
}

void TableOrderScreenViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

const TableOrderState* TableOrderScreenViewModel::state() const { return cubit_ ? &cubit_->state() : nullptr; }
const Order* TableOrderScreenViewModel::selected() const {
    const TableOrderState* s = state();
    return s && s->order ? &*s->order : nullptr;
}

QString TableOrderScreenViewModel::status() const {
    const TableOrderState* s = state();
    if (!s) return QStringLiteral("failure");
    switch (s->status) {
    case TableOrderStatus::initial:
    case TableOrderStatus::loading: return QStringLiteral("loading");
    case TableOrderStatus::failure: return QStringLiteral("failure");
    case TableOrderStatus::success: break;
    }
    return QStringLiteral("success");
}

bool TableOrderScreenViewModel::orderLoading() const {
    const TableOrderState* s = state();
    return s && s->orderStatus == OrderDetailStatus::loading;
}
bool TableOrderScreenViewModel::hasOrder() const { return selected() != nullptr; }

QString TableOrderScreenViewModel::tableName() const {
    const TableOrderState* s = state();
    const std::optional<TableInfo>& t = s && s->table ? s->table : routeTable_;
    const QString name = t ? t->name.value_or(QString()) : QString();
    return name.isEmpty() ? QStringLiteral("...") : name;
}

bool TableOrderScreenViewModel::needsHelp() const {
    const TableOrderState* s = state();
    return s && s->table && s->table->isHelp;
}

QString TableOrderScreenViewModel::currentTableId() const {
    const TableOrderState* s = state();
    if (s && s->table) return s->table->id.value_or(QString());
    return routeTable_ ? routeTable_->id.value_or(QString()) : QString();
}

QVariantList TableOrderScreenViewModel::orders() const {
    QVariantList out;
    const TableOrderState* s = state();
    if (!s) return out;
    const QString selectedId = selectedOrderId();
    for (const Order& o : s->orders) {
        const QString id = o.id.value_or(QString());
        const QString number = o.incrementId ? QString::number(*o.incrementId) : QString();
        out << rowValue(TableOrderNumber{.id = id,
                                         .number = number,
                                         .label = S::current().numberOrder(number),
                                         .selected = !id.isEmpty() && id == selectedId});
    }
    return out;
}

QList<KitTab> TableOrderScreenViewModel::orderTabs() const {
    QList<KitTab> out;
    if (const TableOrderState* s = state())
        for (const Order& o : s->orders)
            out << KitTab{o.id.value_or(QString()), o.incrementId ? QString::number(*o.incrementId) : QString()};
    return out;
}

QString TableOrderScreenViewModel::selectedOrderId() const {
    const TableOrderState* s = state();
    if (!s) return {};
    const QString selectedId = selected() ? selected()->id.value_or(QString()) : QString();
    for (const Order& o : s->orders)
        if (!selectedId.isEmpty() && o.id.value_or(QString()) == selectedId) return selectedId;
    return {};
}

QString TableOrderScreenViewModel::pillText() const {
    const TableOrderState* s = state();
    return TableOrderRules::billPillText(s ? s->order : std::nullopt);
}
bool TableOrderScreenViewModel::pillPaid() const {
    const TableOrderState* s = state();
    return TableOrderRules::billPillPaid(s ? s->order : std::nullopt);
}
bool TableOrderScreenViewModel::toGo() const { return selected() && selected()->toGo.value_or(false); }
QVariantList TableOrderScreenViewModel::infoRows() const {
    return selected() ? TableOrderRules::infoRows(*selected()) : QVariantList{};
}
QVariantList TableOrderScreenViewModel::lines() const {
    return selected() ? TableOrderRules::lineRows(*selected()) : QVariantList{};
}
QString TableOrderScreenViewModel::itemCountText() const {
    return S::current().countItem(int(selected() ? selected()->itemQuantity.value_or(0) : 0));
}
QString TableOrderScreenViewModel::note() const {
    return selected() ? selected()->note.value_or(QString()).trimmed() : QString();
}

bool TableOrderScreenViewModel::showPrintAll() const { return cubit_ && !cubit_->orderIds().empty(); }
bool TableOrderScreenViewModel::showAddNew() const {
    if (!cart_) return false;
    const auto& types = cart_->state().types;
    return std::find(types.begin(), types.end(), CartType::dineIn) != types.end();
}

namespace {
TableOrderRules::Enabling enablingOf(const TableOrderState* s, const std::shared_ptr<UserCubit>& user) {
    if (!s) return {};
    return TableOrderRules::enabling(s->order, s->orders.size(), s->table, user ? user->state().user : std::nullopt);
}
}  // namespace

bool TableOrderScreenViewModel::canClearTable() const { return enablingOf(state(), user_).clearTable; }
int TableOrderScreenViewModel::printed() const { return selected() ? int(selected()->numberOfPrinted) : 0; }
QString TableOrderScreenViewModel::printText() const { return TableOrderRules::printBillText(printed()); }
bool TableOrderScreenViewModel::canPrint() const { return enablingOf(state(), user_).print; }
bool TableOrderScreenViewModel::canPay() const { return enablingOf(state(), user_).pay; }
bool TableOrderScreenViewModel::canCancel() const { return enablingOf(state(), user_).cancel; }
bool TableOrderScreenViewModel::canEdit() const { return enablingOf(state(), user_).edit; }
bool TableOrderScreenViewModel::canMoveOrder() const { return enablingOf(state(), user_).moveOrder; }
bool TableOrderScreenViewModel::canMergeOrder() const { return enablingOf(state(), user_).mergeOrder; }
bool TableOrderScreenViewModel::canSplitOrder() const { return enablingOf(state(), user_).splitOrder; }

TableOrderSummary TableOrderScreenViewModel::summary() const {
    const Order* o = selected();
    const auto money = [](double cents) { return formatCurrency(cents); };
    // Read as the cart, the payment and the receipt read it: the lines' sum, and a tax held in
    // the prices named as included, so that the rows add up to the total.
    const bool included = Pricing::priceIncludesTax();
    const double tax = o ? o->taxAmount.value_or(0) : 0;
    return {.subTotal = money(Pricing::shownSubTotal(o ? o->subTotal.value_or(0) : 0, tax, included)),
            .tax = money(tax),
            .taxLabel = included ? S::current().taxIncludedAmount() : S::current().tax(),
            .extraFee = money(o ? o->extraFee.value_or(0) : 0),
            .discount = money(o ? -o->discountAmount.value_or(0) : 0),
            .total = money(o ? o->grandTotal : 0),
            .unpaid = money(o ? OrderExt::unpaidAmount(*o) : 0),
            .itemCount = S::current().countItem(int(o ? o->itemQuantity.value_or(0) : 0))};
}

QString TableOrderScreenViewModel::mergeTitle() const {
    const Order* o = selected();
    return S::current().mergeOrderTitle(o && o->incrementId ? QVariant(*o->incrementId) : QVariant(QStringLiteral("...")));
}

QVariantList TableOrderScreenViewModel::candidates() const {
    QVariantList out;
    const TableOrderState* s = state();
    if (!s) return out;
    const QString target = selected() ? selected()->id.value_or(QString()) : QString();
    gadget_rows::registerMapConversion<MergeCandidateLine>();
    for (const Order& o : s->orders) {
        if (selected() && o.id.value_or(QString()) == target) continue;
        QList<MergeCandidateLine> lines;
        for (const OrderItem& line : OrderExt::remainItems(o))
            lines << MergeCandidateLine{.name = line.productName.value_or(QString()),
                                        .amountText = formatCurrency(OrderItemEx::totalPrice(line)),
                                        .qtyText = QStringLiteral("x") + QString::number(line.qty.value_or(0))};
        out << rowValue(MergeCandidate{
            .id = o.id.value_or(QString()),
            .numberText = S::current().orderNo(o.incrementId ? QVariant(*o.incrementId) : QVariant(QString())),
            .totalText = formatCurrency(o.grandTotal),
            .lines = lines});
    }
    return out;
}

void TableOrderScreenViewModel::start() {
    if (started_) return;
    started_ = true;
    if (!cubit_) attach(fromRegistry<TableOrderCubit>(kTableOrderScreenViewModelScreen));
    if (!cubit_) return;
    if (routeTable_) cubit_->setTable(*routeTable_);
    spawn(cubit_->getOrders(routeTable_ ? routeTable_->id.value_or(QString()) : QString()), QStringLiteral("TableOrder.load"));
}

void TableOrderScreenViewModel::selectOrder(const QString& orderId) {
    if (!cubit_) return;
    spawn(cubit_->selectOrder(orderId), QStringLiteral("TableOrder.select"));
}

bool TableOrderScreenViewModel::backValue() const {
    const TableOrderState* s = state();
    if ((s && s->isUpdated) || changedFlag_) return true;
    if (routeTable_ && routeTable_->isHelp) return s && s->table && s->table->isHelp;
    return false;
}

void TableOrderScreenViewModel::back() { close(backValue()); }

void TableOrderScreenViewModel::close(bool value) {
    Navigator* nav = Navigator::root();
    if (!nav) return;
    // Whatever stands above this screen (a sheet route, the payment's leftovers) goes first.
    if (nav->names().contains(kTableOrderScreenViewModelRoute)) nav->popUntilNamed(kTableOrderScreenViewModelRoute);
    if (nav->currentName() == kTableOrderScreenViewModelRoute && nav->canPop()) nav->pop(QVariant(value));
}

bool TableOrderScreenViewModel::begin(const QString& kind) {
    if (busy_.contains(kind)) return false;
    busy_ << kind;
    return true;
}
void TableOrderScreenViewModel::end(const QString& kind) { busy_.removeAll(kind); }

void TableOrderScreenViewModel::solve() {
    if (!cubit_ || !begin(QStringLiteral("solve"))) return;
    const bool shown = LoadingOverlay::instance().isVisible();
    if (!shown) LoadingOverlay::instance().show();
    QCoro::Task<bool> solving = cubit_->solvedTable();
    auto apply = [this, shown](bool ok) {
        end(QStringLiteral("solve"));
        if (!shown) LoadingOverlay::instance().hide();
        if (ok)
            showSuccess(S::current().tableSolved());
        else
            showError(S::current().networkFailed());
    };
    startBound(this, std::move(solving), std::move(apply), QStringLiteral("TableOrder.solve"));
}

// An order still owing money is not closed by clearing its table: the waiter is told so and asked
// first. A table whose orders are all paid clears at once.
void TableOrderScreenViewModel::clearTable() {
    if (!cubit_ || !canClearTable() || busy(QStringLiteral("clear"))) return;
    QStringList numbers;
    double owed = 0;
    if (const TableOrderState* st = state())
        for (const Order& o : st->orders) {
            const double unpaid = OrderExt::unpaidAmount(o);
            if (unpaid <= 0) continue;
            owed += unpaid;
            numbers << QStringLiteral("#") + (o.incrementId ? QString::number(*o.incrementId) : o.id.value_or(QString()));
        }
    if (numbers.isEmpty()) return runClearTable();
    ConfirmDialogOptions options;
    options.title = S::current().clearTable();
    options.confirmText = S::current().clearTable();
    spawn(DialogCenter::instance().handleConfirmDialog(
              S::current().clearTableUnpaidConfirm(numbers.join(QStringLiteral(", ")), formatCurrency(owed)),
              boundCallback(this, [this] { runClearTable(); }), options),
          QStringLiteral("TableOrder.clearAsk"));
}

void TableOrderScreenViewModel::runClearTable() {
    if (!cubit_ || !begin(QStringLiteral("clear"))) return;
    LoadingOverlay::instance().show();
    auto answered = boundCallback(this, [this](std::optional<QString> error) {
        end(QStringLiteral("clear"));
        LoadingOverlay::instance().hide();
        if (error) return showError(tableOrderErrorMessage(*error, S::current().networkFailed()));
        close(true);
    });
    spawn(cubit_->clearTable(answered), QStringLiteral("TableOrder.clear"));
}

void TableOrderScreenViewModel::printAll() {
    if (!cubit_) return;
    auto confirmed = boundCallback(this, [this] {
        const std::vector<QString> ids = cubit_ ? cubit_->orderIds() : std::vector<QString>{};
        if (ids.empty() || !printer_) return;
        printer_->add(StartPrintListOrderEvent{ids});
        showInfo(S::current().printerConnecting());
    });
    spawn(DialogCenter::instance().handleConfirmDialog(S::current().printAllConfirm(), confirmed),
          QStringLiteral("TableOrder.printAll"));
}

void TableOrderScreenViewModel::addNew() {
    const TableOrderState* s = state();
    if (!s || !s->table) return;
    const TableInfo table = *s->table;
    const qint64 pax = table.pax.value_or(1);
    if (small_) {
        if (orderEditor_ && orderEditor_->state().order) orderEditor_->add(ResetOrderWithKeepTableEvent{});
        if (cart_) {
            cart_->add(ClearCartEvent{});
            cart_->add(UpdateCartTypeEvent{CartType::dineIn});
            cart_->add(UpdateTableEvent{table});
            cart_->add(EditNumOfPeopleEvent{pax});
        }
        changedFlag_ = true;
        AppNavigate::pushNamed(QStringLiteral("/chooseProduct"));
        return;
    }
    if (orderEditor_ && orderEditor_->state().order) orderEditor_->add(ResetOrderEvent{});
    if (cart_) {
        cart_->add(UpdateTableEvent{table});
        // The guest count starts from the table's; the cart's own guest sheet changes it there.
        cart_->add(EditNumOfPeopleEvent{pax});
    }
    AppNavigate::popUtilHome();
}

void TableOrderScreenViewModel::edit() {
    const Order* o = selected();
    if (!o || !canEdit() || !orderEditor_) return;
    const bool shown = LoadingOverlay::instance().isVisible();
    if (!shown) LoadingOverlay::instance().show();
    const bool small = small_;
    auto loaded = boundCallback(this, [this, shown, small](std::optional<QString>) {
        if (!shown) LoadingOverlay::instance().hide();
        if (!small) return AppNavigate::popUtilHome();
        const RouteResult pending = AppNavigate::pushNamed(QStringLiteral("/editOrder"));
        if (!pending) return;
        connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
            if (!resultValue(result).toBool() || !cubit_) return;
            changedFlag_ = true;
            const Order* now = selected();
            const QString id = now ? now->id.value_or(QString()) : QString();
            spawn(cubit_->selectOrder(id), QStringLiteral("TableOrder.reselect"));
            spawn(cubit_->getOrders(currentTableId()), QStringLiteral("TableOrder.reload"));
            Q_EMIT changed();
        });
    });
    orderEditor_->add(AddOrderEvent{*o, loaded});
}

void TableOrderScreenViewModel::printBill() {
    const Order* o = selected();
    if (!o || !canPrint() || busy(QStringLiteral("print"))) return;
    const qint64 n = o->numberOfPrinted;
    auto print = [this] {
        if (Project::isOmbrix()) return offerReceipt();
        runPrint();
    };
    if (n <= 0) return print();
    auto confirmed = boundCallback(this, print);
    spawn(DialogCenter::instance().handleConfirmDialog(TableOrderRules::reprintQuestion(n), confirmed),
          QStringLiteral("TableOrder.reprint"));
}

void TableOrderScreenViewModel::runPrint(bool withWait, std::function<void(std::optional<QString>)> done) {
    const Order* o = selected();
    const QString id = o ? o->id.value_or(QString()) : QString();
    if (id.isEmpty()) {
        showError(S::current().orderIsEmpty());
        if (done) done(QStringLiteral("order_is_empty"));
        return;
    }
    if (!printer_ || !begin(QStringLiteral("print"))) {
        if (done) done(QStringLiteral("error"));
        return;
    }
    // A print counts as a change for the table screen whether or not it then succeeds.
    if (!small_ && cubit_) cubit_->markUpdated();
    LoadingOverlay::instance().show();
    if (withWait) setReceiptWaiting(true);
    StartPrintCustomerReceiptEvent e;
    e.orderId = id;
    e.reprint = true;
    e.actionType = PrintActionTypeEnum::other;
    e.autoPrint = false;
    e.orderStatus = OrderStatusEnum::draft;
    e.connecting = boundCallback(this, [this] { showInfo(S::current().printerConnecting()); });
    e.callback = boundCallback(this, [this, id, withWait, done = std::move(done)](std::optional<QString> error) {
        end(QStringLiteral("print"));
        LoadingOverlay::instance().hide();
        if (withWait) setReceiptWaiting(false);
        // The reloaded order brings its new print count.
        if (!error && cubit_) spawn(cubit_->selectOrder(id), QStringLiteral("TableOrder.printed"));
        if (error && *error == QLatin1String("no_equipment_setting")) showError(S::current().noEquipmentSetting());
        if (done) done(error);
    });
    printer_->add(std::move(e));
}

void TableOrderScreenViewModel::offerReceipt() {
    const Order* o = selected();
    if (!o) return;
    const QString id = o->id.value_or(QString());
    // The choice belongs to this view model, so its delivery may name it.
    receipt_->show(
        std::nullopt, std::nullopt, std::nullopt,
        [this, id](DisplayReceiptType type, QString value) { deliverReceipt(id, type, value); }, [] {});
}

// The choice closes only once the bill went out; a failure stays on it with a retry.
void TableOrderScreenViewModel::deliverReceipt(const QString& orderId, DisplayReceiptType type, const QString& value) {
    if (type == DisplayReceiptType::print) {
        runPrint(true, boundCallback(this, [this](std::optional<QString> error) {
                     if (!error) return receipt_->finished();
                     receipt_->failed(S::current().receiptNotPrinted());
                 }));
        return;
    }
    if (!printer_) return receipt_->failed(S::current().receiptNotSent());
    setReceiptWaiting(true);
    printer_->add(receiptDeliveryEvent(orderId, type, value, boundCallback(this, [this](std::optional<QString> error) {
                                           setReceiptWaiting(false);
                                           if (!error) return receipt_->finished();
                                           receipt_->failed(S::current().receiptNotSent());
                                       })));
}

void TableOrderScreenViewModel::setReceiptWaiting(bool on) {
    if (receiptWaiting_ == on) return;
    receiptWaiting_ = on;
    Q_EMIT receiptWaitingChanged();
}

void TableOrderScreenViewModel::pay() {
    const Order* o = selected();
    if (!o || !canPay() || !begin(QStringLiteral("pay"))) return;
    PaymentArgs args;
    args.orderId = o->id.value_or(QString());
    args.isGiftCard = false;
    const QString tableOrderId = o->tableId.value_or(QString());
    // The action sheet goes first: left open, it would lie over the payment's own dialogs.
    if (small_) Q_EMIT closeActionSheet();
    const RouteResult pending = AppNavigate::pushNamed(QStringLiteral("/payment"), args);
    if (!pending) return end(QStringLiteral("pay"));
    connect(pending.get(), &PendingRoute::completed, this, [this, tableOrderId](const QVariant& result) {
        end(QStringLiteral("pay"));
        const bool paid = resultValue(result).toBool();
        if (!small_) {
            const TableOrderState* s = state();
            return close(paid || (s && s->isUpdated));
        }
        if (paid && cubit_) {
            changedFlag_ = true;
            spawn(cubit_->getOrders(tableOrderId), QStringLiteral("TableOrder.paid"));
        }
        Q_EMIT closeActionSheet();
    });
}

void TableOrderScreenViewModel::cancel() {
    if (!cubit_ || !canCancel() || !begin(QStringLiteral("cancel"))) return;
    pendingApprover_.reset();
    if (!TableOrderRules::cancelNeedsManager(user_ ? user_->state().user : std::nullopt)) {
        end(QStringLiteral("cancel"));
        if (selected() && OrderExt::isPaid(*selected())) return;
        Q_EMIT openReasonSheet();
        return;
    }
    QCoro::Task<QString> verifying = VerificationCenter::instance().verifyManager();
    auto apply = [this](QString managerId) {
        end(QStringLiteral("cancel"));
        if (managerId.isEmpty()) return;
        if (selected() && OrderExt::isPaid(*selected())) return;
        // This approval is for the cancel about to be confirmed, and for nothing after it.
        pendingApprover_ = managerId;
        Q_EMIT openReasonSheet();
    };
    startBound(this, std::move(verifying), std::move(apply), QStringLiteral("TableOrder.verify"));
}

bool TableOrderScreenViewModel::submitReason(const QString& reason) {
    if (reason.isEmpty()) {
        showError(S::current().reasonRequired());
        return false;
    }
    std::optional<QString> approver = std::exchange(pendingApprover_, std::nullopt);
    runCancel(std::move(approver), reason);
    return true;
}

void TableOrderScreenViewModel::runCancel(std::optional<QString> approvedById, QString reason) {
    if (!cubit_ || !begin(QStringLiteral("cancel"))) return;
    LoadingOverlay::instance().show();
    auto answered = boundCallback(this, [this](std::optional<QString> error) {
        end(QStringLiteral("cancel"));
        LoadingOverlay::instance().hide();
        if (error) return showError(tableOrderErrorMessage(*error, S::current().cancelOrderFail()));
        showSuccess(S::current().cancelOrderSuccess());
        if (!small_) return close(true);
        changedFlag_ = true;
        Q_EMIT closeReasonSheet();
        Q_EMIT closeActionSheet();
        if (cubit_) spawn(cubit_->getOrders(currentTableId()), QStringLiteral("TableOrder.cancelled"));
    });
    spawn(cubit_->cancelOrder(std::move(approvedById), answered, std::move(reason)), QStringLiteral("TableOrder.cancel"));
}

std::optional<TableInfo> TableOrderScreenViewModel::findTable(const QString& id) const {
    if (!tables_) return std::nullopt;
    for (const auto& [group, list] : tables_->state().tableGroupMap.entries())
        for (const TableInfo& t : list)
            if (t.id.value_or(QString()) == id) return t;
    return std::nullopt;
}

void TableOrderScreenViewModel::chooseTable(const QString& mode) {
    if (mode == QLatin1String("move") && !canMoveOrder()) return;
    chooseMode_ = mode;
    Q_EMIT openChooseTable(currentTableId());
}

void TableOrderScreenViewModel::tableChosen(const QString& tableId) {
    if (tableId.isEmpty() || tableId == currentTableId()) return;
    chosenTable_ = findTable(tableId);
    if (!chosenTable_) {
        TableInfo t;
        t.id = tableId;
        chosenTable_ = t;
    }
    const S& s = S::current();
    const QString chosenName = chosenTable_->name.value_or(QString());
    const TableOrderState* st = state();
    const QString current = st && st->table ? st->table->name.value_or(QString()) : QString();
    if (chooseMode_ == QLatin1String("move")) {
        const Order* o = selected();
        const QVariant number = o && o->incrementId ? QVariant(*o->incrementId) : QVariant(QString());
        Q_EMIT openConfirmAction(s.confirmMove(), s.titleConfirmMove(number, chosenName), QStringLiteral("move"),
                                 s.descriptionConfirmMove(number, chosenName));
        return;
    }
    Q_EMIT openConfirmAction(s.confirmMerge(), current + QStringLiteral(" + ") + chosenName, QStringLiteral("merge"),
                             s.descriptionConfirmMergeTable(chosenName, QVariant(current)));
}

void TableOrderScreenViewModel::confirmClosed(bool confirmed) {
    std::optional<TableInfo> chosen = std::exchange(chosenTable_, std::nullopt);
    if (!confirmed || !chosen || !cubit_) return;
    chosenTable_ = chosen;
    runTableAction();
    chosenTable_.reset();
}

void TableOrderScreenViewModel::runTableAction() {
    const bool move = chooseMode_ == QLatin1String("move");
    const QString kind = move ? QStringLiteral("move") : QStringLiteral("merge");
    if (!begin(kind)) return;
    const QString targetId = chosenTable_->id.value_or(QString());
    LoadingOverlay::instance().show();
    auto answered = boundCallback(this, [this, kind, move](std::optional<QString> error) {
        end(kind);
        LoadingOverlay::instance().hide();
        if (error) return showError(tableOrderErrorMessage(*error, S::current().networkFailed()));
        changedFlag_ = true;
        Q_EMIT closeChooseTable();
        if (small_) Q_EMIT closeActionSheet();
        showSuccess(move ? S::current().moveOrderSuccess() : S::current().mergeTableSuccess());
    });
    if (move)
        spawn(cubit_->moveOrder(targetId, answered), QStringLiteral("TableOrder.move"));
    else
        spawn(cubit_->mergeTable(targetId, answered), QStringLiteral("TableOrder.mergeTable"));
}

void TableOrderScreenViewModel::openMergeOrder() {
    if (!canMergeOrder()) return;
    // On the phone the order's action sheet goes first: left open, it lies over the merge
    // screen and takes its taps.
    if (small_) Q_EMIT closeActionSheet();
    Q_EMIT openMergeScreen();
}

void TableOrderScreenViewModel::selectCandidate(const QString& orderId) {
    const TableOrderState* s = state();
    if (!s || busy(QStringLiteral("mergeOrder"))) return;
    const auto it =
        std::find_if(s->orders.begin(), s->orders.end(), [&](const Order& o) { return o.id.value_or(QString()) == orderId; });
    if (it == s->orders.end()) return;
    candidateId_ = orderId;
    const S& t = S::current();
    const Order* target = selected();
    const QString targetNo = target && target->incrementId ? QString::number(*target->incrementId) : QString();
    const QString otherNo = it->incrementId ? QString::number(*it->incrementId) : QString();
    Q_EMIT openMergeConfirm(t.mergeOrderNo(otherNo, targetNo), t.orderApply(targetNo), t.orderNotApply(otherNo));
}

void TableOrderScreenViewModel::mergeConfirmClosed(bool confirmed) {
    const QString other = std::exchange(candidateId_, QString());
    if (!confirmed || !cubit_ || !begin(QStringLiteral("mergeOrder"))) return;
    LoadingOverlay::instance().show();
    auto answered = boundCallback(this, [this](std::optional<QString> error) {
        end(QStringLiteral("mergeOrder"));
        LoadingOverlay::instance().hide();
        if (error) return showError(tableOrderErrorMessage(*error, S::current().networkFailed()));
        changedFlag_ = true;
        Q_EMIT closeMergeScreen();
        if (small_) Q_EMIT closeActionSheet();
        showSuccess(S::current().mergeOrderSuccess());
    });
    spawn(cubit_->mergeOrder(other, answered), QStringLiteral("TableOrder.mergeOrder"));
}

void TableOrderScreenViewModel::splitOrder() {
    const Order* o = selected();
    if (!o || !canSplitOrder()) return;
    SplitOrderArgs args;
    args.order = QVariant::fromValue(*o);
    if (small_) Q_EMIT closeActionSheet();  // it would lie over the split screen
    const RouteResult pending = AppNavigate::pushNamed(QStringLiteral("/splitOrder"), args);
    if (!pending) return;
    connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
        if (!resultValue(result).toBool()) {
            // Left without a split it saw done: the table is read again, so that a later split
            // starts from the order as the back office holds it, never from the one shown before.
            if (cubit_) spawn(cubit_->getOrders(currentTableId()), QStringLiteral("TableOrder.splitLeft"));
            return;
        }
        changedFlag_ = true;
        if (small_) Q_EMIT closeActionSheet();
        showSuccess(S::current().splitOrderSuccess());
        if (cubit_) cubit_->refreshTable();
    });
}

void TableOrderScreenViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}
void TableOrderScreenViewModel::showSuccess(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(message, S::current().notification());
}
void TableOrderScreenViewModel::showInfo(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showInfo(message, S::current().notification());
}

}  // namespace pos
