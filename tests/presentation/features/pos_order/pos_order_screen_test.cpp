// The order-history screen against the demo back office: opened from the home's entry on both
// canvases, paged to the end, pulled down, filtered by each tab per brand, by type, search, date
// and owner, a new online order pushed through the broker, and an order handed to another
// employee on shift. A list of ten thousand orders makes only the delegates it shows. The list,
// every status, the filters and the change-owner sheet are saved as pictures in three languages.
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "data/models/order/order_session.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "generated/s.h"
#include "order_history_stack.h"
#include "pos_order_test_support.h"
#include "presentation/app/app_root.h"
#include "presentation/app/realtime/mqtt_realtime_connection.h"
#include "presentation/app/realtime/root_mqtt_events.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/pos_order/change_owner/change_owner_view_model.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/detail/pos_order_detail_view_model.h"
#include "presentation/features/pos_order/history/pos_order_list_model.h"
#include "presentation/features/pos_order/history/pos_order_view_model.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "presentation/features/pos_order/pos_order_module.h"
#include "presentation/features/pos_order/refund/refund_view_model.h"
#include "presentation/features/pos_order/transactions/tip_rules.h"
#include "presentation/features/pos_order/transactions/transaction_list_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/demo_session.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/demo_backoffice.h"
#include "support/fixture_failure.h"
#include "support/layout_switch.h"
#include "support/mosquitto_broker.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QQmlContext>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

class Bearer final : public net::Interceptor {
public:
    explicit Bearer(QString token) : token_(std::move(token)) {}
    QCoro::Task<> onRequest(net::HttpRequest& request, net::HttpClient&) override {
        request.setHeader("Authorization", "Bearer " + token_.toUtf8());
        co_return;
    }

private:
    QString token_;
};

using HistoryStack = OrderHistoryStack;

class PosOrderScreens : public ::testing::Test, protected ScreenHost {
protected:
    static void SetUpTestSuite() {
        if (MosquittoBroker::available()) {
            broker = new MosquittoBroker();
            if (!broker->start()) POS_FIXTURE_FAILURE() << broker->log().toStdString();
        }
        demo = new DemoBackoffice(broker ? broker->tcpUri() : QString());
    }
    static void TearDownTestSuite() {
        delete demo;
        delete broker;
        demo = nullptr;
        broker = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(demo && demo->running());
        demo->reset();
        S::load(QStringLiteral("en_US"));
        stack = std::make_unique<HistoryStack>(demo->baseUrl());
        ASSERT_TRUE(stack->signIn());
    }
    void TearDown() override {
        closeScreenHost();
        Project::resetOverride();
        stack.reset();
        S::load(QStringLiteral("en_US"));
    }

    void seed(bool everyStatus = false) {
        const nlohmann::json body{{"utcOffsetMinutes", 420}, {"everyStatus", everyStatus}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/orders/history"), QByteArray::fromStdString(body.dump())).first,
                  200);
    }
    // Opens a shift for the employee at the Quận 1 shop, as that employee's terminal does.
    void checkIn(const char* userId) {
        net::HttpClientOptions options;
        options.baseUrl = demo->baseUrl();
        auto client = std::make_shared<net::HttpClient>(options);
        client->addInterceptor(std::make_shared<Bearer>(demo->token(QString::fromLatin1(userId), QStringLiteral("shop-hcm"))));
        ShiftRepositoryImpl shifts(std::make_shared<ShiftApiImpl>(client));
        ShiftCheckInRequest r;
        r.shopId = QStringLiteral("shop-hcm");
        r.startingCash = 0;
        ASSERT_TRUE(await(shifts.checkIn(r)).isSuccess) << userId;
    }
    // The page stack on a canvas, the history opened from the home's entry.
    void openFromHome(const Canvas& c, const char* entry = "posOrders") {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kPageStackHost), c.size)) << ui->errors().toStdString();
        HomeViewModel home(nullptr, nullptr, nullptr, stack->user, stack->settings, stack->notifications);
        home.openEntry(QString::fromLatin1(entry));
        ASSERT_EQ(root->navigator()->currentName(), QStringLiteral("/posOrder"));
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; }, 8000)) << ui->errors().toStdString();
        canvas = c;
    }
    PosOrderViewModel* vm() {
        QQuickItem* s = ui ? ui->findVisible("posOrderScreen") : nullptr;
        return s ? qvariant_cast<PosOrderViewModel*>(s->property("model")) : nullptr;
    }
    const PosOrderState& state() { return vm()->cubit()->state(); }
    bool loaded() {
        return ui->waitFor([&] { return state().status == PosOrderStatus::success || state().status == PosOrderStatus::failure; },
                           8000);
    }
    QQuickItem* list() { return ui->findVisible("posOrderList"); }
    std::vector<nlohmann::json> pageRequests() {
        std::vector<nlohmann::json> out;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == "/api/v1/kiosk/pos/orders") out.push_back(r);
        return out;
    }
    std::string lastQuery() {
        const auto all = pageRequests();
        return all.empty() ? std::string() : all.back().value("target", "");
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        return ui->click(name);
    }
    // A drag on the list from its middle, by dy (positive pulls down).
    void drag(qreal dy) {
        QQuickItem* l = list();
        ASSERT_NE(l, nullptr);
        const QPoint from = l->mapToScene(QPointF(l->width() / 2, l->height() / 2)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(ui->window(), from + QPoint(0, int(dy * i / steps)), 16);
        }
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(0, int(dy)), 16);
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    QObject* sheet(const char* name) {
        for (QObject* o : ui->find("posOrderScreen")->findChildren<QObject*>(QString::fromLatin1(name)))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }
    // An open sheet anywhere in the window, by name: also one shown over another sheet, which
    // lives beside it in the overlay rather than under the screen.
    QObject* openPopup(const char* name) {
        std::function<QObject*(QQuickItem*)> walk = [&](QQuickItem* item) -> QObject* {
            for (QObject* o : item->findChildren<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
                if (o->property("opened").toBool()) return o;
            for (QQuickItem* c : item->childItems())
                if (QObject* found = walk(c)) return found;
            return nullptr;
        };
        QQuickItem* top = ui->window()->contentItem();
        while (top->parentItem()) top = top->parentItem();
        return walk(top);
    }
    // Each picture also checks that the sheets' buttons in sight take a finger.
    void shot(const QString& what, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(450);
        EXPECT_EQ(fingerFaultsAmong(ui->window(), {"cancelReasonConfirm", "refundConfirm", "refundSubmit", "refundRetry",
                                                   "refundResultConfirm"}),
                  "")
            << what.toStdString() << " " << lang;
        EXPECT_FALSE(
            ui->screenshot(
                  QStringLiteral("pos_order_%1_%2_%3").arg(what, QString::fromLatin1(canvas.name), QString::fromLatin1(lang)))
                .isEmpty());
    }

    LocalZone zone{"Asia/Ho_Chi_Minh"};  // the shop's, as the seeded days are
    static inline MosquittoBroker* broker = nullptr;
    static inline DemoBackoffice* demo = nullptr;
    std::unique_ptr<HistoryStack> stack;
    Canvas canvas = kDesktopCanvas;
};

