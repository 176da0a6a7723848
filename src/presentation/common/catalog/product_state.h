#pragma once
// The catalogue holder's state and events: the shop's categories (and menus of the second
// home), the products as last loaded, the chosen category or menu, the search text, the sort
// and the text that filters the category list; and the lists the screens draw from it.
#include "data/models/catalog/category.h"
#include "data/models/catalog/sort.h"
#include "data/remote/catalog/create_product_request.h"
#include "data/remote/mqtt/product_events.h"
#include "presentation/common/catalog/product_list.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace pos {

// State of a product or recipe load.
enum class ProductStatus { initial, loading, success, failure };

struct ProductState {
    ProductList products;
    // While a large stored copy is read whole and nothing is held yet: its first products by
    // name (CatalogSearchIndex::headByName), for the home's first tiles. Empty once products
    // are held.
    ProductList storedHead;
    ProductStatus status = ProductStatus::initial;
    std::vector<Category> categories;  // hidden ones already dropped
    std::vector<HomeMenu> menus;       // empty when menus are not shown
    std::optional<Category> category;
    std::optional<HomeMenu> menu;
    QString filter;
    Sort sort = Sort::asc;
    QString categoryFilter;
    bool isV2 = false;

    // `category` and `menu` take a value that may be absent: a given nullopt clears.
    struct Patch {
        std::optional<std::vector<Category>> categories{};
        std::optional<std::optional<Category>> category{};
        std::optional<QString> categoryFilter{};
        std::optional<QString> filter{};
        std::optional<bool> isV2{};
        std::optional<std::optional<HomeMenu>> menu{};
        std::optional<std::vector<HomeMenu>> menus{};
        std::optional<ProductList> products{};
        std::optional<Sort> sort{};
        std::optional<ProductStatus> status{};
        std::optional<ProductList> storedHead{};
    };
    ProductState copyWith(const Patch& p) const;
    // A copy without a chosen category; the given categories and filter replace, the menu stays.
    ProductState removeCategory(std::optional<std::vector<Category>> newCategories = std::nullopt,
                                std::optional<QString> newFilter = std::nullopt) const;

    // No value equality: every emitted state reaches every listener, also an unchanged copy (the
    // minute schedule relies on it to have prices and sale times computed again).
    bool operator==(const ProductState&) const { return false; }
};

// The products a screen shows: a selection of the state's list, in display order. It keeps the
// list alive and copies no product.
class ProductSelection {
public:
    ProductSelection(ProductList list, std::vector<std::uint32_t> indices)
        : list_(std::move(list)), indices_(std::move(indices)) {}
    std::size_t size() const { return indices_.size(); }
    bool empty() const { return indices_.empty(); }
    const Product& operator[](std::size_t i) const { return list_[indices_[i]]; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::vector<Product> toVector() const;
    QStringList ids() const;

private:
    ProductList list_;
    std::vector<std::uint32_t> indices_;
};

namespace ProductStateExt {
// The sellable products of the chosen category (or of the whole catalogue), matching the
// search text, in display order. While only the stored copy's first products are there, those
// that sell, for the whole catalogue by name ascending without a search; nothing for any other
// choice until the catalogue is held.
ProductSelection filterProducts(const ProductState& s);
// The chosen menu's categories by priority and name; all categories without a chosen menu.
std::vector<Category> categoriesByMenu(const ProductState& s);
// All categories by priority and name.
std::vector<Category> sortedCategories(const ProductState& s);
// The categories matching the category filter, under their index letters, letters in order.
std::vector<std::pair<QString, std::vector<Category>>> mapCategories(const ProductState& s);
}  // namespace ProductStateExt

// Events of the catalogue holder.
struct InitProductEvent {
    QString shopId;
};
struct GetCategoryEvent {
    QString shopId;
};
struct GetMenusEvent {
    QString shopId;
};
struct GetProductsEvent {
    std::function<void(std::optional<QString> error)> callback{};  // nothing on success
    bool force = false;
};
struct SetProductCategoryEvent {
    std::optional<Category> category;
};
struct SetMenuEvent {
    std::optional<HomeMenu> menu;
};
struct SetFilterEvent {
    QString filter;
};
struct SetProductSortEvent {
    Sort sort = Sort::asc;
};
struct SetCategoryFilterEvent {
    QString text;
};
struct CreateProductEvent {
    CreateProductRequest request;
    double tax = 0;  // percent
    std::function<void(std::optional<Product> product, std::optional<QString> error)> callback{};
};
struct ClearProductEvent {};
struct SyncProductEvent {
    PublishProductRes result;
};
struct TriggerEmitProductEvent {};

}  // namespace pos
