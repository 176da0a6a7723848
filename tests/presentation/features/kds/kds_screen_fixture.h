#pragma once
// The kitchen display's screens against the demo back office, a real broker (the order topic)
// and a fake network printer taking the after-serving tickets; signed in as the manager of the
// Quận 1 shop, with the fake clock standing at the real time the demo's orders were made from.
#include "presentation/features/kds/kds_home_view_model.h"

#include "data/remote/kds_order_api.h"
#include "data/repositories/kds_repository.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_hold_sheet_model.h"
#include "presentation/features/kds/kds_module.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "presentation/features/kds/kds_order_card_view.h"
#include "presentation/features/kds/time_service.h"
#include "presentation/support/kitchen_pass_fixture.h"

namespace pos::test {

class KdsScreens : public KitchenPassScreens {
protected:
    void SetUp() override {
        KitchenPassScreens::SetUp();
        if (setUpEnded()) return;
        auto& l = getIt();
        l.registerSingleton<KdsRepository>(std::make_shared<KdsRepositoryImpl>(std::make_shared<KdsOrderApiImpl>(client)));
        // The five-minute reload has its own tests. Here its timer runs on real time but reads the
        // fake clock, which the cases move by minutes: it would add loads the cases count.
        l.registerFactory<KdsOrderBloc>([&l] {
            auto bloc = std::make_shared<KdsOrderBloc>(l.get<KdsRepository>());
            bloc->schedule().stop();
            return bloc;
        });
        RouteRegistry routes;
        kds_feature::registerModule(routes);
        ASSERT_TRUE(signInAtShop(*user, nullptr));
        config_ = l.get<KdsConfigCubit>();
    }
    void TearDown() override {
        if (ui && vm() && vm()->listener() && vm()->listener()->manager()) managers.add(vm()->listener()->manager());
        KitchenPassScreens::TearDown();
    }
    void atTheDemosStart() override { standAtTheDemoKitchensTime(); }

    void open(const Canvas& c = kDesktopCanvas) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Kds/KDSHomeScreen.qml"), c.size))
            << ui->errors().toStdString();
        if (c.small) return;
        ASSERT_TRUE(ui->waitFor([&] { return card("kds-o1") && vm()->holdOrderIds().size() == 1; }, 8000))
            << ui->errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return vm()->live(); }, 10000)) << "the display listens on its shop's topic";
        managers.add(vm()->listener()->manager());
    }
    // The demo makes its kitchen on first use, its orders aged from that real moment: the fake
    // clock is set to the making of the freshest order, so ages on screen are exact to the second.
    void standAtTheDemoKitchensTime() {
        auto seed = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        seed->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        net::HttpRequest r;
        r.method = "GET";
        r.path = "/api/v1/kds/management/orders";
        const net::HttpResponse reply = await(seed->send(r));
        ASSERT_TRUE(reply.body && (*reply.body)["data"].is_array()) << reply.rawBody.toStdString();
        for (const auto& o : (*reply.body)["data"])
            if (o.value("id", "") == "kds-o1") {
                const auto made = DateTime::parse(QString::fromStdString(o.value("createdAt", "")));
                ASSERT_TRUE(made);
                clock->set(*made);
                return;
            }
        FAIL() << "the demo kitchen has no kds-o1";
    }
    KdsHomeViewModel* vm() {
        QQuickItem* page = ui->find(QStringLiteral("kdsHomeScreen"));
        return page ? qvariant_cast<KdsHomeViewModel*>(page->property("model")) : nullptr;
    }
    QQuickItem* card(const QString& id) { return ui->findVisible(QStringLiteral("kdsCard_") + id); }
    KdsOrderCardView* cardView(const QString& id) {
        QQuickItem* c = ui->find(QStringLiteral("kdsCard_") + id);
        return c ? qvariant_cast<KdsOrderCardView*>(c->property("view")) : nullptr;
    }
    QString styleOf(const QString& id) {
        auto* v = cardView(id);
        return v ? v->style() : QString();
    }
    // The kit's buttons share a tap throttle on the app clock, which stands still here unless
    // moved: a cashier's taps lie apart, so the clock moves past the throttle before each one.
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        bringIntoView(ui->findVisible(name));
        waitForStillPopups();
        QTest::qWait(50);
        clock->set(clock->now().addMSecs(kTapApartMs));
        return ui->click(name);
    }
    // A drawer or sheet that is still sliding or fading takes the tap for its own scrim, as it
    // would under a finger: taps wait until every popup stands still.
    void waitForStillPopups() {
        const auto pose = [&] {
            QList<qreal> out;
            for (QQuickItem* o : ui->window()->contentItem()->childItems())
                if (o->inherits("QQuickOverlay"))
                    for (QQuickItem* c : o->childItems()) out << c->x() << c->y() << c->opacity() << (c->isVisible() ? 1 : 0);
            return out;
        };
        QList<qreal> before = pose();
        for (int i = 0; i < 40; ++i) {
            QTest::qWait(40);
            const QList<qreal> now = pose();
            if (now == before) return;
            before = now;
        }
    }
    static constexpr int kTapApartMs = 320;
    int requests(const char* method, const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == "/api/v1/kds/management" + path) ++n;
        return n;
    }
    // The count once the display has stopped loading: a broker connection that came up late
    // reloads once more when it is subscribed, just after the display shows itself live.
    int settledRequests(const char* method, const std::string& path) {
        int n = requests(method, path);
        for (int quiet = 0, rounds = 0; quiet < 5 && rounds < 100; ++rounds) {
            QTest::qWait(100);
            const int now = requests(method, path);
            quiet = now == n && !vm()->loading() ? quiet + 1 : 0;
            n = now;
        }
        return n;
    }
    nlohmann::json lastBody(const char* method, const std::string& path) {
        nlohmann::json out;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == "/api/v1/kds/management" + path) {
                const std::string b = r.value("body", std::string());
                out = b.empty() ? nlohmann::json() : nlohmann::json::parse(b);
            }
        return out;
    }
    // One second of the shared clock, with the fake clock moved first.
    void passSeconds(qint64 secs) {
        clock->set(clock->now().addSecs(secs));
        TimeService::instance().tick();
        QTest::qWait(20);
    }
    QString shot(const QString& what, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(300);
        return ui->screenshot(QStringLiteral("kds_%1_desktop_%2").arg(what, QString::fromLatin1(lang)));
    }

    std::shared_ptr<KdsConfigCubit> config_;
};

}  // namespace pos::test