TEST_F(PosOrderScreens, OpensFromHomePagesToTheEndAndPullsDownOnBothCanvases) {
    seed();
    seed();
    seed();  // thirty orders: three pages
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        ASSERT_TRUE(stack->signIn());
        seed();
        seed();
        seed();
        openFromHome(c);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(ui->waitFor([&] { return vm()->orders()->count() == 10 && list() != nullptr; }));
        EXPECT_NE(lastQuery().find("orderStatus=all"), std::string::npos) << lastQuery();
        EXPECT_NE(lastQuery().find("pageIndex=1"), std::string::npos);
        EXPECT_NE(ui->findVisible("dayHeading"), nullptr);

        // Scrolling to the end asks for the next page until the last.
        for (int page = 2; page <= 3; ++page) {
            QMetaObject::invokeMethod(list(), "positionViewAtEnd");
            ASSERT_TRUE(ui->waitFor([&] { return vm()->orders()->count() == page * 10; }, 8000)) << page;
            ASSERT_TRUE(ui->waitFor([&] { return vm()->refresher()->footerStatus() != QStringLiteral("loading"); }));
        }
        EXPECT_TRUE(state().hasReachMax);
        EXPECT_EQ(vm()->refresher()->footerStatus(), QStringLiteral("noMore"));
        const size_t asked = pageRequests().size();
        QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
        ui->waitForFrame();
        QMetaObject::invokeMethod(list(), "positionViewAtEnd");
        drag(-300);
        QTest::qWait(400);
        EXPECT_EQ(pageRequests().size(), asked) << "nothing beyond the last page";

        // Pulling down reloads page 1 and marks the refresh completed; paging may start again.
        QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
        ASSERT_TRUE(ui->settle());
        drag(320);
        ASSERT_TRUE(ui->waitFor([&] { return vm()->refresher()->headerStatus() == QStringLiteral("completed"); }, 8000));
        EXPECT_EQ(pageRequests().size(), asked + 1);
        EXPECT_NE(lastQuery().find("pageIndex=1"), std::string::npos);
        ASSERT_TRUE(ui->waitFor([&] { return vm()->orders()->count() == 10; }));
        EXPECT_NE(vm()->refresher()->footerStatus(), QStringLiteral("noMore"));

        // The refresh button reloads too; its icon turns until half a second after the reply.
        ASSERT_TRUE(tap("refreshButton"));
        EXPECT_TRUE(vm()->refreshing());
        ASSERT_TRUE(ui->waitFor([&] { return !vm()->refreshing(); }, 8000));
        EXPECT_EQ(pageRequests().size(), asked + 2);
        ASSERT_TRUE(ui->waitForFrame());
        ASSERT_NE(ui->findVisible("refreshGlyph"), nullptr);
        EXPECT_EQ(ui->findVisible("refreshGlyph")->rotation(), 0) << "the icon stands upright once the reload ended";

        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            openFromHome(c);
            ASSERT_TRUE(loaded());
            ASSERT_TRUE(ui->waitFor([&] { return list() != nullptr; }));
            shot(QStringLiteral("list"), lang);
        }
        S::load(QStringLiteral("en_US"));
    }
}

// The history's filters and the cards' buttons take a finger (44 × 44) on both canvases in the
// three languages: the service types, the mine-or-all switch, the status tabs (their whole strip,
// scrolled or not), the date filter and the search, the refresh and every card action in sight.
TEST_F(PosOrderScreens, EveryFilterAndCardButtonTakesAFingerOnBothCanvasesInThreeLanguages) {
    seed(true);
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            openFromHome(c);
            ASSERT_TRUE(loaded());
            ASSERT_TRUE(ui->waitFor([&] { return list() != nullptr && vm()->orders()->count() > 0; }, 8000));
            ASSERT_TRUE(ui->settle());
            QTest::qWait(450);
            QQuickItem* content = ui->window()->contentItem();
            int checked = 0;
            for (QQuickItem* item : visibleItems(content)) {
                const QString name = item->objectName();
                const bool strip = name.startsWith(QLatin1String("statusTab_"));
                const bool target = strip || name.startsWith(QLatin1String("type_")) ||
                                    name.startsWith(QLatin1String("myOrder_")) || name == QLatin1String("dateFilter") ||
                                    name == QLatin1String("refreshButton") || name.startsWith(QLatin1String("cardAction_"));
                if (!target) continue;
                // A card's button below the list's end, or a tab scrolled out of the strip, is
                // measured by its own size: a finger reaches it once it is in sight.
                const QRectF seen = shownRect(item);
                if (seen.isEmpty() && !strip) continue;
                ++checked;
                EXPECT_GE(item->width(), 44.0) << name.toStdString();
                EXPECT_GE(item->height(), 44.0) << name.toStdString();
            }
            EXPECT_GT(checked, 8);
            QList<QQuickItem*> search = visibleNamed(content, QStringLiteral("posOrderSearch"));
            ASSERT_FALSE(search.isEmpty());
            const QQuickItem* field = c.small ? search.front()->parentItem() : search.front();
            EXPECT_GE(field->height(), 44.0) << "the search field";
            shot(QStringLiteral("fingers"), lang);
        }
    }
    S::load(QStringLiteral("en_US"));
}

