#include "presentation/features/cart/cart_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/core/gadget_rows.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/money_format.h"
#include "data/repositories/table_repository.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/widgets/dialogs/unconfirmed_placement_question.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "presentation/common/printer/print_hooks.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/cart/cart_lines.h"
#include "presentation/features/cart/cart_toast.h"
#include "presentation/common/catalog/customer_list_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/order_sheets/billable_time.h"
#include "presentation/widgets/order_sheets/manager_approval.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"

namespace pos {

namespace {

constexpr const char* kScreen = "Cart";

QString typeKey(CartType t) { return t == CartType::toGo ? QStringLiteral("toGo") : QStringLiteral("dineIn"); }
QString typeTitle(CartType t) { return t == CartType::toGo ? S::current().toGo() : S::current().dineIn(); }

std::optional<QString> nonEmpty(const QString& s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); }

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

CustomerListViewModel* ownList(QObject* parent) {
    // Without a loaded configuration the customer-relations switch counts as off.
    const bool crm = Config::isInitialized() && Config::crmEnabled();
    return new CustomerListViewModel(fromRegistry<CustomerBloc>(kScreen), crm, parent);
}

}  // namespace

namespace CartViewRules {

PlaceRefusal placeRefusal(const CartState& s, bool discountPending, bool placing) {
    if (placing) return PlaceRefusal::placing;
    if (!CartStateExt::validate(s)) return PlaceRefusal::empty;
    if (s.order && s.orderCartId == s.activeCartId) return PlaceRefusal::placedAlready;
    // Placing now would send the prices from before the discounts came back.
    if (discountPending) return PlaceRefusal::discountPending;
    if (s.status == CartStatus::loading) return PlaceRefusal::placing;
    return PlaceRefusal::none;
}

PlaceNeed placeNeed(const CartState& s, bool shopNeedsTicket) {
    if (shopNeedsTicket && CartStateExt::invalidTogo(s)) return PlaceNeed::ticket;
    if (CartStateExt::invalidDineIn(s)) return PlaceNeed::table;
    return PlaceNeed::nothing;
}

QString failureMessage(const QString& code) {
    if (code.isEmpty()) return S::current().networkFailed();
    return cartErrorMessage(code);
}

bool opensPayment(const CartState& s, bool payNow, const QString& orderId) {
    if (orderId.isEmpty()) return false;
    return CartStateExt::activeCart(s).type == CartType::toGo || payNow;
}

qint64 guestsOf(const TableInfo& table) { return table.pax && *table.pax > 0 ? *table.pax : 1; }

qint64 ticketOf(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

}  // namespace CartViewRules

CartViewModel::CartViewModel(QObject* parent)
    : CartViewModel(fromRegistry<CartBloc>(kScreen), fromRegistry<UserCubit>(kScreen), fromRegistry<TableRepository>(kScreen),
                    nullptr, parent) {}

CartViewModel::CartViewModel(std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user,
                             std::shared_ptr<TableRepository> tables, CustomerListViewModel* customers, QObject* parent)
    : QObject(parent),
      carts_(std::move(carts)),
      user_(std::move(user)),
      tableRepo_(std::move(tables)),
      customers_(customers ? customers : ownList(this)) {
    if (customers_->parent() == nullptr) customers_->setParent(this);
    customers_->setOnChosen([this](const Customer& c) {
        if (carts_) carts_->add(UpdateCustomerCartEvent{c});
    });
    if (carts_) {
        lastStatus_ = int(carts_->state().status);
        syncFieldsFromCart(carts_->state());
        cartSub_ = carts_->listen([this](const CartState& s) { onCart(s); });
    }
    // The rights of the line controls follow a switch of the signed-in user.
    if (user_) userSub_ = user_->listen([this](const auto&) { Q_EMIT cartChanged(); });
    messages::addLanguageListener(this, [this] {
        Q_EMIT cartChanged();
        if (!tables_.isEmpty()) loadTables();
    });
}

CartViewModel::~CartViewModel() {
    messages::removeLanguageListener(this);
    // A placing still shown by this view leaves no overlay behind.
    if (placing_) LoadingOverlay::instance().hide();
}

void CartViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void CartViewModel::setTableOrder(bool on) {
    if (tableOrder_ == on) return;
    tableOrder_ = on;
    Q_EMIT cartChanged();
}

void CartViewModel::setScreen(bool on) {
    if (screen_ == on) return;
    screen_ = on;
    Q_EMIT cartChanged();
}

std::optional<ShopSetting> CartViewModel::shopSetting() const {
    if (!user_ || !user_->state().currentShop) return std::nullopt;
    return user_->state().currentShop->setting;
}

void CartViewModel::onCart(const CartState& s) {
    syncFieldsFromCart(s);
    const int status = int(s.status);
    if (status != lastStatus_) {
        lastStatus_ = status;
        if (s.status == CartStatus::loading) {
            if (placing_) LoadingOverlay::instance().show();
        } else if (placing_) {
            LoadingOverlay::instance().hide();
            placing_ = false;
            if (s.status == CartStatus::success) afterPlaced(s);
            if (s.status == CartStatus::failure && s.error == toString(CartErrorType::order_not_confirmed))
                spawn(decideUnconfirmed(s.unconfirmed), QStringLiteral("CartViewModel.unconfirmedPlacement"));
            else if (s.status == CartStatus::failure)
                showError(CartViewRules::failureMessage(s.error));
        }
    }
    Q_EMIT cartChanged();
}

void CartViewModel::afterPlaced(const CartState& s) {
    const QString orderId = s.order && s.order->orderId ? *s.order->orderId : QString();
    const auto setting = shopSetting();
    const bool payNow = setting && setting->payNow;
    PrintHooks::kitchenAfterPlacing(orderId);
    if (tableOrder_) {
        // Back to the table's orders, which opened this cart.
        QCoro::Task<> notice =
            DialogCenter::instance().showConfirmResponseDialog([] { AppNavigate::pop(); }, S::current().placeTableSuccess());
        spawn(std::move(notice), QStringLiteral("CartViewModel.placedToTable"));
    } else {
        showSuccess(s.placedAfterCheck ? S::current().orderFoundAfterCheck() : S::current().orderSuccess());
    }
    if (CartViewRules::opensPayment(s, payNow, orderId)) {
        PaymentArgs args;
        args.orderId = orderId;
        args.isGiftCard = false;
        // On the small-device screen leaving the payment returns to the selling home.
        if (screen_) AppNavigate::popUtilHome();
        paymentOpened_ = true;
        AppNavigate::pushNamed(QStringLiteral("/payment"), args);
    }
    if (carts_) carts_->add(ClearCartEvent{});
}

void CartViewModel::syncFieldsFromCart(const CartState& s) {
    const Cart& cart = CartStateExt::activeCart(s);
    if (cart.type != CartType::toGo) return;
    const QString name = cart.customer ? cart.customer->fullName.value_or(QString()) : QString();
    const QString phone = cart.customer ? cart.customer->phoneNumber.value_or(QString()) : QString();
    if (nonEmpty(name) == lastName_ && nonEmpty(phone) == lastPhone_) return;
    fieldName_ = name;
    fieldPhone_ = CartLines::maskedPhone(phone);
    lastName_ = nonEmpty(name);
    lastPhone_ = nonEmpty(phone);
    Q_EMIT fieldsChanged();
}

void CartViewModel::commitCustomerFields(const QString& nameText, const QString& phoneText) {
    if (!carts_) return;
    const QString name = nameText.trimmed();
    const QString phone = getOnlyNumbers(phoneText);
    if (nonEmpty(name) == lastName_ && nonEmpty(phone) == lastPhone_) return;
    std::optional<Customer> next;
    if (!name.isEmpty() || !phone.isEmpty()) {
        Customer c;
        c.fullName = name;
        c.phoneNumber = phone;
        next = c;
    }
    lastName_ = nonEmpty(name);
    lastPhone_ = nonEmpty(phone);
    fieldName_ = name;
    fieldPhone_ = CartLines::maskedPhone(phone);
    // The holder treats the customer it already holds as a removal: an unchanged pair was
    // stopped above, so only a new one reaches it.
    carts_->add(UpdateCustomerCartEvent{next});
}

// ---- reading ------------------------------------------------------------------------------------

QVariantList CartViewModel::tabs() const {
    QVariantList out;
    if (!carts_) return out;
    const CartState& s = carts_->state();
    int ordinary = 0;
    for (const auto& [id, cart] : s.carts)
        if (!cart.isEdit) ++ordinary;
    int position = 0;
    for (const auto& [id, cart] : s.carts) {
        // Carts of an order being edited belong to the order edit screen, not to these tabs.
        if (cart.isEdit) continue;
        out << rowValue(CartTabRow{id, QString::number(position), id == s.activeCartId, ordinary >= 2, !cart.items.empty()});
        ++position;
    }
    return out;
}

QVariantList CartViewModel::types() const {
    QVariantList out;
    if (!carts_) return out;
    const CartState& s = carts_->state();
    const Cart& cart = CartStateExt::activeCart(s);
    const bool billable = CartExt::hasBillableItem(cart);
    std::vector<CartType> types = s.types;
    if (types.empty()) types.push_back(cart.type);
    for (CartType t : types) {
        const bool disabled = (t == CartType::toGo && billable) || (tableOrder_ && t != CartType::dineIn);
        out << rowValue(CartTypeRow{.key = typeKey(t), .title = typeTitle(t), .selected = t == cart.type, .disabled = disabled});
    }
    return out;
}

bool CartViewModel::isToGo() const { return carts_ && carts_->activeCart().type == CartType::toGo; }

QString CartViewModel::tableText() const {
    const auto table = carts_ ? carts_->crrTable() : std::nullopt;
    if (!table || !table->name || table->name->isEmpty()) return S::current().chooseTable();
    return *table->name;
}

QString CartViewModel::ticketValue() const {
    const auto ticket = carts_ ? carts_->activeCart().ticketNumber : std::nullopt;
    return ticket ? QString::number(*ticket) : QString();
}

QString CartViewModel::ticketText() const {
    const auto ticket = carts_ ? carts_->activeCart().ticketNumber : std::nullopt;
    return ticket ? S::current().ticketNumber(QVariant(*ticket)) : S::current().chooseTicket();
}

QString CartViewModel::guestsText() const {
    return carts_ ? QString::number(carts_->activeCart().numOfPeople) : QStringLiteral("1");
}

bool CartViewModel::hasSeat() const { return carts_ && CartStateExt::hasSeat(carts_->state()); }
int CartViewModel::seat() const { return carts_ ? int(carts_->activeCart().seat) : 0; }

QVariantList CartViewModel::lineRows(bool newestFirst, bool onlyFirst) const {
    QVariantList out;
    if (!carts_) return out;
    const bool seats = hasSeat();
    for (const Product& line : carts_->activeCart().items) out << rowValue(CartLines::row(line, seats));
    if (newestFirst) std::reverse(out.begin(), out.end());
    if (onlyFirst && out.size() > 1) out = out.mid(0, 1);
    return out;
}

QVariantList CartViewModel::lines() const { return lineRows(false, false); }
QVariantList CartViewModel::linesNewestFirst() const { return lineRows(true, false); }
QVariantList CartViewModel::shownLines() const { return lineRows(false, !showAll_); }
bool CartViewModel::hasToggle() const { return carts_ && carts_->activeCart().items.size() >= 2; }

QString CartViewModel::itemCountText() const { return S::current().countItem(carts_ ? int(carts_->itemQuantity()) : 0); }
// The lines' sum as the lines show it, so that subtotal, fee, discount, tax and total add up.
QString CartViewModel::subTotalText() const {
    return formatCurrency(carts_ ? carts_->shownSubTotal() : 0);
}
QString CartViewModel::extraFeeText() const { return formatCurrency(carts_ ? carts_->extraFee() : 0); }
QString CartViewModel::discountText() const {
    const double amount = carts_ ? carts_->discountAmount() : 0;
    // No discount reads as a plain zero, not as "-0".
    return amount > 0 ? QStringLiteral("-") + formatCurrency(amount) : formatCurrency(0);
}
QString CartViewModel::taxText() const { return formatCurrency(carts_ ? carts_->totalTaxAmount() : 0); }
QString CartViewModel::taxLabel() const {
    return Pricing::priceIncludesTax() ? S::current().taxIncludedAmount() : S::current().taxAmount();
}
QString CartViewModel::totalText() const { return formatCurrency(carts_ ? carts_->totalAmount() : 0); }

double CartViewModel::totalAmount() const { return carts_ ? carts_->totalAmount() : 0; }
int CartViewModel::itemQuantity() const { return carts_ ? int(carts_->itemQuantity()) : 0; }
double CartViewModel::extraFeeAmount() const { return carts_ ? carts_->extraFee() : 0; }
double CartViewModel::discountAmount() const { return carts_ ? carts_->discountAmount() : 0; }

QString CartViewModel::tableId() const {
    const auto table = carts_ ? carts_->crrTable() : std::nullopt;
    return table ? table->id.value_or(QString()) : QString();
}

bool CartViewModel::canDiscount() const { return user_ && user_->state().user && UserExt::canDiscount(*user_->state().user); }

bool CartViewModel::canEditTime() const {
    return user_ && user_->state().user && UserExt::canEditBillableTime(*user_->state().user);
}

QString CartViewModel::placeLabel() const { return isToGo() ? S::current().placeOrder() : S::current().placeToTable(); }
bool CartViewModel::canPlace() const { return carts_ && carts_->validate() && !placing_; }

QString CartViewModel::customerText() const {
    const auto c = carts_ ? carts_->customer() : std::nullopt;
    const QString name = c ? CustomerExt::name(*c) : QString();
    return name.isEmpty() ? S::current().customer() : name;
}
bool CartViewModel::hasCustomer() const { return carts_ && carts_->customer().has_value(); }
QString CartViewModel::customerId() const {
    const auto c = carts_ ? carts_->customer() : std::nullopt;
    return c ? c->id.value_or(QString()) : QString();
}
QString CartViewModel::note() const { return carts_ ? carts_->note() : QString(); }

// ---- tabs and header ------------------------------------------------------------------------------

void CartViewModel::addCart() {
    if (carts_) carts_->add(CreateNewCartEvent{});
}

void CartViewModel::switchCart(const QString& id) {
    if (!carts_ || id == carts_->activeCartId()) return;
    carts_->add(UpdateActiveCardIdEvent{id});
}

void CartViewModel::removeCart(const QString& id) {
    if (!carts_) return;
    const Cart* cart = CartMapExt::find(carts_->state().carts, id);
    if (!cart || cart->isEdit) return;
    int ordinary = 0;
    for (const auto& [k, c] : carts_->state().carts)
        if (!c.isEdit) ++ordinary;
    // The last ordinary cart stays: the cashier always has one to sell into.
    if (ordinary < 2) return;
    if (cart->items.empty()) {
        carts_->add(RemoveCardEvent{id});
        return;
    }
    QCoro::Task<bool> asking = DialogCenter::instance().confirm(S::current().removeCartConfirm());
    const auto answered = [this, id](bool yes) {
        if (yes && carts_) carts_->add(RemoveCardEvent{id});
    };
    startBound(this, std::move(asking), answered, QStringLiteral("CartViewModel.removeCart"));
}

void CartViewModel::setType(const QString& key) {
    if (!carts_) return;
    for (const QVariant& v : types()) {
        const QVariantMap t = v.toMap();
        if (t.value(QStringLiteral("key")).toString() != key) continue;
        if (t.value(QStringLiteral("disabled")).toBool() || t.value(QStringLiteral("selected")).toBool()) return;
        carts_->add(UpdateCartTypeEvent{key == QLatin1String("toGo") ? CartType::toGo : CartType::dineIn});
        return;
    }
}

void CartViewModel::chooseTable() {
    if (tableOrder_) return;  // a table order's table is fixed
    loadTables();
    Q_EMIT openTableSheet();
}

void CartViewModel::loadTables() {
    if (!tableRepo_ || !user_ || !user_->state().currentShop) return;
    tablesLoading_ = true;
    Q_EMIT tablesChanged();
    const QString shopId = user_->state().currentShop->shopId.value_or(QString());
    const auto apply = [this](std::optional<std::vector<TableInfo>> got) {
        tablesLoading_ = false;
        if (got) tableRecords_ = std::move(*got);
        const auto current = carts_ ? carts_->crrTable() : std::nullopt;
        tables_.clear();
        for (const TableInfo& t : tableRecords_) {
            tables_ << QVariantMap{{QStringLiteral("id"), t.id.value_or(QString())},
                                   {QStringLiteral("name"), t.name.value_or(QString())},
                                   {QStringLiteral("pax"), t.pax ? QString::number(*t.pax) : QString()},
                                   {QStringLiteral("selected"), current && current->id == t.id}};
        }
        Q_EMIT tablesChanged();
        // A table tapped in the chooser before this list came back is taken now.
        if (!pendingPick_.isEmpty()) pickTable(std::exchange(pendingPick_, QString()));
    };
    startBound(this, fetchTables(tableRepo_, shopId), apply, QStringLiteral("CartViewModel.loadTables"));
}

void CartViewModel::pickTable(const QString& id) {
    if (!carts_) return;
    for (const TableInfo& t : tableRecords_) {
        if (t.id.value_or(QString()) != id) continue;
        Q_EMIT closeTableSheet();
        carts_->add(UpdateTableEvent{t});
        const auto setting = shopSetting();
        if (setting && setting->isCountGuest)
            Q_EMIT openGuestSheet(int(CartViewRules::guestsOf(t)));
        else
            carts_->add(EditNumOfPeopleEvent{CartViewRules::guestsOf(t)});
        return;
    }
    // The chooser reads the shop's tables on its own: a tap can come before this view's list.
    if (tablesLoading_) pendingPick_ = id;
}

void CartViewModel::chooseTicket() {
    ticketForPlacing_ = false;
    Q_EMIT openTicketSheet();
}

void CartViewModel::confirmTicket(const QString& text) {
    if (!carts_) return;
    const auto setting = shopSetting();
    const bool required = setting && setting->hasTicketNumber;
    if (text.trimmed().isEmpty()) {
        if (required) {
            showError(S::current().ticketNumberRequired());
            return;
        }
        carts_->add(RemoveTicketNumberEvent{});
        Q_EMIT closeTicketSheet();
        return;
    }
    LoadingOverlay::instance().show();
    const bool forPlacing = ticketForPlacing_;
    const auto answer = boundCallback(this, [this, forPlacing](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) {
            showError(S::current().ticketNumberExist());
            return;
        }
        Q_EMIT closeTicketSheet();
        if (forPlacing) placeOrder();
    });
    carts_->add(CheckUniqueTicketEvent{CartViewRules::ticketOf(text), answer});
}

