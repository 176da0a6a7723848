#include "presentation/features/home/home_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/image_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/catalog/category_chips.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/catalog/gift_card_rows.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/catalog/search_debounce.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_profile_sync.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_env.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/home/home_drawer.h"
#include "presentation/features/home/home_menu_rules.h"
#include "presentation/features/home/home_rows.h"
#include "presentation/features/home/product_grid_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "shell/window/app_handler.h"

#include <QTimer>

namespace pos {

namespace {

std::shared_ptr<HomeConfigCubit> freshConfig() {
    auto config = fromRegistry<HomeConfigCubit>("Home screen");
    if (config) config->getFromCached();
    return config;
}

bool smallDevice() { return getIt().isRegistered<AppHandler>() && getIt().get<AppHandler>()->isSmallDevice(); }

QString statusName(ProductStatus s) {
    switch (s) {
    case ProductStatus::loading: return QStringLiteral("loading");
    case ProductStatus::success: return QStringLiteral("success");
    case ProductStatus::failure: return QStringLiteral("failure");
    case ProductStatus::initial: break;
    }
    return QStringLiteral("initial");
}

QString gridMember(HomeGridCount c) {
    switch (c) {
    case HomeGridCount::small: return QStringLiteral("small");
    case HomeGridCount::large: return QStringLiteral("large");
    case HomeGridCount::larger: return QStringLiteral("larger");
    }
    return {};
}

}  // namespace

namespace HomeRules {

const Product* scannedProduct(const ProductList& products, const QString& code) {
    const QString wanted = code.toLower();
    if (wanted.isEmpty()) return nullptr;
    for (const Product& p : products)
        if (p.skuCode && p.skuCode->toLower() == wanted) return &p;
    return nullptr;
}

bool cartsHaveLines(const CartState& s) {
    for (const auto& [id, cart] : s.carts)
        if (!cart.items.empty()) return true;
    return false;
}

QString cartErrorText(const QString& code) {
    if (const auto type = cartErrorTypeFromString(code)) return message(*type);
    return code;
}

std::optional<QString> billableRefusal(const Product& line, const Cart& active, bool runningInEditedOrder, bool editedOrderToGo) {
    const QString id = line.id.value_or(QString());
    const bool runningInCart = std::any_of(active.items.begin(), active.items.end(), [&id](const Product& p) {
        return p.id.value_or(QString()) == id && ProductExt::isBillableProcessing(p);
    });
    if (runningInCart || runningInEditedOrder) return S::current().serviceIsProcessing();
    if (ProductExt::isBillable(line) && editedOrderToGo) return S::current().serviceNotSupportTogo();
    return std::nullopt;
}

std::optional<QString> billableRefusal(const Product& line, const CartBloc& carts) {
    const auto order = fromRegistry<OrderBloc>("Home screen");
    const bool editing = order && order->isEditOrder();
    const bool running = editing && order->checkBillableProcessing(line.id.value_or(QString()));
    const bool toGo = editing && order->state().metadata.toGo.value_or(false);
    return billableRefusal(line, carts.activeCart(), running, toGo);
}

}  // namespace HomeRules

HomeViewModel::HomeViewModel(QObject* parent)
    : HomeViewModel(fromRegistry<ProductBloc>("Home screen"), fromRegistry<CartBloc>("Home screen"), freshConfig(),
                    fromRegistry<UserCubit>("Home screen"), fromRegistry<SettingCubit>("Home screen"),
                    fromRegistry<NotificationCubit>("Home screen"), parent) {}

HomeViewModel::HomeViewModel(std::shared_ptr<ProductBloc> products, std::shared_ptr<CartBloc> carts,
                             std::shared_ptr<HomeConfigCubit> config, std::shared_ptr<UserCubit> user,
                             std::shared_ptr<SettingCubit> settings, std::shared_ptr<NotificationCubit> notifications,
                             QObject* parent)
    : QObject(parent),
      products_(std::move(products)),
      carts_(std::move(carts)),
      config_(std::move(config)),
      user_(std::move(user)),
      settings_(std::move(settings)),
      notifications_(std::move(notifications)),
      giftCards_(fromRegistry<GiftCardBloc>("Home screen")),
      customers_(fromRegistry<CustomerBloc>("Home screen")),
      grid_(new ProductGridModel(this)),
      search_(new SearchDebounce([this](const QString& text) { setFilter(text); }, this)) {
    if (giftCards_)
        giftCardSub_ = giftCards_->listen([this](const GiftCardState&) {
            Q_EMIT giftCardsChanged();
            Q_EMIT catalogueChanged();  // the sort button follows the gift cards' order
        });
    // An order opened for editing always brings back the cart panel.
    if (auto order = fromRegistry<OrderBloc>("Home screen")) {
        editedOrderId_ = order->state().order ? order->state().order->id : std::nullopt;
        orderSub_ = order->listen([this](const OrderState& s) {
            const std::optional<QString> id = s.order ? s.order->id : std::nullopt;
            if (id == editedOrderId_) return;
            editedOrderId_ = id;
            if (s.order && config_) config_->setMode(HomeScreenMode::cart);
        });
    }
    if (products_) {
        onCatalogue(products_->state());
        productSub_ = products_->listen([this](const ProductState& s) { onCatalogue(s); });
    }
    if (carts_) {
        onCart();
        cartSub_ = carts_->listen([this](const CartState&) { onCart(); });
    }
    if (config_) {
        configSub_ = config_->listen([this](const HomeConfigState&) {
            Q_EMIT configChanged();
            Q_EMIT userChanged();  // the selected menu entry follows the mode
        });
    }
    if (user_)
        userSub_ = user_->listen([this](const UserState&) {
            Q_EMIT userChanged();
            Q_EMIT cartChanged();  // the cart summary follows the right to create orders
        });
    if (notifications_)
        notificationSub_ = notifications_->listen([this](const NotificationState&) { Q_EMIT notificationsChanged(); });
    messages::addLanguageListener(this, [this] {
        if (products_) grid_->setSelection(ProductStateExt::filterProducts(products_->state()));
        onCart();
        Q_EMIT catalogueChanged();
        Q_EMIT userChanged();
        Q_EMIT notificationsChanged();
        Q_EMIT cartChanged();
    });
}

HomeViewModel::~HomeViewModel() { messages::removeLanguageListener(this); }

void HomeViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void HomeViewModel::onCart() {
    QHash<QString, qint64> counts;
    if (carts_)
        for (const Product& line : carts_->activeCart().items) counts[line.id.value_or(QString())] += line.quantity;
    grid_->setCartCounts(std::move(counts));
    Q_EMIT cartChanged();
}

void HomeViewModel::onCatalogue(const ProductState& s) {
    grid_->setSelection(ProductStateExt::filterProducts(s));
    // A fetch that another one replaced answers no callback; its outcome still shows.
    if (refreshState_ == QLatin1String("refreshing") &&
        (s.status == ProductStatus::success || s.status == ProductStatus::failure)) {
        refreshState_ = s.status == ProductStatus::success ? QStringLiteral("done") : QStringLiteral("failed");
        Q_EMIT refreshChanged();
    }
    Q_EMIT catalogueChanged();
}

QVariantList HomeViewModel::categories() const {
    return products_ ? CategoryChips::chips(products_->state()) : QVariantList{};
}

QString HomeViewModel::categoryFilter() const { return products_ ? products_->categoryFilter() : QString(); }

QVariantList HomeViewModel::categorySections() const {
    QVariantList out;
    if (!products_) return out;
    gadget_rows::registerMapConversion<CategoryChip>();
    const ProductState& s = products_->state();
    for (const auto& [key, list] : ProductStateExt::mapCategories(s)) {
        QList<CategoryChip> chips;
        for (const Category& c : list) chips << CategoryChips::chipRow(c, s);
        out << rowValue(HomeCategorySection{.key = key, .categories = chips});
    }
    return out;
}

void HomeViewModel::setCategoryFilter(const QString& text) {
    if (products_) products_->add(SetCategoryFilterEvent{text});
}

QString HomeViewModel::filter() const { return products_ ? products_->state().filter : QString(); }
bool HomeViewModel::sortAscending() const {
    if (mode() == QLatin1String("gift_card")) return !giftCards_ || giftCards_->currSort() == Sort::asc;
    return !products_ || products_->state().sort == Sort::asc;
}
QString HomeViewModel::status() const { return products_ ? statusName(products_->state().status) : QStringLiteral("initial"); }
bool HomeViewModel::showsEmpty() const {
    return products_ && products_->state().status == ProductStatus::success && grid_->total() == 0;
}

QString HomeViewModel::emptyText() const {
    return filter().trimmed().isEmpty() ? S::current().noData() : S::current().productSearchEmpty();
}

int HomeViewModel::gridColumns() const { return config_ ? pos::gridColumns(config_->state().gridCount) : 3; }
bool HomeViewModel::largerGrid() const { return config_ && config_->state().gridCount == HomeGridCount::larger; }

QVariantList HomeViewModel::gridToggles() const {
    // Desktops offer the two denser sizes, touch terminals the two larger ones.
    const bool desktop = !smallDevice();
    const HomeGridCount first = desktop ? HomeGridCount::large : HomeGridCount::larger;
    const HomeGridCount second = desktop ? HomeGridCount::small : HomeGridCount::large;
    const HomeGridCount current = config_ ? config_->state().gridCount : HomeGridCount::large;
    return {rowValue(HomeGridToggle{.member = gridMember(first), .icon = QStringLiteral("grid_view"), .selected = current == first}),
            rowValue(HomeGridToggle{.member = gridMember(second), .icon = QStringLiteral("apps"), .selected = current == second})};
}

QString HomeViewModel::mode() const {
    return config_ && config_->state().mode == HomeScreenMode::gift_card ? QStringLiteral("gift_card") : QStringLiteral("cart");
}

bool HomeViewModel::canCreateOrder() const {
    return user_ && user_->state().user && UserExt::canCreateOrder(*user_->state().user);
}
bool HomeViewModel::hasShift() const { return user_ && user_->state().currentShift.has_value(); }
QString HomeViewModel::shopName() const {
    return user_ && user_->state().currentShop ? user_->state().currentShop->shopName.value_or(QString()) : QString();
}
QString HomeViewModel::employeeName() const {
    return user_ && user_->state().user ? UserExt::name(*user_->state().user) : QString();
}
QString HomeViewModel::versionText() const {
    return S::current().versionValue(settings_ ? settings_->state().version : QString());
}

QVariantList HomeViewModel::drawerEntries() const {
    DrawerContext c;
    if (user_) c.user = user_->state().user;
    c.smallDevice = smallDevice();
    c.vantorel = Project::isVantorel();
    c.employeePayout = settings_ && settings_->hasEmployeePayout();
    if (config_) c.mode = config_->state().mode;
    QVariantList out;
    for (const DrawerEntry& e : HomeDrawer::entries(c)) {
        out << rowValue(HomeDrawerRow{.key = e.key, .title = e.title, .icon = e.icon, .section = e.section, .selected = e.selected});
    }
    return out;
}

QVariantList HomeViewModel::headerEntries() const {
    const S& s = S::current();
    const NotificationState n = notifications_ ? notifications_->state() : NotificationState{};
    const auto entry = [](QString key, QString title, QString icon, bool highlighted, qint64 count) {
        return rowValue(HomeHeaderEntry{.key = key, .title = title, .icon = icon, .highlighted = highlighted, .count = static_cast<int>(count)});
    };
    return {entry(QStringLiteral("posOrders"), s.posOrders(), QStringLiteral("computer"), false, 0),
            entry(QStringLiteral("onlineOrders"), s.ecomOrders(), QStringLiteral("public"), n.hasNewOrder, n.countOnlineOrder),
            entry(QStringLiteral("tables"), s.tableManagement(), QStringLiteral("table_restaurant"), n.needHelp, 0)};
}

bool HomeViewModel::smallDevice() const { return pos::smallDevice(); }
bool HomeViewModel::isV2() const { return config_ && config_->state().isV2; }

namespace {
QString colorText(const std::optional<QString>& text) {
    const auto c = StringColorExtension::toColor(text.value_or(QString()));
    return c ? QStringLiteral("#%1").arg(*c, 8, 16, QLatin1Char('0')) : QString();
}
template <class T>
QVariant entryTile(const T& e, bool selected) {
    return rowValue(HomeCatalogTile{.id = e.id.value_or(QString()),
                                    .name = e.name.value_or(QString()),
                                    .imageUrl = e.imageUrl.value_or(QString()),
                                    .color = colorText(e.backgroundColor),
                                    .unavailable = e.visibility == ItemVisibilityEnum::unavailable,
                                    .selected = selected});
}
// A strip lists the chosen entry first, then the others in their order.
template <class T>
QVariantList strip(const std::vector<T>& list, const std::optional<QString>& chosenId) {
    QVariantList first, rest;
    for (const T& e : list) {
        const bool chosen = chosenId && e.id == chosenId;
        (chosen ? first : rest) << entryTile(e, chosen);
    }
    return first + rest;
}
}  // namespace

QString HomeViewModel::panel() const {
    return products_ ? HomeMenuRules::panelName(HomeMenuRules::panel(products_->state())) : QStringLiteral("nothing");
}

QVariantList HomeViewModel::menuTiles() const {
    QVariantList out;
    if (products_)
        for (const HomeMenu& m : products_->state().menus) out << entryTile(m, false);
    return out;
}

QVariantList HomeViewModel::menuStrip() const {
    if (!products_) return {};
    const ProductState& s = products_->state();
    return strip(s.menus, s.menu ? s.menu->id : std::nullopt);
}

QVariantList HomeViewModel::categoryTiles() const {
    QVariantList out;
    if (products_)
        for (const Category& c : ProductStateExt::categoriesByMenu(products_->state())) out << entryTile(c, false);
    return out;
}

QVariantList HomeViewModel::categoryStrip() const {
    if (!products_) return {};
    const ProductState& s = products_->state();
    return strip(ProductStateExt::categoriesByMenu(s), s.category ? s.category->id : std::nullopt);
}

QString HomeViewModel::breadcrumb() const {
    if (!products_) return {};
    const ProductState& s = products_->state();
    QString out;
    if (s.menu) out = s.menu->name.value_or(QString()) + QStringLiteral(" / ");
    if (s.category) out += s.category->name.value_or(QString());
    return out;
}

bool HomeViewModel::hasMenu() const { return products_ && products_->state().menu.has_value(); }

bool HomeViewModel::showImages() const { return !user_ || !UserStateX::isProductColorEnabled(user_->state()); }

QString HomeViewModel::categoryTitle() const {
    if (products_ && products_->state().category) return CategoryChips::chosenName(products_->state());
    return S::current().all();
}

bool HomeViewModel::hasCategory() const { return products_ && products_->state().category.has_value(); }

bool HomeViewModel::showsCartBar() const { return cartQuantity() > 0 && canCreateOrder(); }
QString HomeViewModel::cartCountText() const { return S::current().countItem(cartQuantity()); }

int HomeViewModel::cartQuantity() const { return carts_ ? static_cast<int>(carts_->itemQuantity()) : 0; }
QString HomeViewModel::cartSubTotalText() const {
    return formatCurrency(carts_ ? carts_->shownSubTotal() : 0);
}
QString HomeViewModel::cartTaxText() const { return formatCurrency(carts_ ? carts_->totalTaxAmount() : 0); }
QString HomeViewModel::cartTotalText() const { return formatCurrency(carts_ ? carts_->totalAmount() : 0); }

namespace {
// The holder made for the greeting lives until it has spoken.
QCoro::Task<> speak(std::shared_ptr<NotificationSoundCubit> sound, QString text) { co_await sound->playVoice(std::move(text)); }
}  // namespace

void HomeViewModel::start() {
    if (started_) return;
    started_ = true;
    // An edit left open elsewhere does not follow the cashier onto a freshly opened home.
    if (auto order = fromRegistry<OrderBloc>("Home screen"); order && order->isEditOrder()) order->add(ResetOrderEvent{});
    if (giftCards_) giftCards_->add(GetGiftCardsEvent{.page = 1});
    if (customers_) customers_->add(GetCustomersEvent{.page = 1});
    if (checkPrinters_ && mayUseHardware()) QTimer::singleShot(500, this, [this] { checkCustomerPrinter(); });
    const QString shop = shopName();
    if (!shop.isEmpty())
        if (auto sound = fromRegistry<NotificationSoundCubit>("Home screen"))
            spawn(speak(sound, S::current().speakWelcome(shop)), QStringLiteral("HomeViewModel.welcome"));
    offerPrinterProfile();
}

bool HomeViewModel::mayUseHardware() const {
    return user_ && user_->state().user && UserExt::canUseHardwareSetting(*user_->state().user);
}

bool HomeViewModel::headerSwitchAccount() const { return Project::isOmbrix(); }

void HomeViewModel::setCheckPrinters(bool on) {
    if (checkPrinters_ == on) return;
    checkPrinters_ = on;
    Q_EMIT checkPrintersChanged();
}

void HomeViewModel::checkCustomerPrinter() {
    const auto printers = fromRegistry<PrinterDeviceBloc>("Home screen");
    if (!printers) return;
    printerBanner_ = !bannerClosed_ && printers->customerDevices().empty();
    Q_EMIT printerBannerChanged();
    if (printerBanner_) {
        // A customer-receipt printer set up while the notice shows takes it away; nothing
        // brings it back during this screen's life.
        std::weak_ptr<PrinterDeviceBloc> weak = printers;
        printerSub_ = printers->listen([this, weak](const PrinterDeviceState&) {
            const auto holder = weak.lock();
            if (!printerBanner_ || !holder || holder->customerDevices().empty()) return;
            hidePrinterBanner();
        });
    }
    printers->add(RequestPermissionEvent{});
}

void HomeViewModel::hidePrinterBanner() {
    bannerClosed_ = true;
    printerSub_.cancel();
    if (!printerBanner_) return;
    printerBanner_ = false;
    Q_EMIT printerBannerChanged();
}

void HomeViewModel::openPrinterSettings() {
    // The hardware section, on its printers entry.
    AppNavigate::pushNamed(QStringLiteral("/setting"), SettingScreenArgs{1, 1});
}

namespace {
// The change question, only while the home that asks is still there.
QCoro::Task<bool> askProfileSync(QPointer<QObject> screen, QString oldName) {
    if (!screen) co_return false;
    const S& s = S::current();
    QString question = s.printerProfileChangedDescription(oldName);
    ConfirmDialogOptions options;
    options.title = s.printerProfileChanged();
    options.confirmText = s.sync();
    options.backText = s.updateLater();
    QCoro::Task<bool> asking = DialogCenter::instance().confirmWith(std::move(question), std::move(options));
    const bool yes = co_await std::move(asking);
    co_return yes;
}
}  // namespace

void HomeViewModel::offerPrinterProfile() {
    if (!mayUseHardware()) return;
    auto profiles = fromRegistry<SyncPrinterProfileCubit>("Home screen");
    auto printers = fromRegistry<PrinterDeviceBloc>("Home screen");
    if (!profiles || !printers) return;
    const QPointer<QObject> self(this);
    const auto ask = [self](QString oldName) { return askProfileSync(self, std::move(oldName)); };
    const auto synced = [self] {
        if (auto* t = self ? qobject_cast<ToastCenter*>(static_cast<HomeViewModel*>(self.data())->toasts()) : nullptr)
            t->showSuccess(S::current().printerProfileSyncedSuccessfully(), S::current().notification());
    };
    spawn(offerChangedProfile(std::move(profiles), std::move(printers), ask, synced),
          QStringLiteral("HomeViewModel.printerProfile"));
}

void HomeViewModel::setFilter(const QString& text) {
    if (products_) products_->add(SetFilterEvent{text});
}

void HomeViewModel::searchTyped(const QString& text) { search_->typed(text); }

QString HomeViewModel::productName(const QString& id) const {
    if (products_)
        for (const Product& p : products_->state().products)
            if (p.id == id) return p.name.value_or(QString());
    return {};
}

QString HomeViewModel::searchFieldText(const QString& shown) const {
    const QString wanted = filter();
    return PhoneNumberStringExt::clean(wanted) == PhoneNumberStringExt::clean(shown) ? shown : wanted;
}

void HomeViewModel::selectCategory(const QString& id) {
    if (!products_) return;
    if (auto c = CategoryChips::choosable(products_->state(), id)) products_->add(SetProductCategoryEvent{*c});
}

void HomeViewModel::clearCategory() {
    // Choosing the chosen category again clears the choice.
    if (products_ && products_->state().category) products_->add(SetProductCategoryEvent{*products_->state().category});
}

void HomeViewModel::selectMenu(const QString& id) {
    if (!products_) return;
    const ProductState& s = products_->state();
    if (s.menu && s.menu->id == id) {
        products_->add(SetMenuEvent{std::nullopt});
        return;
    }
    for (const HomeMenu& m : s.menus) {
        if (m.id.value_or(QString()) != id) continue;
        if (m.visibility == ItemVisibilityEnum::unavailable) return;
        products_->add(SetMenuEvent{m});
        return;
    }
}

void HomeViewModel::openCart(bool chooseProduct) {
    CartArgs args;
    args.showBottomBar = chooseProduct;
    AppNavigate::pushNamed(QStringLiteral("/cart"), args);
}

void HomeViewModel::toggleSort() {
    if (mode() == QLatin1String("gift_card")) {
        // The gift cards are asked again from their first page in the new order.
        if (giftCards_)
            giftCards_->add(GetGiftCardsEvent{.page = 1, .sort = giftCards_->currSort() == Sort::asc ? Sort::desc : Sort::asc});
        return;
    }
    if (products_) products_->add(SetProductSortEvent{products_->state().sort == Sort::asc ? Sort::desc : Sort::asc});
}

void HomeViewModel::searchGiftCards(const QString& text) {
    if (giftCards_) giftCards_->add(SetGiftCardFilterEvent{text});
}

QVariantList HomeViewModel::giftCardTiles() const {
    QVariantList out;
    if (!giftCards_) return out;
    const S& s = S::current();
    for (const GiftCard& g : giftCards_->state().giftCards) {
        const auto expiry = GiftCardExt::expired(g);
        out << rowValue(GiftCardTile{
            .name = g.name.value_or(QString()),
            .image = g.image.value_or(QString()),
            .price = formatCurrency(g.price),
            .worth = s.giftCardWorth() + formatCurrency(g.balance),
            .expiry = expiry ? s.expirationDate() + DateTimeUtils::shownTime(*expiry, ShownParts::date) : QString()});
    }
    return out;
}

bool HomeViewModel::giftCardsLoading() const { return giftCards_ && giftCards_->state().status == ListStatus::loading; }

void HomeViewModel::loadMoreGiftCards() {
    if (giftCards_ && !giftCards_->state().hasReachMax && !giftCardsLoading()) giftCards_->add(GetGiftCardsEvent{});
}

void HomeViewModel::addGiftCard(int index) {
    const auto cart = fromRegistry<GCCartBloc>("Home screen");
    if (!giftCards_ || !cart || !canCreateOrder() || index < 0 || index >= int(giftCards_->state().giftCards.size())) return;
    cart->add(AddItemGCEvent{giftCards_->state().giftCards[size_t(index)].copyWith({.quantity = 1}), false});
}

void HomeViewModel::setGridCount(const QString& member) {
    if (!config_) return;
    for (const HomeGridCount c : {HomeGridCount::small, HomeGridCount::large, HomeGridCount::larger})
        if (gridMember(c) == member) config_->setGridCount(c);
}

void HomeViewModel::refresh() {
    if (!products_ || refreshState_ == QLatin1String("refreshing")) return;
    refreshState_ = QStringLiteral("refreshing");
    Q_EMIT refreshChanged();
    const auto answered = boundCallback(this, [this](std::optional<QString> error) {
        refreshState_ = error ? QStringLiteral("failed") : QStringLiteral("done");
        Q_EMIT refreshChanged();
    });
    products_->add(GetProductsEvent{.callback = answered, .force = true});
}

void HomeViewModel::refreshSeen() {
    if (refreshState_ == QLatin1String("refreshing") || refreshState_ == QLatin1String("idle")) return;
    refreshState_ = QStringLiteral("idle");
    Q_EMIT refreshChanged();
}

void HomeViewModel::tapProduct(int row) {
    const Product* p = grid_->productAt(row);
    if (!p || p->visibility == ItemVisibilityEnum::unavailable) return;
    addToCart(*p);
}

void HomeViewModel::longPressProduct(int row) {
    const Product* p = grid_->productAt(row);
    if (!p || p->visibility == ItemVisibilityEnum::unavailable) return;
    if (smallDevice()) {
        const Product chosen = *p;
        chooseProduct(chosen);
        return;
    }
    Q_EMIT openProductDetail(p->id.value_or(QString()));
}

void HomeViewModel::chooseProduct(const Product& product) {
    const QString id = product.id.value_or(QString());
    if (grid_->cartCount(id) > 0)
        Q_EMIT openItemsAdded(id);
    else
        Q_EMIT openProductDetail(id);
}

bool HomeViewModel::scanCode(const QString& code, bool textFieldFocused, bool covered) {
    if (covered || code.isEmpty() || textFieldFocused || !products_) return false;
    const Product* p = HomeRules::scannedProduct(products_->state().products, code);
    if (!p) return false;
    const Product found = *p;
    addToCart(found);
    return true;
}

void HomeViewModel::addToCart(const Product& product) {
    if (!ProductExt::isBaseProduct(product)) {
        if (smallDevice())
            chooseProduct(product);
        else
            Q_EMIT openProductDetail(product.id.value_or(QString()));
        return;
    }
    if (!products_ || !carts_) return;
    const auto line = products_->quickProduct(product.id.value_or(QString()));
    if (!line) return;
    if (const auto refusal = HomeRules::billableRefusal(*line, *carts_)) {
        showError(*refusal);
        return;
    }
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        if (error) showError(HomeRules::cartErrorText(*error));
    });
    carts_->add(AddItemEvent{*line, false, answer});
}

