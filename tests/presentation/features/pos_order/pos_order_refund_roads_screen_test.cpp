// The refund roads of the order history against the demo back office and a fake network printer,
// on both canvases, driven through the screens: a refund by items that returns a tracked line's
// stock (one line, and every line as a whole-order refund), a refund by items over two card
// payments with each share cut to its cap while it is typed, a refund by amount paid back in cash
// with a reason of the user's own, the manager's approval of a cashier's refund (kept for the
// retry of the part left, asked again after closing) with the shop's own reasons, a refund
// whose reply is lost, and the recall of two card payments (their bills at the printer, then the
// payment screen). Each step and the result dialog are saved as pictures in three languages.
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "common/queue/queue_manager.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/user_info.h"
#include "data/repositories/order/refund.h"
#include "data/models/order/order_session.h"
#include "data/models/order/payment_method.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "support/printed_lines.h"
#include "order_history_stack.h"
#include "pos_order_test_support.h"
#include "presentation/app/app_root.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/detail/pos_order_detail_view_model.h"
#include "presentation/features/pos_order/history/pos_order_view_model.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "presentation/features/pos_order/pos_order_module.h"
#include "presentation/features/pos_order/refund/refund_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/demo_session.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "presentation/features/pos_order/history/pos_order_list_model.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/demo_backoffice.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

const std::vector<const char*> kRefundRoadLanguages{"en_US", "vi_VN", "es_ES"};

class RefundRoads : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        stack = std::make_unique<OrderHistoryStack>(
            demo->baseUrl(), OrderHistoryStack::Options{.deviceId = QStringLiteral("dev-refund"), .printer = true});
        ASSERT_TRUE(stack->signIn());
    }
    void TearDown() override {
        closeScreenHost();
        stack.reset();
        S::load(QStringLiteral("en_US"));
    }

    // A fresh back office and a signed-in manager for the next canvas.
    void restart() {
        closeScreenHost();
        demo->reset();
        ASSERT_TRUE(stack->signIn());
    }
    // A completed order of the lines {name, price, qty, tracked} paid by {method, amount, tip}.
    void addOrder(const std::string& id, const nlohmann::json& lines, const nlohmann::json& pays) {
        const nlohmann::json body{{"id", id}, {"lines", lines}, {"pays", pays}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/orders/add"), QByteArray::fromStdString(body.dump())).first, 200);
    }
    void seed() {
        const nlohmann::json body{{"utcOffsetMinutes", 420}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/orders/history"), QByteArray::fromStdString(body.dump())).first,
                  200);
    }
    // Signs the cashier in with the rights to refund, recall and cancel, but not to skip the
    // manager's PIN.
    void signInCashier() {
        const auto [status, reply] =
            demo->call("POST", "/api/v1/auth/kiosk/select-shop",
                       R"({"brandCode":"demo","phoneNumber":"0900000002","password":"5678","shopId":"shop-hcm"})");
        ASSERT_EQ(status, 200);
        nlohmann::json body = nlohmann::json::parse(reply.toStdString());
        body["data"]["user"]["rights"] = {"kiosk_create_order", "kiosk_refund_order", "kiosk_recall_payment",
                                          "kiosk_cancel_order"};
        demo->fault(
            {{"method", "POST"}, {"path", "/api/v1/auth/kiosk/select-shop"}, {"status", 200}, {"body", body}, {"times", 1}});
        ASSERT_TRUE(stack->signIn("0900000002", "5678"));
        ASSERT_FALSE(UserExt::canByPassPIN(*stack->user->state().user));
        VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(getIt().get<AuthRepository>(), stack->user));
    }
    void openHistory(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kPageStackHost), c.size)) << ui->errors().toStdString();
        HomeViewModel home(nullptr, nullptr, nullptr, stack->user, stack->settings, stack->notifications);
        home.openEntry(QStringLiteral("posOrders"));
        ASSERT_EQ(root->navigator()->currentName(), QStringLiteral("/posOrder"));
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; }, 8000)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return vm()->cubit()->state().status == PosOrderStatus::success; }, 8000));
        canvas = c;
        QQuickItem* host = ui->find("cardActionHost");
        ASSERT_NE(host, nullptr);
        refund = qvariant_cast<RefundViewModel*>(host->property("refund"));
        cards = qvariant_cast<PosOrderDetailViewModel*>(host->property("detail"));
        ASSERT_NE(refund, nullptr);
        ASSERT_NE(cards, nullptr);
    }
    PosOrderViewModel* vm() {
        QQuickItem* s = ui ? ui->findVisible("posOrderScreen") : nullptr;
        return s ? qvariant_cast<PosOrderViewModel*>(s->property("model")) : nullptr;
    }
    const PosOrderDetailState& detailState() { return cards->bloc()->state(); }
    // A card's Refund, up to the first step shown.
    void startRefund(const QString& orderId, const QString& page = QStringLiteral("/refundItem")) {
        cards->actOn(orderId, QStringLiteral("refund"));
        ASSERT_TRUE(ui->waitFor([&] { return refund->page() == page; }, 8000)) << refund->page().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("refundFlow") != nullptr; }));
        ASSERT_TRUE(ui->settle());
    }
    // The buttons drop a tap that follows another within their throttle; a person's taps lie
    // further apart, so each tap waits until the throttle's window since the last one has passed.
    void tapsApart() {
        if (lastTap.isValid()) {
            const qint64 left = TapThrottle::kWindowMs + 20 - lastTap.elapsed();
            if (left > 0) QTest::qWait(int(left));
        }
        lastTap.start();
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        ui->settle();
        // Apart from the last tap as the buttons' throttle counts it, from the moment that tap
        // landed: a settle between the pause and the click would let the two come too close.
        tapsApart();
        QQuickItem* item = ui->findVisible(name);
        if (!item) return false;
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    // Taps a field and types into it, key by key.
    bool typeInto(QQuickItem* field, const QString& text) {
        if (!field) return false;
        ui->clickAt(field->mapToScene(QPointF(field->width() / 3, field->height() / 2)));
        ui->waitForFrame();
        for (const QChar c : text) {
            ui->type(QString(c));
            ui->waitForFrame();
        }
        return true;
    }
    QString uuidOf(const QString& name) {
        for (const QVariant& i : refund->items())
            if (i.toMap().value("name").toString() == name) return i.toMap().value("uuid").toString();
        return {};
    }
    QVariantMap itemOf(const QString& uuid) {
        for (const QVariant& i : refund->items())
            if (i.toMap().value("uuid").toString() == uuid) return i.toMap();
        return {};
    }
    QVariantMap shareOf(const QString& id) {
        for (const QVariant& s : refund->shares())
            if (s.toMap().value("id").toString() == id) return s.toMap();
        return {};
    }
    double shareCents(const QString& id) {
        for (const TransactionToRefund& t : detailState().refundTransactions)
            if (t.id.value_or(QString()) == id) return t.amountToRefund;
        return -1;
    }
    // The field of the share of that payment, as drawn.
    QQuickItem* shareField(const QString& id) {
        QQuickItem* row = ui->findVisible(QStringLiteral("refundShare_") + id);
        return row ? row->findChild<QQuickItem*>(QStringLiteral("shareField")) : nullptr;
    }
    QString fieldText(QQuickItem* moneyField) {
        if (!moneyField) return QStringLiteral("<no field>");
        QObject* input = qvariant_cast<QObject*>(moneyField->property("input"));
        return input ? input->property("text").toString() : QStringLiteral("<no input>");
    }
    std::vector<nlohmann::json> sent(const char* path) {
        std::vector<nlohmann::json> out;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == path)
                out.push_back(nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false));
        return out;
    }
    size_t asked(const std::string& prefix) {
        size_t n = 0;
        for (const auto& r : demo->requests()) n += r.value("path", "").rfind(prefix, 0) == 0;
        return n;
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    bool approve(const char* pin = "1234") { return approveWithPin(QString::fromLatin1(pin)); }
    // An open sheet anywhere in the window, by name.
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
    // The detail of one order: the sheet on tablets, the route on small devices.
    PosOrderDetailViewModel* openDetail(const QString& orderId) {
        vm()->openDetail(orderId);
        PosOrderDetailViewModel* detail = nullptr;
        const bool shown = ui->waitFor(
            [&] {
                QObject* holder = canvas.small ? static_cast<QObject*>(ui->findVisible("posOrderDetailScreen")) : nullptr;
                if (!canvas.small)
                    for (QObject* o : ui->find("posOrderScreen")->findChildren<QObject*>(QStringLiteral("orderDetailSheet")))
                        if (o->property("opened").toBool()) holder = o;
                detail = holder ? qvariant_cast<PosOrderDetailViewModel*>(holder->property("model")) : nullptr;
                return detail && detail->hasOrder() && detail->isThisOrder();
            },
            8000);
        return shown ? detail : nullptr;
    }
    // The order's Recall from its detail, confirmed, up to the payment it opens for the order.
    void recallFromDetail(const QString& orderId) {
        PosOrderDetailViewModel* detail = openDetail(orderId);
        ASSERT_NE(detail, nullptr);
        detail->act(QStringLiteral("recall"));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        DialogCenter::instance().top()->confirm();
        ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QStringLiteral("/payment"); }, 8000))
            << "the order is paid again";
    }
    // The next recall is answered as done with no payment to void (nothing is printed).
    void recallVoidsNothing() {
        const nlohmann::json none{
            {"data", {{"result", true}, {"transactionIds", nlohmann::json::array()}}}, {"errors", nullptr}, {"isSuccess", true}};
        demo->fault(
            {{"method", "PUT"}, {"path", "/api/v2/kiosk/orders/recall-payment"}, {"status", 200}, {"body", none}, {"times", 1}});
    }
    // Why the history list does not draw the model's rows as they stand: read from the window
    // down the middle of the list, the cards drawn must be the rows one after another, from the
    // first when the list is at its top, and fill the list while rows remain.
    std::string drawnRowsFault() {
        QQuickItem* list = ui->findVisible("posOrderList");
        if (!list) return "no list drawn";
        PosOrderListModel* model = vm()->orders();
        const QRectF box = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        const auto rowAt = [&](qreal y) {
            for (QQuickItem* i = drawnTopmostAt(ui->window(), QPointF(box.center().x(), y)); i; i = i->parentItem()) {
                const QString id = i->property("orderId").toString();
                if (!id.isEmpty()) return model->rowOf(id);
                if (i->objectName() == QLatin1String("dayHeading")) return -2;
            }
            return -1;
        };
        std::vector<int> rows;
        for (qreal y = box.top() + 1; y < box.bottom() - 1; y += 6) {
            const int r = rowAt(y);
            if (r >= 0 && (rows.empty() || rows.back() != r)) rows.push_back(r);
        }
        if (rows.empty()) return model->count() > 0 ? "no card drawn" : "";
        for (size_t i = 1; i < rows.size(); ++i)
            if (rows[i] != rows[i - 1] + 1)
                return "row " + std::to_string(rows[i]) + " drawn right after row " + std::to_string(rows[i - 1]);
        const bool atTop = list->property("contentY").toDouble() <= list->property("originY").toDouble() + 1;
        if (atTop && rows.front() != 0) return "the list's top shows row " + std::to_string(rows.front());
        if (rows.back() < model->count() - 1 && rowAt(box.bottom() - 12) == -1)
            return "room left under row " + std::to_string(rows.back()) + " of " + std::to_string(model->count());
        return {};
    }
    bool detailClosed() {
        if (canvas.small) return ui->findVisible("posOrderDetailScreen") == nullptr;
        for (QObject* o : ui->find("posOrderScreen")->findChildren<QObject*>(QStringLiteral("orderDetailSheet")))
            if (o->property("opened").toBool()) return false;
        return true;
    }
    // Each picture also checks that the refund's buttons in sight take a finger.
    void shot(const QString& what, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(350);
        EXPECT_EQ(fingerFaultsAmong(ui->window(), {"refundConfirm", "refundSubmit", "refundRetry", "refundResultConfirm"}), "")
            << what.toStdString() << " " << lang;
        EXPECT_FALSE(
            ui->screenshot(
                  QStringLiteral("refund_road_%1_%2_%3").arg(what, QString::fromLatin1(canvas.name), QString::fromLatin1(lang)))
                .isEmpty());
    }
    void shots(const QString& what) {
        for (const char* lang : kRefundRoadLanguages) {
            S::load(QString::fromLatin1(lang));
            shot(what, lang);
        }
        S::load(QStringLiteral("en_US"));
    }

    std::unique_ptr<OrderHistoryStack> stack;
    QElapsedTimer lastTap;
    Canvas canvas = kDesktopCanvas;
    RefundViewModel* refund = nullptr;
    PosOrderDetailViewModel* cards = nullptr;
    LocalZone zone{"Asia/Ho_Chi_Minh"};
};