// ---- lines ----------------------------------------------------------------------------------------

void CartViewModel::increase(const QString& uuid) {
    if (!carts_) return;
    for (const Product& line : carts_->activeCart().items) {
        if (line.uuid != uuid) continue;
        if (const auto next = CartLines::stepped(line, false)) carts_->add(ReduceItemCartEvent{*next});
        return;
    }
}

void CartViewModel::decrease(const QString& uuid) {
    if (!carts_) return;
    for (const Product& line : carts_->activeCart().items) {
        if (line.uuid != uuid) continue;
        if (line.type == ProductType::billable) return;
        if (const auto next = CartLines::stepped(line, true))
            carts_->add(ReduceItemCartEvent{*next});
        else
            carts_->add(RemoveItemCartEvent{line});
        return;
    }
}

void CartViewModel::removeLine(const QString& uuid) {
    if (!carts_) return;
    for (const Product& line : carts_->activeCart().items) {
        if (line.uuid != uuid) continue;
        carts_->add(RemoveItemCartEvent{line});
        return;
    }
}

void CartViewModel::setSeat(int seat) {
    if (carts_) carts_->add(UpdateSeatEvent{seat < 0 ? 0 : seat});
}

void CartViewModel::toggleShowAll() {
    showAll_ = !showAll_;
    Q_EMIT cartChanged();
}