// One, three or sixteen completed orders, with every status and then the completed tab, on both
// canvases: once the last page has come the list ends at its last card, with no "loading" under
// it; sixteen orders take two pages, the second asked for at the list's end.
TEST_F(PosOrderScreens, TheLoadingMarkEndsWhenTheLastPageHasCome) {
    for (const Canvas& c : kCanvases) {
        for (int count : {1, 3, 16}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(count));
            demo->reset();
            ASSERT_TRUE(stack->signIn());
            for (int i = 0; i < count; ++i) {
                const nlohmann::json body{{"id", "end-" + std::to_string(i)},
                                          {"lines", {{{"name", "Trà đào"}, {"price", 4500}, {"qty", 1}}}},
                                          {"pays", {{{"method", "cash"}, {"amount", 4500}, {"tip", 0}}}}};
                ASSERT_EQ(
                    demo->call("POST", QStringLiteral("/__control/orders/add"), QByteArray::fromStdString(body.dump())).first,
                    200);
            }
            openFromHome(c);
            for (const char* tab : {"", "statusTab_completed"}) {
                SCOPED_TRACE(tab);
                if (*tab) {
                    ASSERT_TRUE(tap(QString::fromLatin1(tab)));
                }
                ASSERT_TRUE(loaded());
                ASSERT_TRUE(ui->waitFor([&] { return list() != nullptr && vm()->orders()->count() > 0; }, 8000));
                // To the end of the list, as a finger scrolls, until every order is listed.
                ASSERT_TRUE(ui->waitFor(
                    [&] {
                        if (list()) QMetaObject::invokeMethod(list(), "positionViewAtEnd");
                        return vm()->orders()->count() == count;
                    },
                    8000))
                    << vm()->orders()->count();
                ASSERT_TRUE(ui->waitFor([&] { return state().hasReachMax; }, 8000));
                ASSERT_TRUE(ui->settle());
                QTest::qWait(300);
                EXPECT_EQ(ui->findVisible("loadMoreFooter"), nullptr)
                    << "footer " << vm()->refresher()->footerStatus().toStdString();
                EXPECT_EQ(vm()->refresher()->footerStatus(), QStringLiteral("noMore"));
            }
            if (count == 16) {
                for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
                    S::load(QString::fromLatin1(lang));
                    shot(QStringLiteral("list_end"), lang);
                }
                S::load(QStringLiteral("en_US"));
            }
            closeScreenHost();
        }
    }
}

// A next page that fails leaves the failure footer under the last card, on both canvases; the
// list's end asks again and the footer goes once the page has come.
TEST_F(PosOrderScreens, AFailedNextPageShowsItsFooterUntilThePageComes) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        ASSERT_TRUE(stack->signIn());
        seed();
        seed();  // twenty orders: two pages
        openFromHome(c);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(ui->waitFor([&] { return vm()->orders()->count() == 10 && list() != nullptr; }));
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(ui->findVisible("loadMoreFooter"), nullptr);

        demo->fault({{"method", "GET"}, {"path", "/api/v1/kiosk/pos/orders"}, {"status", 500}, {"times", 1}});
        QMetaObject::invokeMethod(list(), "positionViewAtEnd");
        ASSERT_TRUE(ui->waitFor([&] { return vm()->refresher()->footerStatus() == QStringLiteral("failed"); }, 8000))
            << vm()->refresher()->footerStatus().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("loadMoreFooter") != nullptr; }, 5000));
        EXPECT_EQ(vm()->orders()->count(), 10);
        shot(QStringLiteral("page_failed"), "en_US");

        ASSERT_TRUE(ui->waitFor(
            [&] {
                QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
                QMetaObject::invokeMethod(list(), "positionViewAtEnd");
                return vm()->orders()->count() == 20;
            },
            8000))
            << vm()->orders()->count();
        ASSERT_TRUE(ui->waitFor(
            [&] {
                const QString status = vm()->refresher()->footerStatus();
                return status != QStringLiteral("loading") && status != QStringLiteral("failed");
            },
            8000));
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(ui->findVisible("loadMoreFooter"), nullptr) << vm()->refresher()->footerStatus().toStdString();
        closeScreenHost();
    }
}

TEST_F(PosOrderScreens, OnlineOrdersOpenOnTheWaitingTabAndNothingLoadsWithoutAShop) {
    seed();
    openFromHome(kDesktopCanvas, "onlineOrders");
    ASSERT_TRUE(loaded());
    EXPECT_NE(lastQuery().find("orderStatus=waiting"), std::string::npos) << lastQuery();
    EXPECT_EQ(state().currentStatus, PosOrderStatusEnum::waiting);
    for (int r = 0; r < vm()->orders()->rowCount(); ++r) EXPECT_EQ(vm()->orders()->orderAt(r)->status, OrderStatusEnum::waiting);

    // The route refuses another argument.
    const RouteBuilder* build = RouteRegistry::instance().find(QStringLiteral("/posOrder"));
    ASSERT_NE(build, nullptr);
    EXPECT_EQ((*build)(RouteSettings{QStringLiteral("/posOrder"), HomeArgs{}}, RouteEnvironment{}).pageKind,
              QStringLiteral("error"));

    // Without a current shop nothing is asked for.
    demo->reset();
    auto fake = std::make_shared<FakePosOrderInteractor>();
    PosOrderViewModel lonely(std::make_shared<PosOrderCubit>(fake, false), nullptr, nullptr, nullptr, nullptr);
    lonely.start();
    spin(100);
    EXPECT_TRUE(fake->pageQueries.empty());
    EXPECT_TRUE(lonely.showEmpty());
}

struct TabCase {
    const char* brand;
    std::vector<std::string> tabs;
};

