#pragma once
// The serving screen against the demo back office, a real broker (the order topic) and a fake
// network printer taking the after-serving tickets; signed in as the manager of the Quận 1 shop.
#include "presentation/features/serving_order/serving_order_view_model.h"

#include "data/repositories/order/order_api.h"
#include "data/remote/serving_order_api.h"
#include "data/repositories/order/order_repository.h"
#include "presentation/features/serving_order/bloc/serving_order_bloc.h"
#include "presentation/features/serving_order/interactor/serving_order_interactor.h"
#include "presentation/features/serving_order/serving_order_module.h"
#include "presentation/support/kitchen_pass_fixture.h"

namespace pos::test {

class ServingScreens : public KitchenPassScreens {
protected:
    void SetUp() override {
        KitchenPassScreens::SetUp();
        if (setUpEnded()) return;
        auto& l = getIt();
        l.registerSingleton<ServingOrderRepository>(
            std::make_shared<ServingOrderRepositoryImpl>(std::make_shared<ServingOrderApiImpl>(client)));
        l.registerSingleton<OrderRepository>(std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr));
        // The five-minute reload has its own tests. Here its timer would wake at the end of a real
        // minute and reload when the fake clock stands on a fifth minute: a load the cases count.
        l.registerFactory<ServingOrderBloc>([&l] {
            auto bloc = std::make_shared<ServingOrderBloc>(l.get<ServingOrderInteractor>());
            bloc->schedule().stop();
            return bloc;
        });
        RouteRegistry routes;
        serving_order_feature::registerModule(routes);
        ASSERT_TRUE(signInAtShop(*user, nullptr));
    }

    // Opens the screen (pushed over the home, unless `isRoot`) and waits for its first load and
    // its live connection.
    void open(const Canvas& c = kDesktopCanvas, bool isRoot = false) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/ServingOrder/ServingOrderScreen.qml"), c.size))
            << ui->errors().toStdString();
        if (isRoot) ui->find(QStringLiteral("servingOrderScreen"))->setProperty("isRoot", true);
        ASSERT_TRUE(ui->waitFor(
            [&] { return vm() && vm()->holder() && vm()->holder()->state().status == ServingOrderStatus::success; }, 8000))
            << ui->errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return vm()->listener() && vm()->listener()->isSubscribed(); }, 10000))
            << "the screen listens on its shop's topic";
        managers.add(vm()->listener()->manager());
    }
    ServingOrderViewModel* vm() {
        QQuickItem* page = ui->find(QStringLiteral("servingOrderScreen"));
        return page ? qvariant_cast<ServingOrderViewModel*>(page->property("model")) : nullptr;
    }
    const ServingOrderState& state() { return vm()->holder()->state(); }
    // The kit's buttons share a tap throttle on the app clock, which stands still here unless
    // moved: a runner's taps lie apart, so the clock moves past the throttle before each one. A
    // card further along its row is swiped to first.
    bool tap(const QString& name) {
        const auto shown = [&] { return ui->findVisible(name) != nullptr; };
        if (!ui->waitFor(shown, 1000) && !swipeTo(name) && !ui->waitFor(shown, 4000)) return false;
        bringIntoView(ui->findVisible(name));
        QTest::qWait(50);
        clock->set(clock->now().addMSecs(320));
        return ui->click(name);
    }
    // Taps a tab and waits until it is the one shown, loaded.
    bool openTab(const char* name, int index) {
        if (!tap(QString::fromLatin1(name))) return false;
        return ui->waitFor(
            [&] {
                return vm()->tabIndex() == index && !vm()->ordersLoading() && !vm()->tablesLoading() && !vm()->itemsLoading();
            },
            8000);
    }
    int requests(const char* method, const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == path) ++n;
        return n;
    }
    // The counter text of an item row in a card list of the view model.
    static QString counterIn(const QVariantList& cards, const QString& itemId) {
        for (const QVariant& c : cards)
            for (const QVariant& r : c.toMap().value(QStringLiteral("rows")).toList())
                if (r.toMap().value(QStringLiteral("id")).toString() == itemId)
                    return r.toMap().value(QStringLiteral("counter")).toString();
        return {};
    }
    static QStringList idsOf(const QVariantList& cards, const char* key) {
        QStringList out;
        for (const QVariant& c : cards) out << c.toMap().value(QString::fromLatin1(key)).toString();
        return out;
    }
    // Another terminal places an order at a table through the back office.
    QString placeOrderElsewhere(const char* tableId, const char* tableName) {
        auto other = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        other->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        net::HttpRequest r;
        r.method = "POST";
        r.path = "/api/v1/kiosk/orders/place-order";
        r.body = nlohmann::json{
            {"tableId", tableId},
            {"tableName", tableName},
            {"orderItems",
             nlohmann::json::array({{{"productId", "p-cafe"}, {"productName", "Cà phê sữa"}, {"qty", 2}, {"price", 3500}}})}};
        const net::HttpResponse reply = await(other->send(r));
        EXPECT_TRUE(reply.body) << reply.rawBody.toStdString();
        return reply.body ? QString::fromStdString((*reply.body)["data"].value("orderId", "")) : QString();
    }
    QString shot(const QString& what, const char* lang, const char* canvas = "desktop") {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(300);
        return ui->screenshot(
            QStringLiteral("serving_%1_%2_%3").arg(what, QString::fromLatin1(canvas), QString::fromLatin1(lang)));
    }
};

}  // namespace pos::test