// ---- bottom bar -----------------------------------------------------------------------------------

void CartViewModel::clearOrder() {
    if (!carts_ || !carts_->validate()) return;
    if (tableOrder_)
        carts_->add(ClearTableOrderCartEvent{});
    else
        carts_->add(ClearCartEvent{});
    Q_EMIT closeScreen();
}

void CartViewModel::placeOrder() {
    if (!carts_) return;
    const CartState& s = carts_->state();
    using R = CartViewRules::PlaceRefusal;
    switch (CartViewRules::placeRefusal(s, carts_->discountPending(s.activeCartId), placing_)) {
    case R::placing:
    case R::empty: return;  // a second tap, or nothing to place (the button is off)
    case R::placedAlready: showError(S::current().orderPlacedAlready()); return;
    case R::discountPending: showError(cartErrorMessage(toString(CartErrorType::discount_pending))); return;
    case R::none: break;
    }
    const auto setting = shopSetting();
    switch (CartViewRules::placeNeed(s, setting && setting->hasTicketNumber)) {
    case CartViewRules::PlaceNeed::ticket:
        ticketForPlacing_ = true;
        Q_EMIT openTicketSheet();
        return;
    case CartViewRules::PlaceNeed::table: chooseTable(); return;
    case CartViewRules::PlaceNeed::nothing: break;
    }
    placing_ = true;
    Q_EMIT cartChanged();
    carts_->add(PlaceOrderEvent{placedCallback()});
}