// A bread made from stock and a tea that is not, paid by one card. On the desktop the bread
// alone goes back with its stock (a partial refund, its line marked to return its
// ingredients); on the small device every line is chosen, which is a whole-order refund that
// names the bread's stock return. Only a chosen, tracked line offers "Return stock". The result
// shows the refund complete with its one Confirm, which closes the steps and reloads the list.
TEST_F(RefundRoads, ARefundByItemsReturnsTheStockOfATrackedLine) {
    struct Case {
        const Canvas* canvas;
        bool everyLine;
    };
    for (const Case& k : {Case{&kDesktopCanvas, false}, Case{&kSmallCanvas, true}}) {
        SCOPED_TRACE(k.canvas->name);
        addOrder("stock-1",
                 {{{"name", "Bánh mì"}, {"price", 3500}, {"qty", 1}, {"tracked", true}},
                  {{"name", "Trà đào"}, {"price", 4500}, {"qty", 1}, {"tracked", false}}},
                 {{{"method", "credit"}, {"amount", 8000}, {"tip", 0}}});
        openHistory(*k.canvas);
        startRefund(QStringLiteral("stock-1"));
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the manager skips the PIN";
        const QString bread = uuidOf(QString::fromUtf8("Bánh mì"));
        const QString tea = uuidOf(QString::fromUtf8("Trà đào"));
        ASSERT_FALSE(bread.isEmpty());
        ASSERT_FALSE(tea.isEmpty());
        EXPECT_FALSE(itemOf(bread).value("showStock").toBool()) << "not chosen yet";

        if (k.everyLine)
            ASSERT_TRUE(tap(QStringLiteral("refundAllItems")));
        else
            ASSERT_TRUE(tap(QStringLiteral("refundItem_") + bread));
        ASSERT_TRUE(ui->waitFor([&] { return itemOf(bread).value("selected").toBool(); }));
        EXPECT_EQ(itemOf(tea).value("selected").toBool(), k.everyLine);
        EXPECT_TRUE(itemOf(bread).value("showStock").toBool());
        EXPECT_FALSE(itemOf(tea).value("showStock").toBool()) << "an untracked line has no stock to return";
        // The switch of the bread's row, as drawn.
        QQuickItem* row = ui->findVisible(QStringLiteral("refundItem_") + bread);
        ASSERT_NE(row, nullptr);
        QQuickItem* stockRow = row->findChild<QQuickItem*>(QStringLiteral("returnStock"));
        ASSERT_NE(stockRow, nullptr);
        ASSERT_TRUE(stockRow->isVisible());
        refund->setStock(bread, true);
        ASSERT_TRUE(ui->waitFor([&] { return itemOf(bread).value("stock").toBool(); }));
        EXPECT_TRUE(itemOf(bread).value("selected").toBool()) << "the switch leaves the choice";
        ASSERT_TRUE(refund->canGoOn());
        shots(QStringLiteral("items_stock"));

        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_EQ(refund->page(), QStringLiteral("/refundTransaction"));
        // One card: the fixed share, what it paid or the refund, the smaller.
        ASSERT_TRUE(refund->fixedList());
        ASSERT_EQ(refund->shares().size(), 1);
        const double total = k.everyLine ? 8000 : 3500;
        EXPECT_EQ(refund->shares()[0].toMap().value("fixedText").toString(), formatCurrency(total));
        EXPECT_TRUE(refund->showCash()) << "a card refund may go back in cash instead";
        EXPECT_FALSE(refund->canRefund()) << "no reason yet";
        ASSERT_TRUE(tap(QStringLiteral("refundReason_returned_goods")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->canRefund(); }));
        shots(QStringLiteral("transaction_single"));

        ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 8000));
        EXPECT_TRUE(refund->resultSuccess());
        EXPECT_FALSE(refund->canRetry());
        ASSERT_EQ(refund->resultRows().size(), 1);
        EXPECT_TRUE(refund->resultRows()[0].toMap().value("refunded").toBool());
        EXPECT_EQ(refund->resultRows()[0].toMap().value("amountText").toString(),
                  S::current().refundedAmount(formatCurrency(total)));
        EXPECT_EQ(ui->findVisible("refundRetry"), nullptr) << "nothing left: Confirm alone";
        shots(QStringLiteral("result_full"));

        const QString breadLine = [&] {
            for (const ItemToRefund& i : detailState().refundItems)
                if (i.uuid == bread) return i.id.value_or(QString());
            return QString();
        }();
        if (k.everyLine) {
            const auto bodies = sent("/api/v2/kiosk/orders/refund");
            ASSERT_EQ(bodies.size(), 1u);
            EXPECT_EQ(bodies[0].value("reason", std::string()), "Returned Goods");
            ASSERT_EQ(bodies[0]["ingredientsRefunds"].size(), 1u) << bodies[0].dump();
            EXPECT_EQ(bodies[0]["ingredientsRefunds"][0].value("orderItemId", std::string()), breadLine.toStdString());
            EXPECT_EQ(bodies[0]["ingredientsRefunds"][0].value("qty", 0), 1);
            EXPECT_TRUE(sent("/api/v2/kiosk/orders/refund-items").empty());
        } else {
            const auto bodies = sent("/api/v2/kiosk/orders/refund-items");
            ASSERT_EQ(bodies.size(), 1u);
            const nlohmann::json& lines = bodies[0]["refundItem"]["orderItems"];
            ASSERT_EQ(lines.size(), 1u) << bodies[0].dump();
            EXPECT_EQ(lines[0].value("id", std::string()), breadLine.toStdString());
            EXPECT_TRUE(lines[0].value("isRefundIngredient", false));
            EXPECT_EQ(bodies[0]["refundItem"].value("totalAmount", 0.0), 3500);
            ASSERT_EQ(bodies[0]["orderTransactions"].size(), 1u);
            EXPECT_EQ(bodies[0]["orderTransactions"][0].value("amount", 0.0), 3500);
            EXPECT_TRUE(bodies[0].value("approvedById", nlohmann::json("x")).is_null());
        }

        const size_t pages = asked("/api/v1/kiosk/pos/orders");
        ASSERT_TRUE(tap(QStringLiteral("refundResultConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return !refund->isOpen(); }));
        ASSERT_TRUE(ui->waitFor([&] { return asked("/api/v1/kiosk/pos/orders") > pages; }, 8000)) << "the list reloads";
        EXPECT_EQ(ui->findVisible("refundFlow"), nullptr);
        // The back office took the stock back and says what is left.
        const auto read = await(getIt().get<OrderRepository>()->getOrderById(QStringLiteral("stock-1")));
        ASSERT_TRUE(read.data);
        EXPECT_EQ(read.data->status, k.everyLine ? OrderStatusEnum::refunded : OrderStatusEnum::completed);
        restart();
    }
}

// The texts an item of the window shows, its own and its children's, in order.
QStringList refundRoadTexts(QQuickItem* item) {
    QStringList out;
    if (!item || !item->isVisible()) return out;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    for (QQuickItem* child : item->childItems()) out << refundRoadTexts(child);
    return out;
}

// Two croissants paid in cash; one goes back. The card reads partly refunded with what was paid,
// refunded and kept; the order's detail, opened by a tap on its card, reads what the refund left:
// the line with the one croissant left at its own price, what was paid, the refund of the cash
// taken off it and what was kept of it, which the reprint tells the same. Refunding the other one
// too marks the card refunded, the one card of the order in the list. Both canvases.
TEST_F(RefundRoads, TheDetailAfterARefundShowsTheLinesLeftAndTheRefundedAmount) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        FakeNetworkPrinter counter;
        stack->useCounter(counter);
        const std::string croissant = "Bánh croissant bơ";
        addOrder("croissants-1", {{{"name", croissant}, {"price", dong(35'000)}, {"qty", 2}}},
                 {{{"method", "cash"}, {"amount", dong(70'000)}, {"tip", 0}}});
        openHistory(c);
        const auto refundOne = [&] {
            // The card's own Refund, tapped where it is drawn.
            QQuickItem* card = ui->findVisible("orderCard_croissants-1");
            ASSERT_NE(card, nullptr);
            std::function<QQuickItem*(QQuickItem*)> within = [&](QQuickItem* item) -> QQuickItem* {
                for (QQuickItem* child : item->childItems()) {
                    if (child->objectName() == QStringLiteral("cardAction_refund")) return child;
                    if (QQuickItem* found = within(child)) return found;
                }
                return nullptr;
            };
            QQuickItem* button = within(card);
            ASSERT_TRUE(button && button->isVisible());
            ui->settle();
            tapsApart();
            ui->clickAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
            ASSERT_TRUE(ui->waitFor([&] { return refund->page() == QStringLiteral("/refundItem"); }, 8000));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("refundFlow") != nullptr; }));
            ASSERT_TRUE(ui->settle());
            ASSERT_FALSE(refund->items().isEmpty());
            ASSERT_TRUE(tap(QStringLiteral("refundItem_") + refund->items()[0].toMap().value("uuid").toString()));
            ASSERT_TRUE(ui->waitFor([&] { return refund->canGoOn(); }));
            ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
            ASSERT_TRUE(tap(QStringLiteral("refundReason_returned_goods")));
            ASSERT_TRUE(ui->waitFor([&] { return refund->canRefund(); }));
            ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
            ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 8000));
            ASSERT_TRUE(refund->resultSuccess());
            const size_t pages = asked("/api/v1/kiosk/pos/orders");
            ASSERT_TRUE(tap(QStringLiteral("refundResultConfirm")));
            ASSERT_TRUE(ui->waitFor([&] { return !refund->isOpen(); }));
            ASSERT_TRUE(ui->waitFor([&] { return asked("/api/v1/kiosk/pos/orders") > pages; }, 8000)) << "the list reloads";
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("orderCard_croissants-1") != nullptr; }, 8000));
        };
        refundOne();
        if (HasFatalFailure()) return;
        const QString paid = formatCurrency(dong(70'000));
        const QString left = formatCurrency(dong(35'000));
        {
            const QStringList card = refundRoadTexts(ui->findVisible("orderCard_croissants-1"));
            EXPECT_TRUE(card.contains(S::current().orderPaidRefundedKept(paid, left, left))) << card.join('|').toStdString();
            EXPECT_TRUE(card.join('|').contains(S::current().posOrderStatusPartlyRefunded())) << card.join('|').toStdString();
            EXPECT_FALSE(card.join('|').contains(S::current().posOrderStatusCompleted())) << "not read as fully paid";
        }

        ASSERT_TRUE(tap(QStringLiteral("orderCard_croissants-1")));
        ASSERT_TRUE(ui->waitFor(
            [&] {
                QQuickItem* line = ui->findVisible("orderLine");
                QQuickItem* summary = ui->findVisible("detailSummary");
                return line && summary && !refundRoadTexts(summary).isEmpty();
            },
            8000));
        const QStringList line = refundRoadTexts(ui->findVisible("orderLine"));
        EXPECT_TRUE(line.join(' ').contains(QStringLiteral("(x1)"))) << line.join('|').toStdString();
        EXPECT_TRUE(line.contains(left)) << "the unit price, not that of both: " << line.join('|').toStdString();
        QQuickItem* refundRow = ui->findVisible("summary_refund");
        ASSERT_NE(refundRow, nullptr) << "the refunded amount has a row: "
                                      << refundRoadTexts(ui->findVisible("detailSummary")).join('|').toStdString();
        EXPECT_EQ(refundRoadTexts(refundRow),
                  (QStringList{S::current().refundAmountMethod(S::current().cash()), formatCurrency(-dong(35'000))}));
        EXPECT_EQ(refundRoadTexts(ui->findVisible("summary_paid")), (QStringList{S::current().orderPaidAmount(), paid}));
        // Paid less refunded is what was kept: one croissant.
        EXPECT_EQ(refundRoadTexts(ui->findVisible("grossTotal")), (QStringList{S::current().orderKeptValue(1), left}));
        shots(QStringLiteral("detail_after_refund"));
        // The reprint tells the same figures.
        const int before = int(counter.connections().size());
        ASSERT_TRUE(tap(QStringLiteral("action_print")));
        ASSERT_TRUE(counter.waitForClosed(before + 1, 20000)) << "the reprint";
        const QString receiptPath = QStringLiteral("/api/v2/receipts/customer/croissants-1");
        const QStringList receipt = demo->renderedText(receiptPath);
        EXPECT_TRUE(counter.allBytes().contains(demo->renderedDocument(receiptPath))) << "the receipt the back office drew";
        const auto lineWith = [&](const QString& label) {
            for (const QString& l : receipt)
                if (l.contains(label)) return l;
            return QString();
        };
        EXPECT_TRUE(lineWith(QStringLiteral("Hoàn tiền")).contains(QStringLiteral("-35.000"))) << receipt.join('\n').toStdString();
        EXPECT_TRUE(lineWith(QStringLiteral("Thực thu")).contains(QStringLiteral("35.000"))) << receipt.join('\n').toStdString();
        EXPECT_TRUE(lineWith(QStringLiteral("Tiền mặt")).contains(QStringLiteral("70.000"))) << receipt.join('\n').toStdString();

        ASSERT_TRUE(tap(c.small ? QStringLiteral("appBarBack") : QStringLiteral("sheetClose")));
        ASSERT_TRUE(ui->waitFor([&] { return detailClosed(); }, 8000));
        // The other croissant too: the whole order is refunded, and its card says so.
        refundOne();
        if (HasFatalFailure()) return;
        // Every card of the order in the list, not only the first found: a card left over from
        // before the reload would be one more.
        const auto cardsRead = [&] {
            QStringList out;
            std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (item->objectName() == QStringLiteral("orderCard_croissants-1") && item->isVisible())
                    out << refundRoadTexts(item).join('|');
                for (QQuickItem* child : item->childItems()) walk(child);
            };
            walk(ui->window()->contentItem());
            return out;
        };
        ASSERT_TRUE(ui->waitFor(
            [&] {
                const QStringList read = cardsRead();
                return read.size() == 1 && read[0].contains(S::current().posOrderStatusRefunded());
            },
            8000))
            << cardsRead().join(" / ").toStdString();
        restart();
    }
}

// Two card payments of 3000 and 2000 and a line of 4000 refunded by items, on both canvases.
// Typing 35 into the first share is cut to 30 (its payment) as it is typed; 15 into the second
// is cut to the 10 the first leaves; the second caption still names its own 20. The shares then
// make the total and Refund goes once a reason is chosen; both payments read back refunded.
TEST_F(RefundRoads, SharesOverTwoCardsAreCutToTheirCapsWhileTyped) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        addOrder("cards-1",
                 {{{"name", "Cà phê sữa đá"}, {"price", 1000}, {"qty", 1}}, {{"name", "Bánh mì"}, {"price", 4000}, {"qty", 1}}},
                 {{{"method", "credit"}, {"amount", 3000}, {"tip", 0}}, {{"method", "credit"}, {"amount", 2000}, {"tip", 0}}});
        openHistory(c);
        startRefund(QStringLiteral("cards-1"));
        ASSERT_TRUE(tap(QStringLiteral("refundItem_") + uuidOf(QString::fromUtf8("Bánh mì"))));
        ASSERT_TRUE(ui->waitFor([&] { return refund->canGoOn(); }));
        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->page() == QStringLiteral("/refundTransaction"); }))
            << refund->page().toStdString();
        ASSERT_FALSE(refund->fixedList());
        ASSERT_EQ(refund->shares().size(), 2);
        EXPECT_TRUE(refund->showCash()) << "card payments may be paid back in cash instead";
        const QString first = refund->shares()[0].toMap().value("id").toString();
        const QString second = refund->shares()[1].toMap().value("id").toString();
        EXPECT_EQ(shareCents(first), 0);
        EXPECT_EQ(shareCents(second), 0);
        ASSERT_TRUE(ui->settle());

        ASSERT_TRUE(typeInto(shareField(first), QStringLiteral("35")));
        ASSERT_TRUE(ui->waitFor([&] { return shareCents(first) == 3000; })) << shareCents(first);
        EXPECT_EQ(fieldText(shareField(first)), QStringLiteral("30")) << "the field shows the cap at once";
        // A key more at the cap: the field keeps showing the cap, not what was typed.
        ASSERT_TRUE(typeInto(shareField(first), QStringLiteral("0")));
        QTest::qWait(100);
        EXPECT_EQ(shareCents(first), 3000);
        EXPECT_EQ(fieldText(shareField(first)), QStringLiteral("30"));
        ASSERT_TRUE(typeInto(shareField(second), QStringLiteral("15")));
        ASSERT_TRUE(ui->waitFor([&] { return shareCents(second) == 1000; })) << shareCents(second);
        EXPECT_EQ(fieldText(shareField(second)), QStringLiteral("10"));
        EXPECT_EQ(shareCents(first), 3000) << "typing the second leaves the first";
        const QString card =
            PaymentMethodSettingEx::displayName(*TransactionRefundEx::method(detailState().refundTransactions[1]));
        EXPECT_EQ(shareOf(second).value("caption").toString(), S::current().refundMaxAvailable(formatCurrency(2000), card));
        EXPECT_FALSE(shareOf(first).value("inError").toBool());
        EXPECT_FALSE(shareOf(second).value("inError").toBool());
        EXPECT_FALSE(refund->canRefund()) << "no reason yet";
        ASSERT_TRUE(tap(QStringLiteral("refundReason_accidental_charge")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->canRefund(); }));
        shots(QStringLiteral("transaction_cards"));

        ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 8000));
        EXPECT_TRUE(refund->resultSuccess());
        ASSERT_EQ(refund->resultRows().size(), 2);
        const auto bodies = sent("/api/v2/kiosk/orders/refund-items");
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].value("reason", std::string()), "Accidental Charge");
        ASSERT_EQ(bodies[0]["orderTransactions"].size(), 2u) << bodies[0].dump();
        EXPECT_EQ(bodies[0]["orderTransactions"][0].value("id", std::string()), first.toStdString());
        EXPECT_EQ(bodies[0]["orderTransactions"][0].value("amount", 0.0), 3000);
        EXPECT_EQ(bodies[0]["orderTransactions"][1].value("id", std::string()), second.toStdString());
        EXPECT_EQ(bodies[0]["orderTransactions"][1].value("amount", 0.0), 1000);
        shots(QStringLiteral("result_two_cards"));
        ASSERT_TRUE(tap(QStringLiteral("refundResultConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return !refund->isOpen(); }));
        restart();
    }
}

// hist-5 (50 000 đ in cash and 65 000 đ by card) refunded by amount on both canvases: an amount
// above what is left shows the most at once (and the whole refundable amount takes the fixed
// list), then 60 000 typed afresh; the transaction step pays it all back in cash (the shares dimmed) with
// a reason typed under "Other", which only then enables Refund.
TEST_F(RefundRoads, ARefundByAmountIsPaidBackInCashWithAReasonOfItsOwn) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        seed();
        openHistory(c);
        startRefund(QStringLiteral("hist-5"));
        ASSERT_TRUE(tap(QStringLiteral("refundTab_amount")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->refundType() == QStringLiteral("amount"); }));
        EXPECT_FALSE(refund->canGoOn()) << "nothing typed";
        EXPECT_EQ(refund->refundableText(), S::current().refundableTotalAmount(formatCurrency(dong(115'000))));
        QQuickItem* amount = ui->findVisible("refundAmountField");
        ASSERT_NE(amount, nullptr);
        ASSERT_TRUE(typeInto(amount, QStringLiteral("999999")));
        ASSERT_TRUE(ui->waitFor([&] { return detailState().refundAmount == dong(115'000); })) << detailState().refundAmount;
        const QString most = formatInputCurrency(QStringLiteral("115000"));
        EXPECT_EQ(fieldText(amount), most) << "the most that is left, at once";
        ASSERT_TRUE(refund->canGoOn()) << "the maximum itself may go";
        ui->type(QStringLiteral("5"));
        ui->waitForFrame();
        EXPECT_EQ(fieldText(amount), most) << "a key more at the maximum changes nothing";
        EXPECT_EQ(detailState().refundAmount, dong(115'000));
        for (qsizetype i = 0; i < most.size(); ++i) {
            QTest::keyClick(ui->window(), Qt::Key_Backspace);
            ui->waitForFrame();
        }
        EXPECT_TRUE(fieldText(amount).isEmpty()) << fieldText(amount).toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return detailState().refundAmount == 0; }));
        EXPECT_FALSE(refund->canGoOn()) << "an emptied field";
        ASSERT_TRUE(typeInto(amount, QStringLiteral("60000")));
        ASSERT_TRUE(ui->waitFor([&] { return detailState().refundAmount == dong(60'000); })) << detailState().refundAmount;
        ASSERT_TRUE(refund->canGoOn());
        shots(QStringLiteral("amount"));

        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_EQ(refund->page(), QStringLiteral("/refundTransaction"));
        ASSERT_EQ(refund->shares().size(), 2);
        ASSERT_TRUE(refund->showCash());
        EXPECT_EQ(refund->cashText(), formatCurrency(dong(60'000)));
        ASSERT_TRUE(tap(QStringLiteral("refundAllCash")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->cashTicked(); }));
        QQuickItem* list = ui->findVisible("refundShares");
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isEnabled()) << "the shares take no input while cash is ticked";
        EXPECT_LT(list->opacity(), 1.0);

        ASSERT_TRUE(tap(QStringLiteral("refundReason_other")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->otherSelected(); }));
        EXPECT_FALSE(refund->canRefund()) << "Other without a text";
        QQuickItem* other = ui->findVisible("refundOtherReason");
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return other->hasActiveFocus(); })) << "the reason field takes the focus at once";
        ui->type(QStringLiteral("Guest changed mind"));
        ASSERT_TRUE(ui->waitFor([&] { return refund->canRefund(); }));
        EXPECT_EQ(refund->reasonText(), QStringLiteral("Guest changed mind"));
        shots(QStringLiteral("transaction_cash"));

        ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 8000));
        EXPECT_TRUE(refund->resultSuccess());
        const auto bodies = sent("/api/v1/kiosk/orders/refund-items-by-cash");
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].value("reason", std::string()), "Guest changed mind");
        EXPECT_EQ(bodies[0].value("refundType", std::string()), "amount");
        EXPECT_EQ(bodies[0].value("amount", 0.0), dong(60'000));
        EXPECT_TRUE(bodies[0].value("isAcceptCash", false));
        EXPECT_EQ(bodies[0]["refundItem"].value("totalAmount", 0.0), dong(60'000));
        EXPECT_TRUE(sent("/api/v2/kiosk/orders/refund-items").empty());
        ASSERT_EQ(refund->resultRows().size(), 1);
        shots(QStringLiteral("result_cash"));
        ASSERT_TRUE(tap(QStringLiteral("refundResultConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return !refund->isOpen(); }));
        restart();
    }
}

// A cashier who must ask a manager, in a shop with reasons of its own, on both canvases. A
// closed PIN popup opens nothing and asks the back office nothing; an approved one opens the
// steps and its manager goes with the refund. The card declines its share: the result shows
// the part paid back and the part left; Re-try prepares the part left without asking again;
// after closing, the next refund asks again.
TEST_F(RefundRoads, ACashiersRefundGoesWithTheApprovingManagerUntilTheStepsClose) {
    const nlohmann::json reasons{
        {"data", {{{"id", "r-size"}, {"reason", "Wrong size"}}, {{"id", "r-cold"}, {"reason", "Served cold"}}}}};
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->fault({{"method", "GET"}, {"path", "/api/v1/kiosk/management/refund-setting"}, {"status", 200}, {"body", reasons}});
        seed();
        signInCashier();
        ASSERT_EQ(stack->settings->refundSetting().size(), 2u);
        openHistory(c);

        const size_t before = asked("/api/v2/kiosk/refund-items");
        cards->actOn(QStringLiteral("hist-5"), QStringLiteral("refund"));
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
        VerificationCenter::instance().current()->cancel();
        QTest::qWait(300);
        EXPECT_FALSE(refund->isOpen()) << "no approval, no refund";
        EXPECT_EQ(asked("/api/v2/kiosk/refund-items"), before);

        cards->actOn(QStringLiteral("hist-5"), QStringLiteral("refund"));
        ASSERT_TRUE(approve());
        ASSERT_TRUE(ui->waitFor([&] { return refund->page() == QStringLiteral("/refundItem"); }, 8000));
        EXPECT_EQ(detailState().approvedById.value_or(QString()), QStringLiteral("user-manager"));
        ASSERT_TRUE(tap(QStringLiteral("refundAllItems")));
        // Every line but one: a refund by items over both payments.
        ASSERT_TRUE(tap(QStringLiteral("refundItem_") + refund->items()[0].toMap().value("uuid").toString()));
        ASSERT_TRUE(ui->waitFor([&] { return refund->canGoOn() && !refund->allSelected(); }));
        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_EQ(refund->page(), QStringLiteral("/refundTransaction"));
        QStringList texts;
        for (const QVariant& r : refund->reasons()) texts << r.toMap().value("text").toString();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Wrong size"), QStringLiteral("Served cold"), S::current().other()}));
        ASSERT_TRUE(tap(QStringLiteral("refundReason_r-cold")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->reasonText() == QStringLiteral("Served cold"); }));

        // 80 000 đ of the lines: 50 000 đ from the cash, 30 000 đ from the card, which declines.
        QString cash, card;
        for (const TransactionToRefund& t : detailState().refundTransactions)
            (t.paymentMethod == PaymentMethodTypeEnum::cash ? cash : card) = t.id.value_or(QString());
        ASSERT_TRUE(typeInto(shareField(cash), QStringLiteral("50000")));
        ASSERT_TRUE(typeInto(shareField(card), QStringLiteral("30000")));
        ASSERT_TRUE(ui->waitFor([&] { return shareCents(cash) == dong(50'000) && shareCents(card) == dong(30'000); }))
            << shareCents(cash) << " " << shareCents(card);
        ASSERT_TRUE(ui->waitFor([&] { return refund->canRefund(); }));
        shots(QStringLiteral("transaction_shop_reasons"));
        const nlohmann::json decline{{"shopId", "shop-hcm"}, {"orderId", "hist-5"}, {"transactionId", card.toStdString()}};
        ASSERT_EQ(
            demo->call("POST", QStringLiteral("/__control/orders/decline-refund"), QByteArray::fromStdString(decline.dump()))
                .first,
            200);
        ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 8000));
        auto bodies = sent("/api/v2/kiosk/orders/refund-items");
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].value("approvedById", std::string()), "user-manager");
        EXPECT_EQ(bodies[0].value("reason", std::string()), "Served cold");
        EXPECT_FALSE(refund->resultSuccess());
        ASSERT_TRUE(refund->canRetry());
        ASSERT_EQ(refund->resultRows().size(), 2);
        EXPECT_TRUE(refund->resultRows()[0].toMap().value("refunded").toBool());
        EXPECT_FALSE(refund->resultRows()[1].toMap().value("refunded").toBool());
        EXPECT_EQ(refund->resultRows()[1].toMap().value("amountText").toString(),
                  S::current().remainingAmount(formatCurrency(dong(30'000))));
        ASSERT_NE(ui->findVisible("refundRetry"), nullptr);
        shots(QStringLiteral("result_partial"));

        // Re-try: no PIN again; the part left is what can still be refunded.
        ASSERT_TRUE(tap(QStringLiteral("refundRetry")));
        QTest::qWait(200);
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the approval holds while the steps are open";
        ASSERT_TRUE(ui->waitFor([&] { return !refund->resultShown() && !refund->busy(); }, 8000));
        EXPECT_EQ(detailState().maxRefundAmount, dong(115'000 - 50'000));
        EXPECT_EQ(detailState().approvedById.value_or(QString()), QStringLiteral("user-manager"));
        ASSERT_TRUE(refund->isOpen());
        shots(QStringLiteral("after_retry"));

        // Closed: the approval goes with the steps; the next refund asks again.
        refund->close();
        ASSERT_TRUE(ui->waitFor([&] { return !refund->isOpen(); }));
        EXPECT_FALSE(detailState().approvedById.has_value());
        cards->actOn(QStringLiteral("hist-5"), QStringLiteral("refund"));
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; })) << "asked again";
        VerificationCenter::instance().current()->cancel();
        VerificationCenter::instance().setVerifier(nullptr);
        demo->clearFaults();
        restart();
    }
}

// The refund goes through at the back office but its reply is lost. The terminal reads what is
// left to refund before it says anything: the refund was done, so the step shows it done, and
// nothing is sent a second time.
TEST_F(RefundRoads, ARefundWhoseReplyIsLostIsReadBackBeforeItIsReported) {
    seed();
    openHistory(kDesktopCanvas);
    startRefund(QStringLiteral("hist-4"));  // 9300 by card, two Trà đào
    ASSERT_TRUE(tap(QStringLiteral("refundItem_") + refund->items()[0].toMap().value("uuid").toString()));
    ASSERT_TRUE(ui->waitFor([&] { return refund->canGoOn(); }));
    ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
    ASSERT_TRUE(tap(QStringLiteral("refundReason_canceled_order")));
    ASSERT_TRUE(ui->waitFor([&] { return refund->canRefund(); }));
    demo->fault({{"path", "/api/v2/kiosk/orders/refund-items"}, {"drop", true}, {"times", 1}});
    const size_t before = asked("/api/v2/kiosk/order-transactions");
    ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
    ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 10000));
    EXPECT_GT(asked("/api/v2/kiosk/order-transactions"), before) << "what is left was read back";
    EXPECT_FALSE(toastSays(S::current().orderStateUnknown()));
    EXPECT_EQ(sent("/api/v2/kiosk/orders/refund-items").size(), 1u) << "nothing is sent again";
    shot(QStringLiteral("unknown_outcome"), "en_US");
}

// The recall of two card payments from the order's detail on both canvases: the warning, then
// the voided payments' bills at the counter's printer, then the payment screen for the order;
// coming back from it closes the detail with a reload.
TEST_F(RefundRoads, ARecallPrintsTheVoidedPaymentsAndOpensThePayment) {
    BrandScope brand("vantorel");  // the brand whose completed orders may be recalled
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        FakeNetworkPrinter counter;
        stack->useCounter(counter);
        addOrder("recall-1", {{{"name", "Trà đào"}, {"price", 4500}, {"qty", 2}}},
                 {{{"method", "credit"}, {"amount", 5000}, {"tip", 0}, {"type", "finix"}},
                  {{"method", "credit"}, {"amount", 4000}, {"tip", 0}, {"type", "finix"}}});
        openHistory(c);
        PosOrderDetailViewModel* detail = openDetail(QStringLiteral("recall-1"));
        ASSERT_NE(detail, nullptr);
        bool offered = false;
        for (const QVariant& b : detail->buttons()) offered |= b.toMap().value("key").toString() == QStringLiteral("recall");
        ASSERT_TRUE(offered);
        std::vector<QString> payments;
        for (const OrderTransaction& t : detail->bloc()->state().order->orderTransactions)
            payments.push_back(t.id.value_or(QString()));
        ASSERT_EQ(payments.size(), 2u);

        detail->act(QStringLiteral("recall"));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().recallPaymentWarning());
        shots(QStringLiteral("recall_warning"));
        DialogCenter::instance().top()->confirm();
        ASSERT_TRUE(counter.waitForClosed(2, 20000)) << "one bill a voided payment";
        const QByteArray printed = counter.allBytes();
        for (const QString& id : payments) {
            const QByteArray bill = demo->renderedDocument(QStringLiteral("/api/v2/receipts/transaction/") + id);
            EXPECT_TRUE(!bill.isEmpty() && printed.contains(bill)) << id.toStdString() << ": the bill the back office rendered";
        }
        Navigator* nav = root->navigator();
        ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/payment"); }, 8000));
        const auto bodies = sent("/api/v2/kiosk/orders/recall-payment");
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].value("orderId", std::string()), "recall-1");
        EXPECT_TRUE(bodies[0].value("approvedById", nlohmann::json("x")).is_null()) << "the manager skips the PIN";
        const size_t pages = asked("/api/v1/kiosk/pos/orders");
        nav->pop(false);
        ASSERT_TRUE(ui->waitFor([&] { return asked("/api/v1/kiosk/pos/orders") > pages; }, 8000))
            << "whatever the payment answers, the list reloads";
        EXPECT_TRUE(ui->waitFor([&] { return detailClosed(); }, 8000)) << "the detail closes with the reload";
        restart();
    }
}

