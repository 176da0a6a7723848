#pragma once
// The catalogue every selling screen shows, one for the whole process: categories (or menus and
// their categories on the second home), the products from the cache or the back office, the
// chosen category or menu, the search text and the sort. Pushed catalogue changes are applied to
// the categories and the cache; at minutes 0, 1, 15, 16, 30, 31, 45 and 46 of every hour the state
// is emitted again unchanged, so sale hours and schedule prices are computed afresh.
//
// InitProductEvent shows the stored catalogue at once and replaces it with the back office's
// when that comes; a catalogue that loads first is never replaced by the stored one. A large
// stored copy is first shown by its first products by name (ProductState::storedHead), read
// without decoding the rest, while it is read whole and indexed on workers.
//
// Event policies: GetProductsEvent passes at most once per 500 ms (the latest of a window passes
// when it closes) and a load that passes silences the one still running; SetFilterEvent
// restarts; SyncProductEvent runs one at a time in arrival order; the rest run as they come.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "presentation/common/catalog/product_state.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace pos {

class DataManager;
class ProductInteractor;
class MinuteSchedule;

struct ProductBlocOptions {
    std::function<bool()> isHomeV2{};  // the configuration's home version is 2; false when absent
    std::function<DateTime()> now{};   // the schedule's clock; the application clock when absent
    std::chrono::milliseconds productThrottle{500};
    // Hands what the heaps keep freed back to the system once a catalogue is held; the
    // allocator's trim when absent.
    std::function<void()> releaseFreedMemory{};
};

class ProductBloc : public Bloc<ProductState> {
public:
    // How many sellable products the first tiles of a large stored copy hold: two of the home's
    // first batches of tiles.
    static constexpr std::size_t kStoredHeadOffered = 96;
    // The minutes of every hour at which the state is emitted again.
    static const std::set<int>& refreshProductSchedule();

    ProductBloc(std::shared_ptr<DataManager> dataManager, std::shared_ptr<ProductInteractor> interactor,
                ProductBlocOptions options = {});
    ~ProductBloc() override;

    // The categories that are not groups.
    std::vector<Category> defaultCategories() const;
    const QString& categoryFilter() const { return state().categoryFilter; }
    // The product ready for a cart without the detail view, or nothing (it needs choices).
    std::optional<Product> quickProduct(const QString& productId) const;

    MinuteSchedule& schedule() { return *schedule_; }

private:
    // The load that GetProductsEvent lets through: what the throttle gathered.
    struct LoadProductsEvent {
        std::vector<std::function<void(std::optional<QString>)>> callbacks;
        bool force = false;
    };
    // Shows the stored catalogue while the back office is asked, unless a catalogue loaded or a
    // clear came since `epoch`.
    struct StoredProductsEvent {
        quint64 epoch = 0;
    };

    void throttleProducts(const GetProductsEvent& e);
    QCoro::Task<> onInit(InitProductEvent e, Emitter<ProductState> emit);
    QCoro::Task<> getCategories(GetCategoryEvent e, Emitter<ProductState> emit);
    QCoro::Task<> getMenus(GetMenusEvent e, Emitter<ProductState> emit);
    QCoro::Task<> getProducts(LoadProductsEvent e, Emitter<ProductState> emit);
    QCoro::Task<> showStoredProducts(StoredProductsEvent e, Emitter<ProductState> emit);
    // The held list of `products`, its search index made on a worker for a large catalogue.
    static QCoro::Task<ProductList> heldList(std::vector<Product> products);
    QCoro::Task<> onCreateProduct(CreateProductEvent e, Emitter<ProductState> emit);
    QCoro::Task<> onSyncProduct(SyncProductEvent e, Emitter<ProductState> emit);

    std::shared_ptr<DataManager> dataManager_;
    std::shared_ptr<ProductInteractor> interactor_;
    ProductBlocOptions options_;
    std::unique_ptr<MinuteSchedule> schedule_;
    QTimer throttleWindow_;
    std::optional<LoadProductsEvent> held_;
    // Moves on with every catalogue loaded and every clear: a stored copy read before is stale.
    LatestOnly catalogueEpoch_;
    // Moves on with every clear: a load begun before it belongs to the account cleared.
    LatestOnly clears_;
};

}  // namespace pos