std::function<void(bool)> CartViewModel::placedCallback() {
    const CartState& s = carts_->state();
    const bool dineIn = s.carts.empty() ? false : CartStateExt::activeCart(s).type == CartType::dineIn;
    const bool leaveAfter = dineIn && !tableOrder_;
    paymentOpened_ = false;
    return boundCallback(this, [this, leaveAfter](bool ok) {
        if (ok && leaveAfter && !paymentOpened_) Q_EMIT closeScreen();
    });
}

QCoro::Task<> CartViewModel::decideUnconfirmed(std::vector<PlacedCandidate> found) {
    const QPointer<CartViewModel> self(this);
    QCoro::Task<PlacementAnswer> asking = askAboutUnconfirmedPlacement(std::move(found), self.data());
    const PlacementAnswer answer = co_await std::move(asking);
    if (!self || answer.kind == PlacementAnswer::Kind::notNow) co_return;
    resolvePlacement(answer.kind == PlacementAnswer::Kind::thisSale ? std::optional<QString>(answer.orderId) : std::nullopt);
}

void CartViewModel::resolvePlacement(std::optional<QString> orderId) {
    if (!carts_) return;
    placing_ = true;
    Q_EMIT cartChanged();
    carts_->add(ResolvePlacementEvent{std::move(orderId), placedCallback()});
}