// A cash order recalled from its detail by a tap on Recall, on both canvases: the one voided
// payment prints twice, the merchant's copy first, each copy captioned once by the terminal; the
// slip the back office drew names the payment by its method (cash, not a card) and says it was
// voided, and carries no copy caption of its own.
TEST_F(RefundRoads, ARecalledCashPaymentPrintsAsAVoidedCashSlipInItsTwoCopies) {
    BrandScope brand("vantorel");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        FakeNetworkPrinter counter;
        stack->useCounter(counter);
        addOrder("recall-cash", {{{"name", "Trà đào"}, {"price", 6500}, {"qty", 2}}},
                 {{{"method", "cash"}, {"amount", 13000}, {"tip", 0}}});
        openHistory(c);
        PosOrderDetailViewModel* detail = openDetail(QStringLiteral("recall-cash"));
        ASSERT_NE(detail, nullptr);
        const QString payment = detail->bloc()->state().order->orderTransactions.at(0).id.value_or(QString());
        ASSERT_TRUE(tap(QStringLiteral("action_recall")));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        DialogCenter::instance().top()->confirm();
        ASSERT_TRUE(counter.waitForClosed(1, 20000)) << "the voided payment's slip";
        const QString path = QStringLiteral("/api/v2/receipts/transaction/") + payment;
        const QStringList slip = demo->renderedText(path);
        const QString joined = slip.join('\n');
        EXPECT_TRUE(joined.contains(QStringLiteral("PAYMENT SLIP - Cash")) || joined.contains(QStringLiteral("PHIẾU THANH TOÁN - Tiền mặt")))
            << joined.toStdString();
        EXPECT_FALSE(joined.contains(QStringLiteral("HÓA ĐƠN THẺ")) || joined.contains(QStringLiteral("CARD BILL"))) << joined.toStdString();
        EXPECT_TRUE(joined.contains(QStringLiteral("PAYMENT VOIDED")) || joined.contains(QStringLiteral("ĐÃ HỦY THANH TOÁN")))
            << joined.toStdString();
        EXPECT_FALSE(joined.contains(QStringLiteral("LIÊN KHÁCH HÀNG")) || joined.contains(QStringLiteral("CUSTOMER COPY")))
            << "the copy is named by the terminal's caption: " << joined.toStdString();
        const QByteArray printed = counter.allBytes();
        const QByteArray bill = demo->renderedDocument(path);
        ASSERT_FALSE(bill.isEmpty());
        const qsizetype first = printed.indexOf(bill);
        ASSERT_GE(first, 0) << "the slip the back office drew";
        const qsizetype second = printed.indexOf(bill, first + bill.size());
        ASSERT_GT(second, first) << "printed twice";
        // Each copy titled in the shop's language, accents and all (a picture of the title where it
        // has marks).
        const QByteArray merchant = test::lineBytes(S::current().printerMerchantCopy(), escpos::presets::centered());
        const QByteArray customer = test::lineBytes(S::current().printerCustomerCopy(), escpos::presets::centered());
        const qsizetype merchantAt = printed.indexOf(merchant, first + bill.size());
        EXPECT_TRUE(merchantAt > first && merchantAt < second) << "the merchant's copy first";
        EXPECT_GT(printed.indexOf(customer, second + bill.size()), second) << "then the customer's";
        EXPECT_EQ(printed.count(merchant), 1);
        EXPECT_EQ(printed.count(customer), 1);
        ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QStringLiteral("/payment"); }, 8000));
        root->navigator()->pop(false);
        restart();
    }
}

