#pragma once
// The selling home ("/home", and "/chooseProduct" on small devices): the catalogue (header with
// search, sort and grid size, category bar or the menu drill-down, product grid), the cart's
// count and total, the side menu and the sign-out popup. The small-device flag and the home
// version pick the layout in QML; every decision is here, shared by all of them.
//
// Holders come from the registry: the catalogue (ProductBloc), the carts (CartBloc), the signed-in
// user (UserCubit), the settings (SettingCubit), the notifications (NotificationCubit), a home
// layout holder made for this screen (HomeConfigCubit, loaded from its cache), and the screen's
// own gift-card and customer lists (GiftCardBloc, CustomerBloc), first pages loaded at start.
#include "common/core/state_holder.h"
#include "presentation/common/catalog/home_config_cubit.h"
#include "presentation/common/catalog/product_state.h"
#include "presentation/features/home/product_grid_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class ProductBloc;
class CartBloc;
class UserCubit;
class SettingCubit;
class NotificationCubit;
class SearchDebounce;
class GiftCardBloc;
class CustomerBloc;
class PrinterDeviceBloc;
struct Cart;
struct CartState;
struct UserState;

namespace HomeRules {
// The first catalogue product whose SKU equals the scanned code, ignoring letter case.
const Product* scannedProduct(const ProductList& products, const QString& code);
// Whether any open cart holds a line: leaving the till then drops them.
bool cartsHaveLines(const CartState& s);
// The text of a cart's refusal: its cart error's message, else the code itself.
QString cartErrorText(const QString& code);
// Whether a line may go into the active cart as far as time-billed services go: not while a
// stay of the same product still runs in that cart or in the order being edited, and no
// service on a to-go order being edited. Answers the refusal's message.
std::optional<QString> billableRefusal(const Product& line, const Cart& active, bool runningInEditedOrder, bool editedOrderToGo);
// The same against the carts and the order being edited as they stand now.
std::optional<QString> billableRefusal(const Product& line, const CartBloc& carts);
}  // namespace HomeRules

class HomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(pos::ProductGridModel* products READ grid CONSTANT FINAL)
    // Catalogue: category chips {id, name, selected, unavailable}, search text, sort, load status
    // ("initial", "loading", "success", "failure").
    Q_PROPERTY(QVariantList categories READ categories NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QString filter READ filter NOTIFY catalogueChanged FINAL)
    // The category sheet: its search text and the matching categories under their first letters
    // {key, categories: [chip]}.
    Q_PROPERTY(QString categoryFilter READ categoryFilter NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QVariantList categorySections READ categorySections NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QString status READ status NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY catalogueChanged FINAL)
    // What the empty picture says: nothing matches the search, or there is nothing to sell.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY catalogueChanged FINAL)
    // Layout: columns of the grid, the larger-tile flag, the grid toggles {member, icon, selected}
    // and the home mode ("cart" or "gift_card").
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY configChanged FINAL)
    Q_PROPERTY(bool largerGrid READ largerGrid NOTIFY configChanged FINAL)
    Q_PROPERTY(QVariantList gridToggles READ gridToggles NOTIFY configChanged FINAL)
    Q_PROPERTY(QString mode READ mode NOTIFY configChanged FINAL)
    // The signed-in employee.
    Q_PROPERTY(bool canCreateOrder READ canCreateOrder NOTIFY userChanged FINAL)
    Q_PROPERTY(bool hasShift READ hasShift NOTIFY userChanged FINAL)
    Q_PROPERTY(QString shopName READ shopName NOTIFY userChanged FINAL)
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY userChanged FINAL)
    Q_PROPERTY(QString versionText READ versionText NOTIFY userChanged FINAL)
    // Side menu entries {key, title, icon, section, selected}.
    Q_PROPERTY(QVariantList drawerEntries READ drawerEntries NOTIFY userChanged FINAL)
    // Header shortcuts {key, title, icon, highlighted, count}.
    Q_PROPERTY(QVariantList headerEntries READ headerEntries NOTIFY notificationsChanged FINAL)
    // The layout: small device (fixed for the process) and second-generation home.
    Q_PROPERTY(bool smallDevice READ smallDevice CONSTANT FINAL)
    Q_PROPERTY(bool isV2 READ isV2 NOTIFY configChanged FINAL)
    // The drill-down of the second-generation home: which panel shows ("searchResults",
    // "categories", "menus", "menuCategories", "products", "nothing"), the menu tiles and the
    // strip (chosen first) as HomeCatalogTile values (home_rows.h), the category tiles
    // and strip of the chosen menu, the breadcrumb, and whether tiles show images or colours.
    Q_PROPERTY(QString panel READ panel NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QVariantList menuTiles READ menuTiles NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QVariantList menuStrip READ menuStrip NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QVariantList categoryTiles READ categoryTiles NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QVariantList categoryStrip READ categoryStrip NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(QString breadcrumb READ breadcrumb NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(bool hasMenu READ hasMenu NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(bool showImages READ showImages NOTIFY userChanged FINAL)
    // The category box of the small-device header: the chosen category's name or "All".
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY catalogueChanged FINAL)
    // The active cart: item count and totals; the floating summary shows while the cart has
    // lines and the employee may create orders.
    Q_PROPERTY(bool showsCartBar READ showsCartBar NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString cartCountText READ cartCountText NOTIFY cartChanged FINAL)
    Q_PROPERTY(int cartQuantity READ cartQuantity NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString cartSubTotalText READ cartSubTotalText NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString cartTaxText READ cartTaxText NOTIFY cartChanged FINAL)
    Q_PROPERTY(QString cartTotalText READ cartTotalText NOTIFY cartChanged FINAL)
    // The pull-to-refresh of the small homes: "idle", "refreshing", "done" or "failed".
    Q_PROPERTY(QString refreshState READ refreshState NOTIFY refreshChanged FINAL)
    // True while a sign-out or shift close runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    // Opened with the home's arguments: only then is the customer-receipt printer checked.
    Q_PROPERTY(bool checkPrinters READ checkPrinters WRITE setCheckPrinters NOTIFY checkPrintersChanged FINAL)
    // The notice under the header while no printer prints customer receipts.
    Q_PROPERTY(bool printerBanner READ printerBanner NOTIFY printerBannerChanged FINAL)
    // The gift cards of the home's gift-card mode (GiftCardTile values), a page at
    // a time; the header's search and sort act on them.
    Q_PROPERTY(QVariantList giftCardTiles READ giftCardTiles NOTIFY giftCardsChanged FINAL)
    Q_PROPERTY(bool giftCardsLoading READ giftCardsLoading NOTIFY giftCardsChanged FINAL)
    // Builds of the brand that switches employees from the header.
    Q_PROPERTY(bool headerSwitchAccount READ headerSwitchAccount CONSTANT FINAL)
public:
    explicit HomeViewModel(QObject* parent = nullptr);
    HomeViewModel(std::shared_ptr<ProductBloc> products, std::shared_ptr<CartBloc> carts, std::shared_ptr<HomeConfigCubit> config,
                  std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> settings,
                  std::shared_ptr<NotificationCubit> notifications, QObject* parent = nullptr);
    ~HomeViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    ProductGridModel* grid() const { return grid_; }

    QVariantList categories() const;
    QString filter() const;
    QString categoryFilter() const;
    QVariantList categorySections() const;
    bool sortAscending() const;
    QString status() const;
    bool showsEmpty() const;
    QString emptyText() const;
    int gridColumns() const;
    bool largerGrid() const;
    QVariantList gridToggles() const;
    QString mode() const;
    bool canCreateOrder() const;
    bool hasShift() const;
    QString shopName() const;
    QString employeeName() const;
    QString versionText() const;
    QVariantList drawerEntries() const;
    QVariantList headerEntries() const;
    bool smallDevice() const;
    bool isV2() const;
    QString panel() const;
    QVariantList menuTiles() const;
    QVariantList menuStrip() const;
    QVariantList categoryTiles() const;
    QVariantList categoryStrip() const;
    QString breadcrumb() const;
    bool hasMenu() const;
    bool showImages() const;
    QString categoryTitle() const;
    bool hasCategory() const;
    bool showsCartBar() const;
    QString cartCountText() const;
    int cartQuantity() const;
    QString cartSubTotalText() const;
    QString cartTaxText() const;
    QString cartTotalText() const;
    bool busy() const { return busy_; }
    QString refreshState() const { return refreshState_; }
    bool checkPrinters() const { return checkPrinters_; }
    void setCheckPrinters(bool on);
    bool printerBanner() const { return printerBanner_; }
    QVariantList giftCardTiles() const;
    bool giftCardsLoading() const;
    bool headerSwitchAccount() const;
    GiftCardBloc* giftCards() const { return giftCards_.get(); }
    CustomerBloc* customers() const { return customers_.get(); }

    // Once after the screen is shown: the first pages of gift cards and customers, the
    // customer-printer check (half a second later), the spoken welcome with the shop's name and
    // the offer of a printer profile changed on the back office.
    Q_INVOKABLE void start();
    // The banner's close icon: it stays closed for the life of the screen.
    Q_INVOKABLE void hidePrinterBanner();
    // The banner's button: the printers of the hardware settings.
    Q_INVOKABLE void openPrinterSettings();
    // The header's search in gift-card mode.
    Q_INVOKABLE void searchGiftCards(const QString& text);
    Q_INVOKABLE void loadMoreGiftCards();
    // One more of the card in the gift-card cart.
    Q_INVOKABLE void addGiftCard(int index);
    Q_INVOKABLE void setFilter(const QString& text);
    // The small-device search fields: the trimmed text goes on once the typing pauses.
    Q_INVOKABLE void searchTyped(const QString& text);
    // A catalogue product's name (empty when it is not there).
    Q_INVOKABLE QString productName(const QString& id) const;
    // What the search field shows after a catalogue change: a filter set elsewhere replaces its
    // text, while one that differs only by spaces, case or accents (the echo of the cashier's
    // own typing) leaves it as typed.
    Q_INVOKABLE QString searchFieldText(const QString& shown) const;
    Q_INVOKABLE void selectCategory(const QString& id);
    // The close icon of the small-device category box: the chosen category is cleared.
    Q_INVOKABLE void clearCategory();
    // A menu tile or chip: the chosen menu again goes back to the menus, another one is chosen.
    Q_INVOKABLE void selectMenu(const QString& id);
    Q_INVOKABLE void setCategoryFilter(const QString& text);
    Q_INVOKABLE void toggleSort();
    Q_INVOKABLE void setGridCount(const QString& member);
    // The catalogue fetched anew from the back office (refreshState follows it).
    Q_INVOKABLE void refresh();
    // The indicator has shown the outcome long enough.
    Q_INVOKABLE void refreshSeen();
    // A tile tap: a product without choices goes into the active cart, any other one opens its
    // sheet (openProductDetail); on small devices one already in the cart opens the sheet of its
    // lines instead (openItemsAdded). A long press opens the product (small devices: the same
    // choice). Unavailable products ignore both.
    Q_INVOKABLE void tapProduct(int row);
    Q_INVOKABLE void longPressProduct(int row);
    // The floating cart summary: the cart screen (in choose-product mode, its table bar).
    Q_INVOKABLE void openCart(bool chooseProduct);
    // A code from the barcode scanner; dropped while a text field has focus or another screen
    // covers the home. Answers whether a product matched.
    Q_INVOKABLE bool scanCode(const QString& code, bool textFieldFocused, bool covered);
    // A side-menu or header entry by key.
    Q_INVOKABLE void openEntry(const QString& key);
    // Sign-out popup: lunch break signs out and keeps the shift; end shift closes it first (a
    // failed close keeps the cashier signed in). Both ask first when carts hold lines, as does
    // switching the employee.
    Q_INVOKABLE void lunchBreak();
    // With a printer for shift receipts the closed shift's receipts are offered first
    // (shiftReceiptsWanted); the cashier is signed out once that popup closes (shiftReceiptsDone).
    Q_INVOKABLE void endShift();
    Q_INVOKABLE void shiftReceiptsDone();
    Q_INVOKABLE void switchAccount();

Q_SIGNALS:
    void toastsChanged();
    void catalogueChanged();
    void configChanged();
    void userChanged();
    void notificationsChanged();
    void cartChanged();
    void busyChanged();
    void checkPrintersChanged();
    void printerBannerChanged();
    void refreshChanged();
    void giftCardsChanged();
    // QML opens the shift-receipt popup for the shift just closed.
    void shiftReceiptsWanted(const QString& shiftId);
    // QML opens the product sheet for this catalogue product.
    void openProductDetail(const QString& productId);
    // Small devices: QML opens the sheet of this product's lines in the active cart.
    void openItemsAdded(const QString& productId);

private:
    void onCatalogue(const ProductState& s);
    void addToCart(const Product& product);
    // Small devices: the sheet of the product's cart lines when it is in the cart, else its page.
    void chooseProduct(const Product& product);
    void onCart();
    void showError(const QString& message);
    void setBusy(bool busy);
    // Runs `action` now, or after the cashier confirms when carts hold lines.
    void confirmLeaving(std::function<void()> action);
    void checkCustomerPrinter();
    void offerPrinterProfile();
    bool mayUseHardware() const;

    std::shared_ptr<ProductBloc> products_;
    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<HomeConfigCubit> config_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> settings_;
    std::shared_ptr<NotificationCubit> notifications_;
    std::shared_ptr<GiftCardBloc> giftCards_;
    std::shared_ptr<CustomerBloc> customers_;
    ProductGridModel* grid_ = nullptr;
    SearchDebounce* search_ = nullptr;
    QPointer<QObject> toasts_;
    Subscription productSub_, cartSub_, configSub_, userSub_, notificationSub_, giftCardSub_, printerSub_, orderSub_;
    std::optional<QString> editedOrderId_;
    bool busy_ = false;
    bool started_ = false;
    bool checkPrinters_ = false;
    bool printerBanner_ = false;
    bool bannerClosed_ = false;
    QString refreshState_ = QStringLiteral("idle");
};

}  // namespace pos