void CartViewModel::openCustomers() {
    customers_->open(customerId());
    Q_EMIT openCustomerSheet();
}

void CartViewModel::removeCustomer() {
    if (carts_ && carts_->customer()) carts_->add(UpdateCustomerCartEvent{std::nullopt});
}

const Product* CartViewModel::findLine(const QString& uuid) const {
    if (!carts_ || uuid.isEmpty()) return nullptr;
    for (const Product& line : carts_->activeCart().items)
        if (line.uuid == uuid) return &line;
    return nullptr;
}

void CartViewModel::editLine(const QString& uuid) {
    const Product* line = findLine(uuid);
    if (!line) return;
    if (!screen_) {
        Q_EMIT openEditLine(uuid);
        return;
    }
    ProductDetailArgs args;
    args.product = QVariant::fromValue(*line);
    args.cartItem = QVariant::fromValue(*line);
    args.isEdit = true;
    AppNavigate::pushNamed(QStringLiteral("/product"), args);
}

void CartViewModel::editPrice(const QString& uuid) {
    const Product* line = findLine(uuid);
    if (!line || line->type == ProductType::billable) return;
    // The desktop mark is dim and inert without the discount right; the small-device slide
    // action asks the manager whatever the user's rights.
    if (!screen_ && !canDiscount()) return;
    discountLine(uuid);
}