TEST_F(PosOrderScreens, EachTabTypeSearchAndDateReloadsFromPageOne) {
    seed();
    seed(true);
    const std::vector<TabCase> brands = {{"vantorel", {"waiting", "serving", "completed", "refunded", "failed"}},
                                         {"ombrix", {"all", "waiting", "serving", "completed", "refunded", "failed"}}};
    for (const auto& b : brands) {
        SCOPED_TRACE(b.brand);
        BrandScope brand(b.brand);
        const bool ombrix = std::string(b.brand) == "ombrix";
        openFromHome(kDesktopCanvas);
        ASSERT_TRUE(loaded());
        std::vector<std::string> keys;
        for (const QVariant& t : vm()->statusTabs()) keys.push_back(t.toMap().value("key").toString().toStdString());
        EXPECT_EQ(keys, b.tabs);
        EXPECT_EQ(ui->findVisible("myOrderToggle") != nullptr, ombrix);
        for (const std::string& key : b.tabs) {
            ASSERT_TRUE(tap(QStringLiteral("statusTab_") + QString::fromStdString(key)));
            ASSERT_TRUE(loaded());
            EXPECT_NE(lastQuery().find("orderStatus=" + key), std::string::npos) << lastQuery();
            EXPECT_NE(lastQuery().find("pageIndex=1"), std::string::npos);
            EXPECT_EQ(toString(state().currentStatus).toStdString(), key);
            for (int r = 0; r < vm()->orders()->rowCount(); ++r) {
                const OrderStatusEnum s = *vm()->orders()->orderAt(r)->status;
                if (key == "serving") {
                    EXPECT_TRUE(s == OrderStatusEnum::processing || s == OrderStatusEnum::confirm);
                } else if (key == "completed") {
                    EXPECT_EQ(s, OrderStatusEnum::completed);
                } else if (key == "failed") {
                    // The Canceled tab: canceled and rejected orders, and those that failed.
                    EXPECT_TRUE(s == OrderStatusEnum::canceled || s == OrderStatusEnum::reject || s == OrderStatusEnum::failed);
                }
            }
        }
        if (!ombrix) {
            // Without an All tab the selected tab again switches the filter off.
            ASSERT_TRUE(tap(QStringLiteral("statusTab_failed")));
            ASSERT_TRUE(loaded());
            EXPECT_NE(lastQuery().find("orderStatus=all"), std::string::npos) << lastQuery();
            EXPECT_EQ(lastQuery().find("isMyOrder"), std::string::npos);
        } else {
            // My Orders, then All: the cashier's orders join the list.
            ASSERT_TRUE(tap(QStringLiteral("statusTab_all")));
            ASSERT_TRUE(loaded());
            EXPECT_NE(lastQuery().find("isMyOrder=true"), std::string::npos) << lastQuery();
            const size_t mine = size_t(vm()->orders()->count());
            ASSERT_TRUE(tap(QStringLiteral("myOrder_1")));
            ASSERT_TRUE(loaded());
            EXPECT_NE(lastQuery().find("isMyOrder=false"), std::string::npos) << lastQuery();
            EXPECT_GT(size_t(vm()->orders()->count()), mine);
            EXPECT_EQ(vm()->myOrderIndex(), 1);
            shot(QStringLiteral("filters_ombrix"), "en");
        }
    }

    openFromHome(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(tap(QStringLiteral("type_to_go")));
    ASSERT_TRUE(loaded());
    EXPECT_NE(lastQuery().find("type=to_go"), std::string::npos) << lastQuery();
    ASSERT_GT(vm()->orders()->count(), 0);
    for (int r = 0; r < vm()->orders()->rowCount(); ++r) EXPECT_TRUE(*vm()->orders()->orderAt(r)->toGo);

    // Three letters typed quickly: one request with all three, half a second after the last.
    const size_t before = pageRequests().size();
    ASSERT_TRUE(tap(QStringLiteral("posOrderSearch")));
    for (const char* k : {"M", "i", "n"}) {
        ui->type(QString::fromLatin1(k));
        QTest::qWait(100);
    }
    QTest::qWait(300);
    EXPECT_EQ(pageRequests().size(), before) << "still waiting";
    ASSERT_TRUE(ui->waitFor([&] { return pageRequests().size() == before + 1; }, 3000));
    ASSERT_TRUE(loaded());
    EXPECT_NE(lastQuery().find("filter=Min"), std::string::npos) << lastQuery();
    EXPECT_NE(lastQuery().find("type=to_go"), std::string::npos) << "filters combine";
    for (int r = 0; r < vm()->orders()->rowCount(); ++r)
        EXPECT_EQ(PosOrderExt::serverName(*vm()->orders()->orderAt(r)), QString::fromUtf8("Minh Trần"));
    QTest::qWait(700);
    EXPECT_EQ(pageRequests().size(), before + 1);

    // A day from the picker, then cleared.
    ASSERT_TRUE(tap(QStringLiteral("dateFilterOpen")));
    QObject* picker = nullptr;
    ASSERT_TRUE(ui->waitFor([&] {
        picker = ui->find("posOrderScreen")->findChild<QObject*>(QStringLiteral("posOrderDatePicker"));
        return picker && picker->property("opened").toBool();
    }));
    const QDate yesterday = QDate::currentDate().addDays(-1);
    QObject* days = qvariant_cast<QObject*>(picker->property("model"));
    ASSERT_NE(days, nullptr);
    QMetaObject::invokeMethod(days, "select", Q_ARG(QString, yesterday.toString(Qt::ISODate)));
    shot(QStringLiteral("date_picker"), "en");
    ASSERT_TRUE(tap(QStringLiteral("dateConfirm")));
    ASSERT_TRUE(ui->waitFor([&] { return state().currentDate.has_value() && !state().currentDate->isEmpty(); }));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(*state().currentDate, yesterday.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000"));
    EXPECT_NE(lastQuery().find("date="), std::string::npos);
    EXPECT_TRUE(vm()->hasDate());
    ASSERT_GT(vm()->orders()->count(), 0);
    for (int r = 0; r < vm()->orders()->rowCount(); ++r)
        EXPECT_EQ(vm()->orders()->orderAt(r)->createdAt->toLocal().toQDateTime().date(), yesterday);
    EXPECT_EQ(vm()->dateText(), yesterday.toString(QStringLiteral("MM/dd/yyyy"))) << "an English screen: the month first";
    ASSERT_TRUE(tap(QStringLiteral("dateFilterClear")));
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->hasDate(); }));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(lastQuery().find("date="), std::string::npos) << lastQuery();
    EXPECT_EQ(vm()->dateText(), QStringLiteral("mm/dd/yyyy"));
    shot(QStringLiteral("filters"), "en");
}

TEST_F(PosOrderScreens, TheSmallSearchIsTrimmedAndSentAfterItsOwnWait) {
    seed();
    openFromHome(kSmallCanvas);
    ASSERT_TRUE(loaded());
    const size_t before = pageRequests().size();
    ASSERT_TRUE(tap(QStringLiteral("posOrderSearch")));
    ui->type(QStringLiteral("  T3 "));
    QTest::qWait(150);
    EXPECT_EQ(pageRequests().size(), before);
    ASSERT_TRUE(ui->waitFor([&] { return pageRequests().size() == before + 1; }, 3000));
    ASSERT_TRUE(loaded());
    EXPECT_NE(lastQuery().find("filter=T3&"), std::string::npos) << lastQuery();
    ASSERT_EQ(vm()->orders()->count(), 1);
    EXPECT_EQ(vm()->orders()->orderAt(0)->tableName, QStringLiteral("T3"));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        openFromHome(kSmallCanvas);
        ASSERT_TRUE(loaded());
        shot(QStringLiteral("filters"), lang);
    }
}

TEST_F(PosOrderScreens, EveryStatusHasItsCard) {
    seed();
    seed(true);
    for (const Canvas& c : kCanvases) {
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            openFromHome(c);
            ASSERT_TRUE(loaded());
            QSet<int> statuses;
            for (int pages = 0; !state().hasReachMax && pages < 10; ++pages) {
                vm()->pullUp();
                ASSERT_TRUE(ui->waitFor([&] { return vm()->refresher()->footerStatus() != QStringLiteral("loading"); }, 8000));
            }
            for (int r = 0; r < vm()->orders()->rowCount(); ++r) statuses.insert(int(*vm()->orders()->orderAt(r)->status));
            EXPECT_EQ(statuses.size(), 10) << "one card of each status";
            // Today's cards hold every status but completed and refunded; the top ones first.
            shot(QStringLiteral("statuses_top"), lang);
            QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, 8), Q_ARG(int, 0));
            shot(QStringLiteral("statuses_more"), lang);
        }
    }
}