void HomeViewModel::openEntry(const QString& key) {
    if (key == QLatin1String("posOrders") || key == QLatin1String("onlineOrders")) {
        PosOrderArgs args;
        args.isOnlineOrder = key == QLatin1String("onlineOrders");
        AppNavigate::pushNamed(QStringLiteral("/posOrder"), args);
        return;
    }
    if (key == QLatin1String("tables")) {
        AppNavigate::pushNamed(QStringLiteral("/table"));
        return;
    }
    if (key == QLatin1String("kitchen")) {
        AppNavigate::pushKds();
        return;
    }
    if (const auto m = HomeDrawer::modeOf(key)) {
        if (config_) config_->setMode(*m);
        if (smallDevice()) AppNavigate::pushNamed(HomeDrawer::modeRoute(key));
        return;
    }
    const QString route = HomeDrawer::routeOf(key, shared_env::newShift());
    if (!route.isEmpty()) AppNavigate::pushNamed(route);
}

void HomeViewModel::showError(const QString& message) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}

void HomeViewModel::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void HomeViewModel::confirmLeaving(std::function<void()> action) {
    if (!carts_ || !HomeRules::cartsHaveLines(carts_->state())) {
        action();
        return;
    }
    QCoro::Task<bool> asking = DialogCenter::instance().confirm(S::current().cartsClearedOnLeaving());
    const auto answered = [action](bool yes) {
        if (yes) action();
    };
    startBound(this, std::move(asking), answered, QStringLiteral("HomeViewModel.confirmLeaving"));
}