void CartViewModel::setLineTime(const QString& uuid, bool isEnd, const QDateTime& day, int hour, int minute) {
    const Product* line = findLine(uuid);
    if (!line || line->type != ProductType::billable || !canEditTime() || !day.isValid()) return;
    const QDateTime local = day.toLocalTime();
    const DateTime picked = DateTime::local(local.date().year(), local.date().month(), local.date().day(), hour, minute);
    const BillableTime::Range current{line->metaData ? line->metaData->startTime : std::nullopt,
                                      line->metaData ? line->metaData->endTime : std::nullopt};
    // A cart line belongs to no order yet: its times count from now.
    const auto next = BillableTime::update(current, isEnd ? std::nullopt : std::optional<DateTime>(picked),
                                           isEnd ? std::optional<DateTime>(picked) : std::nullopt, appClock().now());
    if (!next) return;
    // The line's time data becomes the new start and end alone, as the pricing reads it afresh.
    BillableProductMetadata meta;
    meta.startTime = next->start;
    meta.endTime = next->end;
    carts_->add(ReduceItemCartEvent{line->copyWith({.metaData = meta})});
}

void CartViewModel::discountLine(const QString& uuid) {
    if (!carts_) return;
    const auto open = [this, uuid](std::optional<QString> managerId) {
        Q_EMIT openDiscountItem(uuid, managerId.value_or(QString()));
    };
    withManagerApproval(this, user_, open, QStringLiteral("CartViewModel.discountLine"));
}

void CartViewModel::saveNote(const QString& note) {
    if (carts_) carts_->add(UpdateNoteEvent{note});
}

void CartViewModel::showError(const QString& message) const { cart_toast::error(toasts_.data(), message); }

void CartViewModel::showSuccess(const QString& message) const { cart_toast::success(toasts_.data(), message); }

}  // namespace pos