// A cashier cancels a confirmed online order from its detail on both canvases: the manager's PIN
// first (a closed popup opens no reason sheet), then the reason; the cancel carries that
// manager and the reason, and a second cancel would ask again.
TEST_F(RefundRoads, ACashiersCancelCarriesItsOwnApproval) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json body{{"utcOffsetMinutes", 420}, {"everyStatus", true}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/orders/history"), QByteArray::fromStdString(body.dump())).first,
                  200);
        signInCashier();
        openHistory(c);
        PosOrderDetailViewModel* detail = openDetail(QStringLiteral("state-confirm"));
        ASSERT_NE(detail, nullptr);
        detail->act(QStringLiteral("cancel"));
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
        VerificationCenter::instance().current()->cancel();
        QTest::qWait(300);
        EXPECT_EQ(openPopup("cancelReasonSheet"), nullptr) << "no approval, no reason sheet";
        detail->act(QStringLiteral("cancel"));
        ASSERT_TRUE(approve());
        ASSERT_TRUE(ui->waitFor([&] { return openPopup("cancelReasonSheet") != nullptr; }));
        ASSERT_TRUE(QMetaObject::invokeMethod(openPopup("cancelReasonSheet"), "submitted",
                                              Q_ARG(QString, QStringLiteral("out of stock"))));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().cancelOrderSuccess()); }, 8000));
        const auto bodies = sent("/api/v1/kiosk/order/cancel");
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].value("approvedById", std::string()), "user-manager");
        EXPECT_EQ(bodies[0].value("reason", std::string()), "out of stock");
        ASSERT_TRUE(ui->waitFor([&] { return detailClosed(); }));
        EXPECT_EQ(openPopup("cancelReasonSheet"), nullptr);
        restart();
    }
}

