#include "presentation/common/catalog/product_bloc.h"

#include "common/core/freed_memory.h"
#include "common/core/off_thread.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "presentation/common/catalog/catalog_change.h"
#include "presentation/common/catalog/minute_schedule.h"
#include "presentation/common/catalog/product_interactor.h"
#include "shell/config/config.h"

#include <QTimer>
#include <algorithm>

namespace pos {

namespace {

bool productBlocConfiguredHomeV2() {
    try {
        return Config::isInitialized() && Config::isHomeV2();
    } catch (...) {
        return false;
    }
}

std::vector<Category> offered(const std::optional<std::vector<Category>>& categories) {
    std::vector<Category> out;
    if (!categories) return out;
    for (const Category& c : *categories)
        if (c.visibility == ItemVisibilityEnum::visible || c.visibility == ItemVisibilityEnum::unavailable) out.push_back(c);
    return out;
}

// By priority; only visible and unavailable ones; none unless more than one is visible.
std::vector<HomeMenu> processMenus(const std::optional<std::vector<HomeMenu>>& menus) {
    std::vector<HomeMenu> sorted = menus.value_or(std::vector<HomeMenu>{});
    std::stable_sort(sorted.begin(), sorted.end(), [](const HomeMenu& a, const HomeMenu& b) { return a.priority < b.priority; });
    std::vector<HomeMenu> kept;
    int visible = 0;
    for (const HomeMenu& m : sorted) {
        if (m.visibility == ItemVisibilityEnum::visible) ++visible;
        if (m.visibility == ItemVisibilityEnum::visible || m.visibility == ItemVisibilityEnum::unavailable) kept.push_back(m);
    }
    if (visible > 1) return kept;
    return {};
}

const Category* findById(const std::vector<Category>& categories, const std::optional<QString>& id) {
    for (const Category& c : categories)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

const std::set<int>& ProductBloc::refreshProductSchedule() {
    static const std::set<int> minutes{0, 1, 15, 16, 30, 31, 45, 46};
    return minutes;
}

ProductBloc::ProductBloc(std::shared_ptr<DataManager> dataManager, std::shared_ptr<ProductInteractor> interactor,
                         ProductBlocOptions options)
    : Bloc(ProductState{}, QStringLiteral("ProductBloc")),
      dataManager_(std::move(dataManager)),
      interactor_(std::move(interactor)),
      options_(std::move(options)) {
    if (!options_.isHomeV2) options_.isHomeV2 = productBlocConfiguredHomeV2;
    if (!options_.releaseFreedMemory) options_.releaseFreedMemory = pos::releaseFreedMemory;

    on<InitProductEvent>([this](InitProductEvent e, Emitter<ProductState> emit) { return onInit(std::move(e), emit); });
    on<GetCategoryEvent>([this](GetCategoryEvent e, Emitter<ProductState> emit) { return getCategories(std::move(e), emit); });
    on<GetMenusEvent>([this](GetMenusEvent e, Emitter<ProductState> emit) { return getMenus(std::move(e), emit); });
    on<GetProductsEvent>([this](GetProductsEvent e, Emitter<ProductState>) -> QCoro::Task<> {
        throttleProducts(e);
        co_return;
    });
    on<LoadProductsEvent>([this](LoadProductsEvent e, Emitter<ProductState> emit) { return getProducts(std::move(e), emit); },
                          EventPolicy::restartable());
    on<StoredProductsEvent>(
        [this](StoredProductsEvent e, Emitter<ProductState> emit) { return showStoredProducts(std::move(e), emit); });
    on<SetProductCategoryEvent>([](SetProductCategoryEvent e, Emitter<ProductState> emit) -> QCoro::Task<> {
        const ProductState& s = emit.state();
        if (e.category && (!s.category || s.category->id != e.category->id)) {
            emit(s.copyWith({.category = e.category, .filter = QString()}));
        } else {
            emit(s.removeCategory());
        }
        co_return;
    });
    on<SetMenuEvent>([](SetMenuEvent e, Emitter<ProductState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.menu = e.menu}));
        if (!e.menu) emit(emit.state().removeCategory());
        co_return;
    });
    on<SetFilterEvent>(
        [](SetFilterEvent e, Emitter<ProductState> emit) -> QCoro::Task<> {
            emit(emit.state().removeCategory(std::nullopt, e.filter));
            co_return;
        },
        EventPolicy::restartable());
    on<SetProductSortEvent>([](SetProductSortEvent e, Emitter<ProductState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.sort = e.sort}));
        co_return;
    });
    on<SetCategoryFilterEvent>([](SetCategoryFilterEvent e, Emitter<ProductState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.categoryFilter = e.text}));
        co_return;
    });
    on<CreateProductEvent>(
        [this](CreateProductEvent e, Emitter<ProductState> emit) { return onCreateProduct(std::move(e), emit); });
    on<ClearProductEvent>([this](ClearProductEvent, Emitter<ProductState> emit) -> QCoro::Task<> {
        held_.reset();
        catalogueEpoch_.drop();
        clears_.drop();
        emit(ProductState{});
        co_return;
    });
    on<SyncProductEvent>([this](SyncProductEvent e, Emitter<ProductState> emit) { return onSyncProduct(std::move(e), emit); },
                         EventPolicy::sequential());
    on<TriggerEmitProductEvent>([](TriggerEmitProductEvent, Emitter<ProductState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({}));
        co_return;
    });

    throttleWindow_.setSingleShot(true);
    throttleWindow_.setInterval(options_.productThrottle);
    QObject::connect(&throttleWindow_, &QTimer::timeout, this, [this] {
        if (!held_ || isClosed()) return;
        LoadProductsEvent next = std::move(*held_);
        held_.reset();
        throttleWindow_.start();
        add(std::move(next));
    });

    schedule_ = std::make_unique<MinuteSchedule>(
        refreshProductSchedule(),
        [this] {
            if (!isClosed()) add(TriggerEmitProductEvent{});
        },
        options_.now);
    schedule_->start();
}

