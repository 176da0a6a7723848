#pragma once
// The catalogue holders' outside edges in memory: a data manager whose product box is a list,
// a product interactor that serves the box like the repository does (the back office's answer
// scripted), and paged customer and gift-card interactors that record what they were asked.
#include "common/core/clock.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/models/catalog/product_utils.h"
#include "presentation/common/catalog/catalog_search_index.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/catalog/product_interactor.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

namespace pos::test {

class MemoryDataManager final : public DataManager {
public:
    MemoryDataManager() {
        std::shared_ptr<PreferenceStore> store(safeSharedPreferences(dir_.filePath(QStringLiteral("prefs"))));
        prefs_ = std::make_unique<AppPreferencesImpl>(store, [] { return QStringLiteral("en"); });
    }
    std::vector<Product> products;
    int writes = 0;
    std::function<void()> failNextWrite;  // throws from the next cache write when set

    QCoro::Task<> init() override { co_return; }
    AppPreferencesImpl& preferences() override { return *prefs_; }
    BoxStore* boxStore() override { return nullptr; }
    std::vector<Product> getProducts() override { return products; }
    std::optional<Product> getProduct(const QString& id) override {
        for (const auto& p : products)
            if (p.id == id) return p;
        return std::nullopt;
    }
    void saveProducts(const std::vector<Product>& list) override {
        ++writes;
        products = list;
    }
    void updateProduct(const Product& p) override { updateProducts({p}); }
    void updateProducts(const std::vector<Product>& list) override {
        failIfAsked();
        ++writes;
        for (const auto& p : list) {
            auto it = std::find_if(products.begin(), products.end(), [&](const Product& q) { return q.id == p.id; });
            if (it != products.end())
                *it = p;
            else
                products.push_back(p);
        }
    }
    void deleteProductByIds(const std::vector<QString>& ids) override {
        failIfAsked();
        ++writes;
        std::erase_if(products,
                      [&](const Product& p) { return std::find(ids.begin(), ids.end(), p.id.value_or(QString())) != ids.end(); });
    }
    std::vector<POSPrinterDevice> getPrinters() override { return {}; }
    void savePrinters(const std::vector<POSPrinterDevice>&) override {}
    void updatePrinter(const POSPrinterDevice&) override {}
    void deletePrinter(const QString&) override {}
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return std::nullopt; }
    QCoro::Task<> writeAccessToken(QString) override { co_return; }
    QCoro::Task<> deleteAccessToken() override { co_return; }
    QCoro::Task<> deleteRefreshToken() override { co_return; }
    QCoro::Task<> clearAll() override { co_return; }

private:
    void failIfAsked() {
        if (!failNextWrite) return;
        auto f = std::move(failNextWrite);
        failNextWrite = nullptr;
        f();
    }
    QTemporaryDir dir_;
    std::unique_ptr<AppPreferencesImpl> prefs_;
};

class FakeProductInteractor final : public ProductInteractor {
public:
    explicit FakeProductInteractor(std::shared_ptr<MemoryDataManager> cache) : cache_(std::move(cache)) {}

    // The back office's catalogue; nothing: the request fails.
    std::optional<std::vector<Product>> backOffice = std::vector<Product>{};
    bool backOfficeSuccess = true;
    int waitMs = 0;  // how long a back-office answer takes
    // While set, the back office's answer (or the stored copy's) waits.
    bool holdBackOffice = false;
    bool holdStored = false;
    bool failStored = false;
    // Whether the stored copy's first products are served ahead of the whole copy, as the
    // repository serves a large one's; while holdStoredHead is set they wait, failStoredHead
    // makes them fail.
    bool storedHeads = false;
    bool holdStoredHead = false;
    bool failStoredHead = false;
    std::vector<Category> categories;
    std::vector<HomeMenu> menus;
    std::optional<Product> created;
    bool failCreate = false;
    std::optional<Product> detail;
    bool failDetail = false;
    std::optional<std::vector<Recipe>> recipes;
    QStringList calls;  // "products", "products force", "stored", "categories s1", "menus s1", "detail p1", ...