// The items a repeater made hang in the item tree only.
QQuickItem* descendantOf(QQuickItem* from, const QString& name) {
    if (!from) return nullptr;
    for (QQuickItem* c : from->childItems()) {
        if (c->objectName() == name) return c;
        if (QQuickItem* found = descendantOf(c, name)) return found;
    }
    return nullptr;
}

// A breakfast combo made from stock (its coffee tracked, its ice not) beside a tea, paid by one
// card, on both canvases. Choosing the combo and returning its stock draws one quantity row, for
// the tracked coffee only, from 0 up to the 2 one combo holds ("+" stops there, "-" goes back);
// the refund by items sends the combo with its coffee at the quantity chosen.
TEST_F(RefundRoads, ATrackedBundleReturnsItsLinkedStockByTheQuantityChosen) {
    const nlohmann::json combo{
        {"name", "Combo sáng"},
        {"price", 6000},
        {"qty", 1},
        {"tracked", true},
        {"type", "bundle"},
        {"linked",
         {{{"id", "g-drink"},
           {"name", "Đồ uống"},
           {"linkedProducts",
            {{{"id", "lp-coffee"},
              {"productId", "p-coffee"},
              {"productName", "Cà phê"},
              {"qty", 2},
              {"isInventoryTracking", true}},
             {{"id", "lp-ice"}, {"productId", "p-ice"}, {"productName", "Đá"}, {"qty", 1}, {"isInventoryTracking", false}}}}}}}};
    const QString comboName = QString::fromUtf8("Combo sáng");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        addOrder("combo-1", {combo, {{"name", "Trà đào"}, {"price", 4500}, {"qty", 1}}},
                 {{{"method", "credit"}, {"amount", 10500}, {"tip", 0}}});
        openHistory(c);
        startRefund(QStringLiteral("combo-1"));
        const QString bundle = uuidOf(comboName);
        ASSERT_FALSE(bundle.isEmpty());
        auto linked = [&] { return itemOf(bundle).value("linked").toList(); };
        auto coffeeQty = [&]() -> qint64 {
            for (const ItemToRefund& i : detailState().refundItems)
                if (i.uuid == bundle) return i.linkedProductGroups.at(0).linkedProducts.at(0).qtyRefundIngredient;
            return -1;
        };
        EXPECT_TRUE(linked().isEmpty()) << "not chosen";
        ASSERT_TRUE(tap(QStringLiteral("refundItem_") + bundle));
        ASSERT_TRUE(ui->waitFor([&] { return itemOf(bundle).value("selected").toBool(); }));
        EXPECT_TRUE(itemOf(bundle).value("showStock").toBool());
        EXPECT_TRUE(linked().isEmpty()) << "its stock is not returned yet";
        EXPECT_EQ(ui->findVisible(QStringLiteral("linkedStock_") + bundle), nullptr);
        refund->setStock(bundle, true);
        ASSERT_TRUE(ui->waitFor([&] { return linked().size() == 1; })) << "the tracked coffee only";
        const QVariantMap coffee = linked()[0].toMap();
        EXPECT_EQ(coffee.value("name").toString(), QString::fromUtf8("Cà phê"));
        EXPECT_EQ(coffee.value("value").toInt(), 0);
        EXPECT_EQ(coffee.value("most").toInt(), 2);

        QQuickItem* rows = ui->findVisible(QStringLiteral("linkedStock_") + bundle);
        ASSERT_NE(rows, nullptr);
        QQuickItem* row = descendantOf(rows, QStringLiteral("linkedQty_0_0"));
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->height(), 48) << "a finger's size";
        // Each change makes the rows again: the button is looked up afresh for every press.
        auto press = [&](const char* which) {
            QQuickItem* now = ui->findVisible(QStringLiteral("linkedStock_") + bundle);
            QQuickItem* button = descendantOf(descendantOf(now, QStringLiteral("linkedQty_0_0")), QString::fromLatin1(which));
            if (!button) return false;
            tapsApart();
            ui->clickAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
            return true;
        };
        for (qint64 expected : {1, 2, 2}) {
            ASSERT_TRUE(press("linkedPlus"));
            ASSERT_TRUE(ui->waitFor([&] { return coffeeQty() == expected; })) << coffeeQty();
            ASSERT_TRUE(ui->settle());
        }
        EXPECT_EQ(linked()[0].toMap().value("value").toInt(), 2) << "never more than a combo holds";
        ASSERT_TRUE(press("linkedMinus"));
        ASSERT_TRUE(ui->waitFor([&] { return coffeeQty() == 1; }));
        refund->setLinkedQty(bundle, 0, 1, 1);  // the untracked ice takes nothing
        refund->setLinkedQty(bundle, 0, 0, -3);
        QTest::qWait(100);
        EXPECT_EQ(coffeeQty(), 1) << "a negative quantity is ignored";
        shots(QStringLiteral("items_bundle"));

        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_EQ(refund->page(), QStringLiteral("/refundTransaction"));
        ASSERT_TRUE(tap(QStringLiteral("refundReason_returned_goods")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->canRefund(); }));
        ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->resultShown(); }, 8000));
        const auto bodies = sent("/api/v2/kiosk/orders/refund-items");
        ASSERT_EQ(bodies.size(), 1u);
        const nlohmann::json& lines = bodies[0]["refundItem"]["orderItems"];
        ASSERT_EQ(lines.size(), 1u) << bodies[0].dump();
        EXPECT_TRUE(lines[0].value("isRefundIngredient", false));
        ASSERT_EQ(lines[0]["linkedProductGroups"].size(), 1u) << lines[0].dump();
        const nlohmann::json& products = lines[0]["linkedProductGroups"][0]["linkedProducts"];
        ASSERT_EQ(products.size(), 1u) << "the coffee that goes back, not the ice";
        EXPECT_EQ(products[0].value("id", std::string()), "lp-coffee");
        EXPECT_EQ(products[0].value("qtyRefundIngredient", 0), 1);
        ASSERT_TRUE(tap(QStringLiteral("refundResultConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return !refund->isOpen(); }));
        restart();
    }
}

// "Other": the reason of one's own starts one line high and grows with the text to at most six
// lines, then scrolls within to follow the cursor; "done" (Return) ends it without a line break,
// and a pasted line break becomes a space. At most 200 characters are kept.
TEST_F(RefundRoads, TheOtherReasonGrowsToSixLinesAndTakesNoLineBreak) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        seed();
        openHistory(c);
        startRefund(QStringLiteral("hist-5"));
        ASSERT_TRUE(tap(QStringLiteral("refundTab_amount")));
        ASSERT_TRUE(typeInto(ui->findVisible("refundAmountField"), QStringLiteral("60")));
        ASSERT_TRUE(ui->waitFor([&] { return refund->canGoOn(); }));
        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("refundReason_other")));
        QQuickItem* other = ui->findVisible("refundOtherReason");
        QQuickItem* box = ui->findVisible("refundOtherBox");
        ASSERT_NE(other, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return other->hasActiveFocus(); }));
        ASSERT_TRUE(ui->waitForFrame());
        const double line = box->property("lineHeight").toDouble();
        ASSERT_GT(line, 10);
        const double oneLine = box->height();
        EXPECT_LE(oneLine, line + 24 + 2) << "one line at first";

        ui->type(QStringLiteral("Guest"));
        QTest::keyClick(ui->window(), Qt::Key_Return);
        ASSERT_TRUE(ui->waitFor([&] { return !other->hasActiveFocus(); })) << "done ends the reason";
        EXPECT_EQ(refund->reasonText(), QStringLiteral("Guest"));
        EXPECT_EQ(other->property("text").toString(), QStringLiteral("Guest"));
        other->setProperty("text", QStringLiteral("Guest\nchanged mind"));
        ASSERT_TRUE(ui->waitFor([&] { return refund->reasonText() == QStringLiteral("Guest changed mind"); }))
            << refund->reasonText().toStdString();
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_DOUBLE_EQ(box->height(), oneLine);

        // Long words wrap anywhere: 200 of them fill more than six lines on a phone.
        other->setProperty("text", QString(260, QLatin1Char('W')));
        ASSERT_TRUE(ui->waitFor([&] { return refund->reasonText().size() == 200; })) << refund->reasonText().size();
        ASSERT_TRUE(ui->waitForFrame());
        const double needed = other->property("contentHeight").toDouble();
        EXPECT_GT(box->height(), oneLine) << "the field grows with its text";
        EXPECT_LE(box->height(), 6 * line + 24 + 0.5) << "six lines at most";
        EXPECT_DOUBLE_EQ(box->height(), std::min(needed, 6 * line) + 24);
        if (needed > 6 * line) {
            other->forceActiveFocus();
            other->setProperty("cursorPosition", 200);
            ASSERT_TRUE(ui->waitForFrame());
            QQuickItem* flick = other->parentItem() ? other->parentItem()->parentItem() : nullptr;
            ASSERT_NE(flick, nullptr);
            EXPECT_GT(flick->property("contentY").toDouble(), 0) << "it scrolls to the cursor";
        }
        EXPECT_EQ(refund->reasonText(), QString(200, QLatin1Char('W'))) << "the reason kept is the text shown";
        shots(QStringLiteral("transaction_other_long"));
        refund->close();
        restart();
    }
}

