#pragma once
// The selling holders as start-up composes them, over the demo back office, for the home's
// screen tests.
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/corvask_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_module.h"
#include "presentation/common/catalog/catalog_module.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/printer/printer_module.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/support/demo_session.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace pos::test {

// Whether an animation or a transition still runs anywhere in the window (spinners and other
// endless ones aside), or a picture is still loading: a picture taken then shows a page half
// faded in, or shimmers where the product's photo or its placeholder icon belongs.
inline bool animating(QObject* o, QSet<QObject*>& seen, bool photos = true) {
    if (!o || seen.contains(o)) return false;
    seen.insert(o);
    const bool endless = o->property("loops").isValid() && o->property("loops").toInt() < 0;
    if ((o->inherits("QQuickAbstractAnimation") || o->inherits("QQuickTransition")) && !endless &&
        o->property("running").toBool())
        return true;
    // A picture still loading shows its shimmer (a blank address for a second before its icon).
    if (auto* item = qobject_cast<QQuickItem*>(o); photos && item && item->isVisible() && item->property("address").isValid() &&
                                                   item->property("shown").toString() == QLatin1String("placeholder"))
        return true;
    for (QObject* c : o->children())
        if (animating(c, seen, photos)) return true;
    if (auto* item = qobject_cast<QQuickItem*>(o))
        for (QQuickItem* c : item->childItems())
            if (animating(c, seen, photos)) return true;
    return false;
}

// Waits (at most timeoutMs) until the window's animations have ended and, unless photos is
// false, its pictures have loaded, then for a frame, so that a picture shows the page at rest
// rather than half faded in. A passing notice that would be gone by then keeps photos false.
inline bool settleAnimations(QuickFixture& ui, int timeoutMs = 4000, bool photos = true) {
    if (!ui.settle()) return false;
    const bool still = waitUntil(
        [&] {
            QSet<QObject*> seen;
            return !animating(ui.window(), seen, photos) && !animating(ui.window()->contentItem(), seen, photos);
        },
        timeoutMs);
    return ui.waitForFrame() && still;
}

// The selling holders as start-up composes them, over the demo back office, with a cashier of
// the Quận 1 shop signed in.
struct SellingStack {
    explicit SellingStack(const QString& baseUrl) {
        await(data.dm->init());
        data.dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-home")});
        client = demoClient(baseUrl, data.dm.get());
        auto corvask = std::shared_ptr<CorvaskApi>();
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        l.registerSingleton<ProductRepository>(
            std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm));
        l.registerSingleton<CategoryRepository>(std::make_shared<CategoryRepositoryImpl>(std::make_shared<CategoryApi>(client)));
        l.registerSingleton<CustomerRepository>(std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client)));
        l.registerSingleton<GiftCardRepository>(std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client)));
        l.registerSingleton<OrderRepository>(std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), corvask));
        l.registerSingleton<DiscountRepository>(std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client)));
        l.registerSingleton<AppRepository>(std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), corvask));
        user = std::make_shared<UserCubit>(std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm),
                                           std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        l.registerSingleton<UserCubit>(user);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        l.registerSingleton<SettingCubit>(settings);
        registerCatalogHolders(l);
        registerCartHolders(l);
        registerPrinterHolders(l);
    }
    ~SellingStack() {
        DialogCenter::instance().dismissAll();
        getIt().reset();
    }

    // Signs the cashier in at the Quận 1 shop and loads its catalogue and carts as the shell does.
    // The cashier by default; the manager (who may set up hardware) with her phone and PIN.
    bool signIn(const QString& phone = QStringLiteral("0900000002"), const QString& pin = QStringLiteral("5678")) {
        if (!signInAtShop(*user, settings.get(), QStringLiteral("shop-hcm"), phone, pin)) return false;
        products()->add(InitProductEvent{QStringLiteral("shop-hcm")});
        carts()->add(InitCartEvent{});
        return waitUntil([this] { return products()->state().status == ProductStatus::success; }, 8000);
    }
    std::shared_ptr<ProductBloc> products() { return getIt().get<ProductBloc>(); }
    std::shared_ptr<CartBloc> carts() { return getIt().get<CartBloc>(); }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SettingCubit> settings;
};

}  // namespace pos::test