TEST_F(PosOrderScreens, ANewOnlineOrderPushedThroughTheBrokerJoinsTheList) {
    if (!broker) GTEST_SKIP() << "mosquitto is not installed";
    seed();
    MqttConnectionDeps d;
    d.brokerUri = MqttSettings::brokerUri(broker->wsUri());
    d.shopId = [] { return QStringLiteral("shop-hcm"); };
    d.holders = &getIt();
    d.host.isMounted = [] { return true; };
    d.host.hasNavigatorContext = [] { return true; };
    d.host.showErrorToast = [](const QString&, const QString&) {};
    d.host.checkIPWhiteList = [] {};
    const std::shared_ptr<RealtimeConnection> connection = makeMqttConnectionFactory(d)();
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* m = dynamic_cast<MqttRealtimeConnection&>(*connection).events().manager();
            return m && m->topics().size() == RootMqttEvents::kinds().size();
        },
        10000));

    openFromHome(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    const int before = vm()->orders()->count();
    seed();  // a new round: "hist-11" waits for the shop
    const auto publish = [&](const char* id) {
        const nlohmann::json body{
            {"topic", "order_shop_shop-hcm"},
            {"payload",
             {{"event", "waiting"}, {"data", {{"orderId", id}, {"incrementId", 11}, {"shopId", "shop-hcm"}, {"count", 1}}}}}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/publish"), QByteArray::fromStdString(body.dump())).first, 200);
    };
    publish("hist-11");
    ASSERT_TRUE(ui->waitFor([&] { return vm()->orders()->rowOf(QStringLiteral("hist-11")) >= 0; }, 8000));
    EXPECT_EQ(vm()->orders()->count(), before + 1);
    EXPECT_FALSE(stack->notifications->state().hasNewOrder) << "the screen took it";

    // Under another tab the order only marks the Online tab.
    ASSERT_TRUE(tap(QStringLiteral("statusTab_completed")));
    ASSERT_TRUE(loaded());
    publish("hist-11");
    ASSERT_TRUE(ui->waitFor([&] { return state().hasNewOrder; }, 8000));
    EXPECT_EQ(vm()->orders()->rowOf(QStringLiteral("hist-11")), -1);
    bool marked = false;
    for (const QVariant& t : vm()->statusTabs())
        if (t.toMap().value("key").toString() == QStringLiteral("waiting")) marked = t.toMap().value("marked").toBool();
    EXPECT_TRUE(marked);
    shot(QStringLiteral("new_order_mark"), "en");
    ASSERT_TRUE(tap(QStringLiteral("statusTab_waiting")));
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(state().hasNewOrder);
    EXPECT_TRUE(disconnectAndWait(*connection));
}

TEST_F(PosOrderScreens, AnOrderGoesToAnotherEmployeeOnShift) {
    seed();
    checkIn("user-manager");
    checkIn("user-cashier");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openFromHome(c);
        ASSERT_TRUE(loaded());
        // hist-2 is open and the manager's: its chip is orange and opens the sheet.
        const int row = vm()->orders()->rowOf(QStringLiteral("hist-2"));
        ASSERT_GE(row, 0);
        EXPECT_TRUE(vm()->orders()->data(vm()->orders()->index(row), PosOrderListModel::CanChangeOwnerRole).toBool());
        // The card is drawn a frame after the page is in.
        QQuickItem* card = nullptr;
        ASSERT_TRUE(ui->waitFor([&] { return (card = ui->findVisible("orderCard_hist-2")) != nullptr; }));
        QQuickItem* chip = card->findChild<QQuickItem*>(QStringLiteral("serverChipArea"));
        ASSERT_NE(chip, nullptr);
        ui->clickAt(chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)));
        ASSERT_TRUE(ui->waitFor([&] { return sheet("changeOwnerSheet") != nullptr; }));
        auto* owner = qvariant_cast<ChangeOwnerViewModel*>(sheet("changeOwnerSheet")->property("model"));
        ASSERT_NE(owner, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return !owner->loading(); }, 8000));
        ASSERT_EQ(owner->employees().size(), 1) << "the owner is not offered";
        EXPECT_EQ(owner->employees()[0].toMap().value("id").toString(), QStringLiteral("user-cashier"));
        EXPECT_EQ(owner->ownerText(), QString::fromUtf8("Owner: Lan Nguyễn"));
        EXPECT_FALSE(owner->canConfirm());

        // A refusal keeps the sheet open with its message.
        owner->select(QStringLiteral("user-cashier"));
        demo->fault({{"path", "/api/v1/kiosk/orders/transfer"},
                     {"method", "PUT"},
                     {"status", 400},
                     {"times", 1},
                     {"body", {{"error", "employee_not_have_permission_to_transfer_order"}, {"message", "no"}}}});
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("change_owner"), lang);
        }
        S::load(QStringLiteral("en_US"));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        ASSERT_TRUE(
            ui->waitFor([&] { return toastSays(QStringLiteral("Employee not have permission to transfer order!")); }, 8000));
        EXPECT_NE(sheet("changeOwnerSheet"), nullptr);
        EXPECT_FALSE(LoadingOverlay::instance().isVisible());

        // The transfer: the sheet closes, the success toast shows and the list reloads. The
        // button drops a tap that follows the last within its throttle, so the cashier's second
        // try comes after it.
        QTest::qWait(350);
        const size_t asked = pageRequests().size();
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return sheet("changeOwnerSheet") == nullptr; }, 8000));
        EXPECT_TRUE(toastSays(QStringLiteral("Change owner successfully!")));
        ASSERT_TRUE(ui->waitFor([&] { return pageRequests().size() == asked + 1; }, 8000));
        ASSERT_TRUE(loaded());
        const PosOrder* moved = vm()->orders()->orderAt(vm()->orders()->rowOf(QStringLiteral("hist-2")));
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->createdBy, QStringLiteral("user-cashier"));
        EXPECT_EQ(PosOrderExt::serverName(*moved), QString::fromUtf8("Minh Trần"));
        // A fresh history for the next canvas.
        demo->reset();
        ASSERT_TRUE(stack->signIn());
        seed();
        checkIn("user-manager");
        checkIn("user-cashier");
    }
}