// A recall whose answer voids no payment prints nothing, yet the payment screen opens for the
// order as after any recall, and the list reloads when it closes.
TEST_F(RefundRoads, ARecallThatVoidsNothingPrintsNothingAndStillOpensThePayment) {
    BrandScope brand("vantorel");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        FakeNetworkPrinter counter;
        stack->useCounter(counter);
        addOrder("recall-0", {{{"name", "Trà đào"}, {"price", 4500}, {"qty", 1}}},
                 {{{"method", "cash"}, {"amount", 4500}, {"tip", 0}}});
        recallVoidsNothing();
        openHistory(c);
        ASSERT_NO_FATAL_FAILURE(recallFromDetail(QStringLiteral("recall-0")));
        Navigator* nav = root->navigator();
        EXPECT_EQ(sent("/api/v2/kiosk/orders/recall-payment").size(), 1u);
        QTest::qWait(500);
        EXPECT_EQ(counter.closedConnections(), 0) << "nothing voided, nothing printed";
        EXPECT_TRUE(counter.allBytes().isEmpty());
        const size_t pages = asked("/api/v1/kiosk/pos/orders");
        nav->pop(false);
        ASSERT_TRUE(ui->waitFor([&] { return asked("/api/v1/kiosk/pos/orders") > pages; }, 8000));
        EXPECT_TRUE(ui->waitFor([&] { return detailClosed(); }, 8000));
        restart();
    }
}