    QCoro::Task<BaseResponse<std::vector<Product>>> getProducts(bool force) override {
        calls << (force ? QStringLiteral("products force") : QStringLiteral("products"));
        BaseResponse<std::vector<Product>> r;
        if (!force && !cache_->products.empty()) {
            r.data = cache_->products;
            r.isSuccess = true;
            co_return r;
        }
        if (waitMs) co_await delay(std::chrono::milliseconds(waitMs));
        while (holdBackOffice) co_await delay(std::chrono::milliseconds(2));
        if (!backOffice) throw std::runtime_error("back office unreachable");
        r.isSuccess = backOfficeSuccess;
        if (backOfficeSuccess) {
            r.data = *backOffice;
            cache_->saveProducts(*backOffice);
        }
        co_return r;
    }
    QCoro::Task<std::vector<Product>> getStoredProducts() override {
        calls << QStringLiteral("stored");
        while (holdStored) co_await delay(std::chrono::milliseconds(2));
        if (failStored) throw std::runtime_error("stored catalogue unreadable");
        std::vector<Product> stored = cache_->products;
        co_return stored;
    }
    QCoro::Task<std::vector<Product>> getStoredHead(std::size_t offered) override {
        if (!storedHeads) co_return std::vector<Product>{};
        calls << QStringLiteral("stored head");
        const ProductUtils::ShopTime at = ProductUtils::shopTimeAt(appClock().nowMs());
        while (holdStoredHead) co_await delay(std::chrono::milliseconds(2));
        if (failStoredHead) throw std::runtime_error("stored catalogue unreadable");
        std::vector<Product> head = cache_->pickProducts(
            [offered, at](const std::vector<std::optional<QString>>& names, const DataManager::ProductReader& read) {
                return CatalogSearchIndex::headByName(names, read, offered, at);
            });
        co_return head;
    }
    QCoro::Task<BaseListResponse<Category>> getCategories(QString shopId) override {
        calls << QStringLiteral("categories ") + shopId;
        BaseListResponse<Category> r;
        r.data = categories;
        r.isSuccess = true;
        co_return r;
    }
    QCoro::Task<BaseListResponse<HomeMenu>> getMenus(QString shopId) override {
        calls << QStringLiteral("menus ") + shopId;
        BaseListResponse<HomeMenu> r;
        r.data = menus;
        r.isSuccess = true;
        co_return r;
    }
    QCoro::Task<BaseResponse<Product>> createProduct(CreateProductRequest request) override {
        calls << QStringLiteral("create ") + request.name;
        if (failCreate) throw std::runtime_error("create refused");
        BaseResponse<Product> r;
        r.data = created;
        r.isSuccess = created.has_value();
        co_return r;
    }
    QCoro::Task<BaseResponse<Product>> getProductById(QString productId, QString) override {
        calls << QStringLiteral("detail ") + productId;
        if (failDetail) throw std::runtime_error("detail unreachable");
        BaseResponse<Product> r;
        r.data = detail;
        r.isSuccess = detail.has_value();
        co_return r;
    }
    QCoro::Task<BaseResponse<std::vector<Recipe>>> getProductRecipes(QString productId) override {
        calls << QStringLiteral("recipes ") + productId;
        BaseResponse<std::vector<Recipe>> r;
        r.data = recipes;
        co_return r;
    }

private:
    std::shared_ptr<MemoryDataManager> cache_;
};

// A paged list of `total` records made by `make(i)`; each request is recorded as
// "filter|order|page".
template <class T>
struct PagedSource {
    qint64 total = 0;
    std::function<T(qint64)> make;
    int waitMs = 0;
    bool fail = false;
    QStringList requests;

    QCoro::Task<BaseResponse<PaginationResponse<T>>> page(QString filter, QString order, qint64 pageIndex, qint64 pageSize) {
        requests << filter + QLatin1Char('|') + order + QLatin1Char('|') + QString::number(pageIndex);
        if (waitMs) co_await delay(std::chrono::milliseconds(waitMs));
        if (fail) throw std::runtime_error("list unreachable");
        PaginationResponse<T> p;
        p.total = total;
        std::vector<T> items;
        for (qint64 i = (pageIndex - 1) * pageSize; i < std::min(total, pageIndex * pageSize); ++i) items.push_back(make(i));
        p.data = items;
        BaseResponse<PaginationResponse<T>> r;
        r.data = p;
        r.isSuccess = true;
        co_return r;
    }
};

class FakeCustomerInteractor final : public CustomerInteractor {
public:
    PagedSource<Customer> source;
    std::optional<Customer> saved;
    std::exception_ptr saveFailure;
    QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(QString filter, QString order, qint64 pageIndex,
                                                                         qint64 pageSize) override {
        return source.page(std::move(filter), std::move(order), pageIndex, pageSize);
    }
    QCoro::Task<BaseResponse<Customer>> createCustomer(Customer) override { return save(); }
    QCoro::Task<BaseResponse<Customer>> updateCustomer(UpdateCustomerRequest) override { return save(); }

private:
    QCoro::Task<BaseResponse<Customer>> save() {
        if (saveFailure) std::rethrow_exception(saveFailure);
        BaseResponse<Customer> r;
        r.data = saved;
        r.isSuccess = saved.has_value();
        co_return r;
    }
};

class FakeGiftCardInteractor final : public GiftCardInteractor {
public:
    PagedSource<GiftCard> source;
    QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> getGiftCards(QString filter, QString order, qint64 pageIndex,
                                                                         qint64 pageSize) override {
        return source.page(std::move(filter), std::move(order), pageIndex, pageSize);
    }
};

}  // namespace pos::test