// Ten thousand orders over a thousand days: the list makes the delegates it shows and its cache
// holds, and scrolling far recycles them instead of making more.
TEST_F(PosOrderScreens, TenThousandOrdersMakeOnlyTheDelegatesInViewAndCache) {
    auto fake = std::make_shared<FakePosOrderInteractor>();
    std::vector<PosOrder> many;
    const DateTime newest = DateTime::local(2024, 3, 5, 22, 0);
    for (int i = 0; i < 10000; ++i) {
        PosOrder o = listed(QStringLiteral("m%1").arg(i), 10000 - i, newest.addSecs(-3600 * 2 * i), OrderStatusEnum::completed,
                            i % 2 == 1);
        o.tableName = QStringLiteral("T%1").arg(i % 30);
        o.grandTotal = 1000 + i;
        many.push_back(o);
    }
    stack.reset();
    stack = std::make_unique<HistoryStack>(demo->baseUrl(), HistoryStack::Options{.lister = fake});
    ASSERT_TRUE(stack->signIn());
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        fake->pages.reply(pageOf(many, 10000));
        openFromHome(c);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(ui->waitFor([&] { return vm()->orders()->count() == 10000 && list() != nullptr; }, 20000));
        ASSERT_TRUE(ui->settle());
        QQuickItem* l = list();
        // The list's delegates hang in its item tree (their QObject parent is not the list).
        const auto made = [&] {
            QSet<QQuickItem*> cards;
            std::vector<QQuickItem*> todo{l};
            while (!todo.empty()) {
                QQuickItem* i = todo.back();
                todo.pop_back();
                if (i->objectName().startsWith(QStringLiteral("orderCard_"))) cards.insert(i);
                for (QQuickItem* child : i->childItems()) todo.push_back(child);
            }
            return cards.size();
        };
        const qreal cache = l->property("cacheBuffer").toReal();
        const qreal smallest = c.small ? 150 : 80;  // a card with its spacing, at the least
        const int bound = int((l->height() + 2 * cache) / smallest) + 4;
        const int first = made();
        EXPECT_GT(first, 3);
        EXPECT_LE(first, bound) << "height " << l->height() << " cache " << cache;
        for (int index : {2500, 5000, 9990}) {
            QMetaObject::invokeMethod(l, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
            ASSERT_TRUE(ui->waitForFrame());
            QTest::qWait(50);
        }
        EXPECT_LE(made(), bound + first) << "scrolling recycles delegates";
    }
}

}  // namespace

namespace {
// The share of the payment `method` in the refund being prepared.
QString shareIdOf(const PosOrderDetailState& s, PaymentMethodTypeEnum method) {
    for (const TransactionToRefund& t : s.refundTransactions)
        if (t.paymentMethod == method) return t.id.value_or(QString());
    return {};
}
}  // namespace

// A card's refund over the list on both canvases: by items, a share for each payment (cash and
// card), the reason, a payment that declines its share (the result offers Re-try of the part
// left), and Confirm, which reloads the list. Every step is saved as a picture in three languages.
TEST_F(PosOrderScreens, ACardRefundsByItemsOverTwoPaymentsAndRetriesThePartLeft) {
    seed();
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        openFromHome(c);
        ASSERT_TRUE(loaded());
        QQuickItem* host = ui->find("cardActionHost");
        ASSERT_NE(host, nullptr);
        auto* refund = qvariant_cast<RefundViewModel*>(host->property("refund"));
        auto* actions = qvariant_cast<PosOrderDetailViewModel*>(host->property("detail"));
        ASSERT_NE(refund, nullptr);
        ASSERT_NE(actions, nullptr);

        // hist-5: completed, paid 50 000 đ in cash and 65 000 đ by card.
        actions->actOn(QStringLiteral("hist-5"), QStringLiteral("refund"));
        ASSERT_TRUE(ui->waitFor([&] { return refund->page() == QStringLiteral("/refundItem"); }, 8000));
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the manager skips the PIN";
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("refundFlow") != nullptr; }));
        // One row a unit: two Bánh mì and one Trà đào.
        ASSERT_EQ(refund->items().size(), 3);
        QString peachTea;
        for (const QVariant& i : refund->items())
            if (i.toMap().value("name").toString().contains(QString::fromUtf8("Trà đào")))
                peachTea = i.toMap().value("uuid").toString();
        ASSERT_FALSE(peachTea.isEmpty());
        EXPECT_FALSE(refund->canGoOn());
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("refund_items"), lang);
        }
        S::load(QStringLiteral("en_US"));

        // Trà đào (45 000 đ): 20 000 đ from the cash, the rest from the card.
        refund->toggleItem(peachTea);
        ASSERT_TRUE(ui->waitFor([&] { return refund->canGoOn(); }));
        refund->goOn();
        ASSERT_EQ(refund->page(), QStringLiteral("/refundTransaction"));
        const PosOrderDetailState& st = actions->bloc()->state();
        const QString cashId = shareIdOf(st, PaymentMethodTypeEnum::cash);
        const QString cardId = shareIdOf(st, PaymentMethodTypeEnum::credit);
        ASSERT_FALSE(cashId.isEmpty());
        ASSERT_FALSE(cardId.isEmpty());
        refund->typeShare(cashId, QStringLiteral("20000"));
        ASSERT_TRUE(
            ui->waitFor([&] { return PosOrderDetailStateExt::totalRefundTransactionAmount(actions->bloc()->state()) > 0; }));
        refund->typeShare(cardId, QStringLiteral("99000"));
        ASSERT_TRUE(ui->waitFor([&] {
            return actions->bloc()->state().refundTransactions.size() == 2 &&
                   std::abs(PosOrderDetailStateExt::totalRefundTransactionAmount(actions->bloc()->state()) - dong(45'000)) < 0.01;
        })) << "the card's share is cut to what the cash leaves";
        refund->pickReason(QStringLiteral("returned_goods"));
        ASSERT_TRUE(refund->canRefund());
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("refund_transactions"), lang);
        }
        S::load(QStringLiteral("en_US"));

        // The card terminal declines its share: the result offers to retry it.
        const nlohmann::json decline{{"shopId", "shop-hcm"}, {"orderId", "hist-5"}, {"transactionId", cardId.toStdString()}};
        ASSERT_EQ(
            demo->call("POST", QStringLiteral("/__control/orders/decline-refund"), QByteArray::fromStdString(decline.dump()))
                .first,
            200);
        refund->submit();
        refund->submit();  // dropped
        ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 8000));
        EXPECT_FALSE(refund->resultSuccess());
        ASSERT_TRUE(refund->canRetry());
        ASSERT_EQ(refund->resultRows().size(), 2);
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("refund_result"), lang);
        }
        S::load(QStringLiteral("en_US"));
        int sent = 0;
        for (const auto& r : demo->requests()) sent += r.value("path", "") == "/api/v2/kiosk/orders/refund-items";
        EXPECT_EQ(sent, 1) << "one refund for two taps";

        refund->retry();
        ASSERT_TRUE(ui->waitFor([&] { return !refund->resultShown() && !refund->busy(); }, 8000));
        EXPECT_EQ(actions->bloc()->state().maxRefundAmount, dong(115'000 - 20'000)) << "the declined share is still to refund";
        const size_t asked = pageRequests().size();
        refund->close();
        EXPECT_FALSE(actions->bloc()->state().approvedById.has_value());
        EXPECT_FALSE(refund->isOpen());
        EXPECT_EQ(pageRequests().size(), asked) << "closing without a refund reloads nothing";
        demo->reset();
        ASSERT_TRUE(stack->signIn());
        seed();
    }
}