// Right after a recall the history is read again; what the list then draws is every day's group
// whole: the cards in view are the rows one after another under their headings, none left out
// until the list is scrolled, on both canvases.
TEST_F(RefundRoads, RightAfterARecallTheHistoryDrawsEveryRowOfItsDays) {
    BrandScope brand("vantorel");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        seed();
        for (const char* id : {"recall-a", "recall-b", "recall-c", "recall-d"})
            addOrder(id, {{{"name", "Trà đào"}, {"price", 4500}, {"qty", 1}}}, {{{"method", "cash"}, {"amount", 4500}, {"tip", 0}}});
        recallVoidsNothing();
        openHistory(c);
        ASSERT_TRUE(ui->settle());
        ASSERT_GT(vm()->orders()->count(), 4);
        EXPECT_EQ(drawnRowsFault(), "") << "as opened";
        // The cashier scrolls down the list, then back up, before the recall.
        QQuickItem* list = ui->findVisible("posOrderList");
        const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        const auto wheel = [&](int step, int times) {
            for (int i = 0; i < times; ++i) {
                QWheelEvent turn(middle, ui->window()->mapToGlobal(middle), QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                                 Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(ui->window(), &turn);
                ASSERT_TRUE(ui->waitForFrame());
            }
            ASSERT_TRUE(ui->waitFor([&] { return !list->property("moving").toBool(); }));
        };
        const double top = list->property("contentY").toDouble();
        wheel(-120, 6);
        EXPECT_GT(list->property("contentY").toDouble(), top) << "the wheel scrolls the list";
        EXPECT_EQ(drawnRowsFault(), "") << "scrolled down";
        wheel(120, 12);
        EXPECT_EQ(drawnRowsFault(), "") << "scrolled back";
        ASSERT_NO_FATAL_FAILURE(recallFromDetail(QStringLiteral("recall-c")));
        Navigator* nav = root->navigator();
        const size_t pages = asked("/api/v1/kiosk/pos/orders");
        nav->pop(false);
        ASSERT_TRUE(ui->waitFor([&] { return asked("/api/v1/kiosk/pos/orders") > pages; }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return detailClosed() && vm()->cubit()->state().status == PosOrderStatus::success; }, 8000));
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(drawnRowsFault(), "") << "right after the recall";
        ui->screenshot(QStringLiteral("pos_order_after_recall_%1_en").arg(c.name));
        restart();
    }
}

}  // namespace
