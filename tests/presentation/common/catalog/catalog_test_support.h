#pragma once
// Builders of catalogue records and a catalogue holder over the in-memory fakes.
#include "data/models/catalog/shop.h"
#include "fakes/fake_catalog.h"
#include "presentation/common/catalog/product_bloc.h"
#include "support/async_test.h"

#include <QStringList>

namespace pos::test {

inline Product makeProduct(const QString& id, const QString& name, std::optional<QString> sku = std::nullopt) {
    Product p;
    p.id = id;
    p.name = name;
    p.skuCode = std::move(sku);
    p.visibility = ItemVisibilityEnum::visible;
    return p;
}

inline Category makeCategory(const QString& id, const QString& name, std::vector<QString> items = {},
                             ItemVisibilityEnum visibility = ItemVisibilityEnum::visible) {
    Category c;
    c.id = id;
    c.name = name;
    c.itemIds = std::move(items);
    c.visibility = visibility;
    return c;
}

inline QStringList idsOf(const std::vector<Category>& categories) {
    QStringList out;
    for (const auto& c : categories) out << c.id.value_or(QString());
    return out;
}

// Sets the shop whose priorities count for the test's lifetime.
struct ShopIdScope {
    explicit ShopIdScope(const QString& id) {
        Shop s;
        s.shopId = id;
        setCurrentShopProvider([s] { return std::optional<Shop>(s); });
    }
    ~ShopIdScope() { setCurrentShopProvider({}); }
};

struct CatalogFixture {
    std::shared_ptr<MemoryDataManager> data = std::make_shared<MemoryDataManager>();
    std::shared_ptr<FakeProductInteractor> interactor = std::make_shared<FakeProductInteractor>(data);
    std::shared_ptr<ProductBloc> bloc;
    std::vector<ProductState> states;
    Subscription sub;

    explicit CatalogFixture(ProductBlocOptions options = {}) {
        if (!options.isHomeV2) options.isHomeV2 = [] { return false; };
        bloc = std::make_shared<ProductBloc>(data, interactor, options);
        sub = bloc->listen([this](const ProductState& s) { states.push_back(s); });
    }
    ~CatalogFixture() {
        sub.cancel();
        bloc->close();
        waitUntil([this] { return bloc->runningHandlers() == 0; }, 2000);
    }
    // Loads `products` as the held catalogue (through the cache).
    void hold(std::vector<Product> products) {
        data->products = std::move(products);
        bloc->add(GetProductsEvent{});
        waitUntil([this] { return bloc->state().status == ProductStatus::success; });
    }
    void settle() {
        waitUntil([this] { return bloc->runningHandlers() == 0; });
    }
    QStringList shown() const { return ProductStateExt::filterProducts(bloc->state()).ids(); }
};

}  // namespace pos::test