namespace {
QStringList shownKeys(const QVariantList& buttons) {
    QStringList out;
    for (const QVariant& b : buttons) out << b.toMap().value("key").toString();
    return out;
}
}  // namespace

// The detail of an order of each panel on both canvases (the sheet on tablets, the route on small
// devices), with the buttons its status gives the manager, saved in three languages.
TEST_F(PosOrderScreens, TheDetailOfEachStatusShowsItsButtonsOnBothCanvases) {
    seed();
    struct Case {
        const char* id;
        const char* panel;
        QStringList keys;
    };
    // hist-1 waiting, hist-2 processing (its simple lines cannot be cancelled), hist-3 completed
    // (paid in cash once: in this brand its payment may be recalled),
    // hist-7 refunded, hist-9 canceled.
    const std::vector<Case> cases = {{"hist-1", "waiting", {"print", "reject", "confirm"}},
                                     {"hist-2", "serving", {"print", "pay", "split", "edit"}},
                                     {"hist-3", "completed", {"print", "recall", "refund"}},
                                     {"hist-7", "refunded", {"print"}},
                                     {"hist-9", "reason", {}}};
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.id);
            openFromHome(c);
            ASSERT_TRUE(loaded());
            vm()->openDetail(QString::fromLatin1(k.id));
            PosOrderDetailViewModel* detail = nullptr;
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    QObject* holder =
                        c.small ? static_cast<QObject*>(ui->findVisible("posOrderDetailScreen")) : sheet("orderDetailSheet");
                    detail = holder ? qvariant_cast<PosOrderDetailViewModel*>(holder->property("model")) : nullptr;
                    return detail && detail->hasOrder() && detail->isThisOrder();
                },
                8000));
            EXPECT_EQ(detail->panel(), QString::fromLatin1(k.panel));
            QStringList keys = shownKeys(detail->buttons());
            EXPECT_EQ(keys, k.keys);
            const QString what = QStringLiteral("detail_%1").arg(QString::fromLatin1(k.panel));
            for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
                S::load(QString::fromLatin1(lang));
                shot(what, lang);
                // Every button of the detail takes a finger and shows its label whole.
                for (const QString& key : k.keys) {
                    QList<QQuickItem*> found = visibleNamed(ui->window()->contentItem(), QStringLiteral("action_") + key);
                    if (found.isEmpty()) {
                        // A sheet's content lives in the overlay, beside the window's content.
                        QQuickItem* top = ui->window()->contentItem();
                        while (top->parentItem()) top = top->parentItem();
                        found = visibleNamed(top, QStringLiteral("action_") + key);
                    }
                    ASSERT_FALSE(found.isEmpty()) << key.toStdString();
                    for (QQuickItem* button : found) {
                        EXPECT_EQ(fingerFault(button), "") << lang;
                        for (const QQuickItem* text : visibleTexts(button)) EXPECT_EQ(textFault(text), "") << lang;
                    }
                }
            }
            S::load(QStringLiteral("en_US"));
            detail->close();
            ASSERT_TRUE(ui->waitFor([&] {
                return c.small ? ui->findVisible("posOrderDetailScreen") == nullptr : sheet("orderDetailSheet") == nullptr;
            }));
        }
    }
}