ProductBloc::~ProductBloc() = default;

void ProductBloc::throttleProducts(const GetProductsEvent& e) {
    if (!throttleWindow_.isActive()) {
        throttleWindow_.start();
        LoadProductsEvent load;
        if (e.callback) load.callbacks.push_back(e.callback);
        load.force = e.force;
        add(std::move(load));
        return;
    }
    // The latest of the window passes when it closes. The callers it replaces still hear the
    // end of that load (their refresh control would spin for ever otherwise), and a forced
    // refresh asked for in the window is not lost to a later plain one.
    if (!held_) held_.emplace();
    if (e.callback) held_->callbacks.push_back(e.callback);
    held_->force = held_->force || e.force;
}

std::vector<Category> ProductBloc::defaultCategories() const {
    std::vector<Category> out;
    for (const Category& c : state().categories)
        if (c.type != CategoryType::group) out.push_back(c);
    return out;
}

std::optional<Product> ProductBloc::quickProduct(const QString& productId) const {
    // A tile of the stored copy's first products is ready too before the copy is held whole.
    const ProductList& products = state().products.empty() ? state().storedHead : state().products;
    const auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == productId; });
    if (found == products.end() || !ProductExt::isBaseProduct(*found)) return std::nullopt;
    const bool includesTax = dataManager_ && dataManager_->getPriceIncludedTax();
    return found->copyWith({.note = QString(),
                            .priceWithoutDiscount = found->price,
                            .taxAmount = ProductExt::taxAmountValue(*found, includesTax),
                            .totalPrice = ProductExt::basePrice(*found)});
}

QCoro::Task<> ProductBloc::onInit(InitProductEvent e, Emitter<ProductState> emit) {
    const bool v2 = options_.isHomeV2();
    emit(emit.state().copyWith({.isV2 = v2}));
    if (v2) {
        add(GetMenusEvent{e.shopId});
    } else {
        add(GetCategoryEvent{e.shopId});
    }
    add(GetProductsEvent{.callback = {}, .force = true});
    // The stored copy is drawn while the back office answers.
    add(StoredProductsEvent{catalogueEpoch_.current()});
    co_return;
}