void HomeViewModel::lunchBreak() {
    if (busy_ || !user_) return;
    confirmLeaving([this] {
        setBusy(true);
        const auto done = [this] { setBusy(false); };
        startBound(this, user_->logout(false), done, QStringLiteral("HomeViewModel.lunchBreak"));
    });
}

void HomeViewModel::endShift() {
    if (busy_ || !user_) return;
    confirmLeaving([this] {
        setBusy(true);
        // The shift is closed first; only a closed shift signs the cashier out, so a failed
        // close never leaves the shift open behind a signed-out till. With a printer for shift
        // receipts the closed shift's receipts are offered before the sign-out.
        const auto printers = fromRegistry<PrinterDeviceBloc>("Home screen");
        const bool receipts = printers && printers->hasAnyDeviceShiftAuto();
        const auto closed = [this, receipts](std::optional<QString> shiftId) -> QCoro::Task<> {
            if (!shiftId) {
                setBusy(false);
                showError(S::current().shiftCloseFailed());
                co_return;
            }
            if (receipts) {
                Q_EMIT shiftReceiptsWanted(*shiftId);
                co_return;
            }
            const auto done = [this] { setBusy(false); };
            co_await bound(this, user_->logout(false), done);
        };
        startBound(this, user_->checkoutShift(), closed, QStringLiteral("HomeViewModel.endShift"));
    });
}

void HomeViewModel::shiftReceiptsDone() {
    if (!busy_ || !user_) return;
    // The shift is closed already: the sign-out keeps it as it is.
    const auto done = [this] { setBusy(false); };
    startBound(this, user_->logout(false), done, QStringLiteral("HomeViewModel.shiftReceiptsDone"));
}

void HomeViewModel::switchAccount() {
    confirmLeaving([] {
        spawn(VerificationCenter::instance().switchAccountWithIdlePause(false), QStringLiteral("HomeViewModel.switchAccount"));
    });
}

}  // namespace pos