// A card payment's tip in the Vantorel brand, where tips are adjusted, on both canvases: the
// transaction sheet lists the order's payments; the manager, who may skip the check, gets the tip
// sheet at once and the tip of a suggestion goes without an approver. A cashier who may adjust
// tips but not skip the check must pass a manager's PIN: a check closed without approval opens
// nothing, an approved one sends that check's manager, and the next adjustment asks again.
TEST_F(PosOrderScreens, ATipIsAdjustedWithAndWithoutTheManagerCheckOnBothCanvases) {
    BrandScope brand("vantorel");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        seed();
        openFromHome(c);
        ASSERT_TRUE(loaded());
        // hist-4: completed, two Trà đào (90 000 đ) paid 93 000 đ by card with a tip of 3 000 đ.
        auto openSheet = [&]() -> TransactionListViewModel* {
            QMetaObject::invokeMethod(ui->find("posOrderScreen"), "openTransactions", Q_ARG(QString, QStringLiteral("hist-4")));
            TransactionListViewModel* list = nullptr;
            const bool shown = ui->waitFor(
                [&] {
                    QObject* s = sheet("transactionSheet");
                    list = s ? qvariant_cast<TransactionListViewModel*>(s->property("model")) : nullptr;
                    return list && !list->loading() && !list->transactions().isEmpty();
                },
                8000);
            return shown ? list : nullptr;
        };
        TransactionListViewModel* list = openSheet();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->transactions().size(), 1);
        const QVariantMap card = list->transactions().front().toMap();
        ASSERT_TRUE(card.value("canAdjust").toBool());
        ASSERT_TRUE(card.value("adjustEnabled").toBool());
        const QString txn = card.value("id").toString();
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("transactions"), lang);
        }
        S::load(QStringLiteral("en_US"));

        // The manager: no PIN, the sheet starts from the tip taken.
        list->adjust(txn);
        ASSERT_TRUE(ui->waitFor([&] { return openPopup("tipSheet") != nullptr; }));
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr);
        EXPECT_EQ(ui->findVisible("tipFieldText")->property("text").toString(), TipRules::fieldText(dong(3'000)));
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("tip"), lang);
        }
        S::load(QStringLiteral("en_US"));
        const std::vector<TipRules::Suggestion> offered =
            TipRules::suggestions(dong(90'000), stack->settings->tipOptions());  // of the order's total
        ASSERT_GE(offered.size(), 2u);
        // What a suggestion puts in the field and so sends, in cents: the field keeps the shop
        // currency's precision (whole dong here).
        auto fieldCents = [](qint64 cents) {
            return double(qRound64(TipRules::confirmedTip(TipRules::fieldText(double(cents)), -1).value_or(-1) * 100));
        };
        ASSERT_TRUE(tap(QStringLiteral("tipSuggestion_0")));
        ASSERT_TRUE(tap(QStringLiteral("tipConfirm")));
        auto sentTips = [&] {
            std::vector<nlohmann::json> out;
            for (const auto& r : demo->requests())
                if (r.value("path", "") == "/api/v1/kiosk/update-tip")
                    out.push_back(nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false));
            return out;
        };
        ASSERT_TRUE(ui->waitFor([&] { return sentTips().size() == 1; }, 8000));
        EXPECT_EQ(sentTips()[0].value("newTip", -1.0), fieldCents(offered[0].cents));
        EXPECT_TRUE(sentTips()[0].value("approvedById", nlohmann::json("x")).is_null()) << "no check, no approver";
        EXPECT_EQ(sentTips()[0].value("orderTransactionId", std::string()), txn.toStdString());
        ASSERT_TRUE(ui->waitFor([&] { return openPopup("tipSheet") == nullptr && !LoadingOverlay::instance().isVisible(); }));
        // The notice names what a person can find again: the payment's number, else the order's,
        // never a "#" with nothing after it.
        QString notice;
        ASSERT_TRUE(ui->waitFor(
            [&] {
                for (const QVariant& t : root->toasts()->toasts())
                    if (t.toMap().value("message").toString().startsWith(QStringLiteral("Successfully adjusted tip")))
                        notice = t.toMap().value("message").toString();
                return !notice.isEmpty();
            },
            8000));
        EXPECT_TRUE(notice.contains(QRegularExpression(QStringLiteral("#\\d+$")))) << notice.toStdString();
        EXPECT_FALSE(notice.trimmed().endsWith(u'#')) << notice.toStdString();

        // The cashier, with the tip right but not the right to skip the check.
        closeScreenHost();
        const auto [status, reply] =
            demo->call("POST", "/api/v1/auth/kiosk/select-shop",
                       R"({"brandCode":"demo","phoneNumber":"0900000002","password":"5678","shopId":"shop-hcm"})");
        ASSERT_EQ(status, 200);
        nlohmann::json body = nlohmann::json::parse(reply.toStdString());
        nlohmann::json rights = nlohmann::json::array();
        for (const auto& r : body["data"]["user"].value("rights", nlohmann::json::array()))
            if (r != "kiosk_by_pass_verify_pin") rights.push_back(r);
        rights.push_back("kiosk_adjust_tip");
        body["data"]["user"]["rights"] = rights;
        demo->fault(
            {{"method", "POST"}, {"path", "/api/v1/auth/kiosk/select-shop"}, {"status", 200}, {"body", body}, {"times", 1}});
        ASSERT_TRUE(stack->signIn("0900000002", "5678"));
        ASSERT_FALSE(UserExt::canByPassPIN(*stack->user->state().user));
        ASSERT_TRUE(UserExt::canAdjustTip(*stack->user->state().user));
        VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(getIt().get<AuthRepository>(), stack->user));
        openFromHome(c);
        ASSERT_TRUE(loaded());
        list = openSheet();
        ASSERT_NE(list, nullptr);

        list->adjust(txn);
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
        VerificationCenter::instance().current()->cancel();
        QTest::qWait(300);
        EXPECT_EQ(openPopup("tipSheet"), nullptr) << "no approval, no tip sheet";

        list->adjust(txn);
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
        PinEntry* entry = VerificationCenter::instance().current();
        entry->setPin(QStringLiteral("1234"));
        entry->confirm();
        ASSERT_TRUE(ui->waitFor([&] { return openPopup("tipSheet") != nullptr; }, 8000));
        ASSERT_TRUE(tap(QStringLiteral("tipSuggestion_1")));
        ASSERT_TRUE(tap(QStringLiteral("tipConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return sentTips().size() == 2; }, 8000));
        EXPECT_EQ(sentTips()[1].value("newTip", -1.0), fieldCents(offered[1].cents));
        EXPECT_EQ(sentTips()[1].value("approvedById", nlohmann::json()), "user-manager");
        ASSERT_TRUE(ui->waitFor([&] { return openPopup("tipSheet") == nullptr && !LoadingOverlay::instance().isVisible(); }));

        list->adjust(txn);
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; })) << "asked again";
        VerificationCenter::instance().current()->cancel();
        VerificationCenter::instance().setVerifier(nullptr);
        closeScreenHost();
        demo->reset();
        ASSERT_TRUE(stack->signIn());
    }
}

// Cancelling a confirmed online order from its detail on both canvases: the manager skips the
// check, the reason sheet asks why, and the reason typed goes with the cancel and no approver;
// the detail closes, the success toast shows and the order reads back cancelled with its reason.
// The reason sheet is saved in three languages.
TEST_F(PosOrderScreens, AnOrderIsCancelledWithAReasonFromItsDetailOnBothCanvases) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        seed(true);  // state-confirm: confirmed, not paid
        openFromHome(c);
        ASSERT_TRUE(loaded());
        vm()->openDetail(QStringLiteral("state-confirm"));
        PosOrderDetailViewModel* detail = nullptr;
        ASSERT_TRUE(ui->waitFor(
            [&] {
                QObject* holder =
                    c.small ? static_cast<QObject*>(ui->findVisible("posOrderDetailScreen")) : sheet("orderDetailSheet");
                detail = holder ? qvariant_cast<PosOrderDetailViewModel*>(holder->property("model")) : nullptr;
                return detail && detail->hasOrder() && detail->isThisOrder();
            },
            8000));
        ASSERT_TRUE(shownKeys(detail->buttons()).contains(QStringLiteral("cancel")));
        auto reasonSheet = [&] { return openPopup("cancelReasonSheet"); };
        detail->act(QStringLiteral("cancel"));
        ASSERT_TRUE(ui->waitFor([&] { return reasonSheet() != nullptr; }));
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the manager skips the PIN";
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("cancel_reason"), lang);
        }
        S::load(QStringLiteral("en_US"));
        ASSERT_TRUE(QMetaObject::invokeMethod(reasonSheet(), "submitted", Q_ARG(QString, QStringLiteral("guest left"))));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().cancelOrderSuccess()); }, 8000));
        nlohmann::json sent;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == "/api/v1/kiosk/order/cancel")
                sent = nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false);
        EXPECT_EQ(sent.value("orderId", std::string()), "state-confirm");
        EXPECT_EQ(sent.value("reason", std::string()), "guest left");
        EXPECT_TRUE(sent.value("approvedById", nlohmann::json("x")).is_null());
        ASSERT_TRUE(ui->waitFor(
            [&] { return c.small ? ui->findVisible("posOrderDetailScreen") == nullptr : sheet("orderDetailSheet") == nullptr; }));
        const auto read = await(getIt().get<OrderRepository>()->getOrderById(QStringLiteral("state-confirm")));
        ASSERT_TRUE(read.data);
        EXPECT_EQ(read.data->status, OrderStatusEnum::canceled);
        EXPECT_EQ(read.data->reason.value_or(QString()), QStringLiteral("guest left"));
        closeScreenHost();
        demo->reset();
        ASSERT_TRUE(stack->signIn());
    }
}
