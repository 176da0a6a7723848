#pragma once
// The one product a cashier configures before it goes into a cart, or the cart line being
// changed: its size, option groups, linked groups (add-ons, modifiers, combo parts) with their
// entries' options, note, quantity and recipes. It validates the configuration, prices one unit
// and hands the finished line to the cart holder. A new holder per product sheet or page; every
// event runs as it comes.
#include "common/core/state_holder.h"
#include "data/models/catalog/category.h"
#include "data/models/catalog/product.h"
#include "presentation/common/catalog/product_state.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class DataManager;
class ProductInteractor;

struct ProductDetailState {
    std::optional<Product> product;  // its quantity is the line quantity
    ProductStatus status = ProductStatus::initial;
    std::optional<ProductSize> sizeSelected;  // carried with isSelected set
    std::vector<LinkedProductGroup> linkedProductGroups;
    QString note;
    std::vector<ProductOptionType> productOptionTypes;
    std::vector<ProductSize> productSizes;
    std::vector<Recipe> productRecipes;
    ProductStatus statusRecipes = ProductStatus::initial;

    struct Patch {
        std::optional<std::vector<LinkedProductGroup>> linkedProductGroups{};
        std::optional<QString> note{};
        std::optional<Product> product{};
        std::optional<std::vector<ProductOptionType>> productOptionTypes{};
        std::optional<std::vector<Recipe>> productRecipes{};
        std::optional<std::vector<ProductSize>> productSizes{};
        std::optional<ProductSize> sizeSelected{};
        std::optional<ProductStatus> status{};
        std::optional<ProductStatus> statusRecipes{};
    };
    ProductDetailState copyWith(const Patch& p) const;
    // No size chosen, and these groups.
    ProductDetailState copyWithoutSelectedSized(std::vector<LinkedProductGroup> groups) const;
    bool operator==(const ProductDetailState&) const = default;
};

// Events of the product detail holder.
struct GetProductByIdEvent {
    QString productId;
    QString shopId;
};
struct EditProductCartEvent {
    Product product;
    std::function<void(std::optional<QString> error)> callback{};
};
struct SetProductSizeEvent {
    ProductSize size;
};
struct ResetSelectedSize {};
struct ReduceOptionTypeEvent {
    ProductOption option;
    bool value = false;
};
struct ReduceLinkedProductEvent {
    LinkedProduct linkedProduct;
    LinkedProductGroup group;
    qint64 quantity = 0;
};
struct ReduceLinkedProductOptionsEvent {
    ProductOption option;
    bool value = false;
    QString groupId;
    QString linkedProductId;
};
struct ReduceProductEvent {
    qint64 quantity = 1;
};
struct EditNoteEvent {
    QString note;
};
struct GetProductRecipesEvent {
    QString productId;
};

// One unit of a configured line, in cents.
struct DetailLinePrice {
    double subTotalPrice = 0;
    double priceWithoutDiscount = 0;
    double taxAmount = 0;
    bool operator==(const DetailLinePrice&) const = default;
};
// The prices of one unit of the configuration in `s`: the base or the chosen size's price now
// plus the linked products, and the tax of both. Kept in one place so the line follows the
// selling pricing rules wherever they live.
DetailLinePrice detailLinePrice(const ProductDetailState& s, bool priceIncludesTax);

class ProductDetailBloc : public Bloc<ProductDetailState> {
public:
    ProductDetailBloc(std::shared_ptr<DataManager> dataManager, std::shared_ptr<ProductInteractor> interactor);

    bool isCombo() const;
    bool isConfigurableType() const;
    // Whether the add or save button is enabled.
    bool validate() const;
    double subTotalPrice() const;
    double priceWithoutDiscount() const;
    double taxAmount() const;
    // The line total on the button: the unit price times the quantity (0 below 1).
    double finalPrice() const;
    // The finished line for the cart, or nothing without a product.
    std::optional<Product> reduceProductToCart() const;

private:
    QCoro::Task<> getProduct(GetProductByIdEvent e, Emitter<ProductDetailState> emit);
    QCoro::Task<> getProductRecipes(GetProductRecipesEvent e, Emitter<ProductDetailState> emit);
    void setProductSize(const ProductSize& size, const Emitter<ProductDetailState>& emit);
    void reduceOptionType(const ReduceOptionTypeEvent& e, const Emitter<ProductDetailState>& emit);
    void reduceLinkedProduct(const ReduceLinkedProductEvent& e, const Emitter<ProductDetailState>& emit);
    bool priceIncludesTax() const;

    std::shared_ptr<DataManager> dataManager_;
    std::shared_ptr<ProductInteractor> interactor_;
};

namespace ProductDetailRules {
// Same ids the same number of times, in any order.
bool sameIds(QStringList a, QStringList b);
// In the option's group, the option takes `value`; selecting in a single-choice group
// deselects the others.
std::vector<ProductOptionType> selectOption(const std::vector<ProductOptionType>& groups, const ProductOption& option,
                                            bool value);
// The option groups of a configurable product for the chosen variant: its options selected and
// every other option with the visibility of the variant it would lead to.
std::vector<ProductOptionType> configureOptionTypes(const std::vector<ProductOptionType>& groups, const ProductSize& variant,
                                                    const std::vector<ProductSize>& sizes);
// The new size's groups, keeping the quantities chosen in modifier groups of the same ids.
std::vector<LinkedProductGroup> mergeModifierQuantities(const std::vector<LinkedProductGroup>& next,
                                                        const std::vector<LinkedProductGroup>& current);
}  // namespace ProductDetailRules

}  // namespace pos