QCoro::Task<> ProductBloc::showStoredProducts(StoredProductsEvent e, Emitter<ProductState> emit) {
    // With nothing held yet, a large copy's first tiles are drawn before it is read whole.
    if (state().products.empty()) {
        try {
            std::vector<Product> head = co_await interactor_->getStoredHead(kStoredHeadOffered);
            if (!head.empty() && catalogueEpoch_.isLatest(e.epoch) && state().products.empty()) {
                const qsizetype count = qsizetype(head.size());
                emit(state().copyWith({.storedHead = ProductList(std::move(head))}));
                logger().i(QStringLiteral("Catalogue: the stored copy's first products shown (%1)").arg(count));
            }
        } catch (...) {
            logger().e(QStringLiteral("Reading the stored catalogue's first products failed; reading it whole"),
                       std::current_exception());
        }
    }
    bool shown = false;
    try {
        std::vector<Product> stored = co_await interactor_->getStoredProducts();
        if (!stored.empty() && catalogueEpoch_.isLatest(e.epoch)) {
            const qsizetype count = qsizetype(stored.size());
            ProductList list = co_await heldList(std::move(stored));
            if (catalogueEpoch_.isLatest(e.epoch)) {
                // The status stays the forced load's: the stored copy is what is drawn meanwhile.
                emit(state().copyWith({.products = std::move(list), .storedHead = ProductList()}));
                logger().i(QStringLiteral("Catalogue: stored products shown (%1)").arg(count));
                shown = true;
            }
        }
    } catch (...) {
        logger().e(QStringLiteral("Reading the stored catalogue failed; waiting for the back office"),
                   std::current_exception());
    }
    // First tiles of a copy that was not shown whole are not left standing for it.
    if (!shown && !state().storedHead.empty()) emit(state().copyWith({.storedHead = ProductList()}));
}

QCoro::Task<ProductList> ProductBloc::heldList(std::vector<Product> products) {
    if (products.size() < ProductList::kIndexOffThreadCount) co_return ProductList(std::move(products));
    // A large catalogue gets its search index on a worker: the home's first filter and every
    // keystroke after it then find it made.
    auto index = [held = std::move(products)]() mutable {
        ProductList made(std::move(held));
        made.searchIndex();
        return made;
    };
    co_return co_await offThread(std::move(index));
}

QCoro::Task<> ProductBloc::getCategories(GetCategoryEvent e, Emitter<ProductState> emit) {
    try {
        const auto reply = co_await interactor_->getCategories(e.shopId);
        std::vector<Category> retained = offered(reply.data);
        const ProductState& s = state();
        const Category* chosen = s.category ? findById(retained, s.category->id) : nullptr;
        if (chosen) {
            const Category again = *chosen;
            emit(s.copyWith({.categories = retained, .category = again}));
        } else {
            emit(s.removeCategory(retained));
        }
    } catch (...) {
        logger().e(QStringLiteral("Reading the categories failed"), std::current_exception());
        emit(state().copyWith({.categories = std::vector<Category>{}, .category = std::optional<Category>{}}));
    }
}

QCoro::Task<> ProductBloc::getMenus(GetMenusEvent e, Emitter<ProductState> emit) {
    try {
        // Both asked at once (tasks start when called), then both awaited.
        QCoro::Task<BaseListResponse<HomeMenu>> menusTask = interactor_->getMenus(e.shopId);
        QCoro::Task<BaseListResponse<Category>> categoriesTask = interactor_->getCategories(e.shopId);
        const auto menus = co_await std::move(menusTask);
        const auto categories = co_await std::move(categoriesTask);
        emit(state().copyWith(
            {.categories = offered(categories.data), .category = std::optional<Category>{}, .menus = processMenus(menus.data)}));
    } catch (...) {
        logger().e(QStringLiteral("Reading the menus failed"), std::current_exception());
        emit(state().copyWith(
            {.categories = std::vector<Category>{}, .category = std::optional<Category>{}, .menus = std::vector<HomeMenu>{}}));
    }
}

QCoro::Task<> ProductBloc::getProducts(LoadProductsEvent e, Emitter<ProductState> emit) {
    const auto answer = [&e](const std::optional<QString>& error) {
        for (const auto& callback : e.callbacks) callback(error);
    };
    emit(state().copyWith({.status = ProductStatus::loading}));
    const quint64 clearsAtStart = clears_.current();
    std::optional<QString> error;
    try {
        auto reply = co_await interactor_->getProducts(e.force);
        if (!clears_.isLatest(clearsAtStart)) {
            // Signed out or switched while it loaded: the catalogue is not the holder's any more.
            logger().i(QStringLiteral("Catalogue: a load that began before a clear is dropped"));
            answer(std::nullopt);
            co_return;
        }
        if (reply.isSuccess) {
            std::vector<Product> products = reply.data ? std::move(*reply.data) : std::vector<Product>{};
            const qsizetype count = qsizetype(products.size());
            const bool large = products.size() >= ProductList::kIndexOffThreadCount;
            ProductList list = co_await heldList(std::move(products));
            catalogueEpoch_.drop();
            emit(state().copyWith({.products = std::move(list), .status = ProductStatus::success, .storedHead = ProductList()}));
            logger().i(QStringLiteral("Catalogue: products held (%1)").arg(count));
            // The catalogue before this one, the reply and the reader's buffers are gone by the
            // next turn of the event loop; what they held goes back to the system then, once,
            // instead of staying resident for the rest of the run. A large catalogue was read,
            // saved and indexed on workers, whose heaps keep tens of megabytes freed; it is
            // trimmed on the worker that lets go of large lists, after the catalogue before
            // this one is freed there. The UI thread's own heap is small and waits for its
            // allocator only while that heap is trimmed, well within a frame.
            QTimer::singleShot(0, [large, release = options_.releaseFreedMemory] {
                if (large)
                    offthread::release(release);
                else
                    release();
            });
            answer(std::nullopt);
            co_return;
        }
        // An unsuccessful reply is a failed load: the catalogue held stays.
        error = QStringLiteral("error");
        logger().w(QStringLiteral("The catalogue reply was not successful; the products held stay"));
    } catch (...) {
        logger().e(QStringLiteral("Loading the products failed"), std::current_exception());
        error = describeException(std::current_exception());
    }
    answer(error);
    emit(state().copyWith({.status = ProductStatus::failure}));
}

QCoro::Task<> ProductBloc::onCreateProduct(CreateProductEvent e, Emitter<ProductState>) {
    const auto callback = e.callback;
    std::optional<QString> error;
    try {
        const auto reply = co_await interactor_->createProduct(e.request);
        if (!reply.data) {
            if (callback) callback(std::nullopt, QStringLiteral("error"));
            co_return;
        }
        const Product taxed = reply.data->copyWith({.tax = e.tax});
        const bool includesTax = dataManager_ && dataManager_->getPriceIncludedTax();
        const Product line = taxed.copyWith({.priceWithoutDiscount = taxed.price,
                                             .taxAmount = ProductExt::taxAmountValue(taxed, includesTax),
                                             .totalPrice = ProductExt::basePrice(taxed)});
        if (callback) callback(line, std::nullopt);
        co_return;
    } catch (...) {
        logger().e(QStringLiteral("Creating the quick-sale product failed"), std::current_exception());
        error = describeException(std::current_exception());
    }
    if (callback) callback(std::nullopt, error);
}

QCoro::Task<> ProductBloc::onSyncProduct(SyncProductEvent e, Emitter<ProductState> emit) {
    if (!e.result.data) co_return;
    try {
        const PublishProductData& data = *e.result.data;
        const CatalogTypeEnum kind = e.result.catalogType.value_or(CatalogTypeEnum::product);
        const TransformCatalogChangeData change = CatalogChange::transform(data);
        const ProductState& before = state();
        CatalogChangeResult result = kind == CatalogTypeEnum::category
                                         ? CatalogChange::categoryChange(before.categories, data, change)
                                         : CatalogChange::productChange(before.categories, data, change);
        if (dataManager_) {
            if (!result.productsToWrite.empty()) dataManager_->updateProducts(result.productsToWrite);
            if (!result.idsToDelete.empty()) dataManager_->deleteProductByIds(result.idsToDelete);
        }
        const ProductState& s = state();
        const Category* chosen = s.category ? findById(result.categories, s.category->id) : nullptr;
        if (chosen && chosen->visibility == ItemVisibilityEnum::visible) {
            const Category again = *chosen;
            emit(s.copyWith({.categories = result.categories, .category = again}));
        } else {
            emit(s.removeCategory(result.categories));
        }
        add(GetProductsEvent{});
    } catch (...) {
        // The change is lost: the cache may hold part of it, so the whole catalogue is fetched
        // again rather than left out of step until someone refreshes by hand.
        logger().e(QStringLiteral("Applying a pushed catalogue change failed; reloading the catalogue"),
                   std::current_exception());
        if (!isClosed()) add(GetProductsEvent{.callback = {}, .force = true});
    }
    co_return;
}

}  // namespace pos
