// Every job of the trigger table against the demo back office and fake network printers: what
// each printer received, and the notices of a printer that is offline or a document the back
// office did not give.
#include "presentation/common/printer/printer_device_bloc.h"

#include "common/core/project.h"
#include "common/queue/queue_manager.h"
#include "data/remote/app_api.h"
#include "data/remote/order_api_support.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/receipt_repository.h"
#include "fakes/fake_network_printer.h"
#include "presentation/support/demo_session.h"
#include "printer_store.h"
#include "support/async_test.h"
#include "support/printed_lines.h"
#include "support/printer_transcript.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <cmath>

namespace pos {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test::FakeNetworkPrinter;

POSPrinterDevice station(const QString& name, std::vector<BillType> bills, const FakeNetworkPrinter& printer) {
    return test::stationAt(printer, name, std::move(bills));
}

POSPrinterDevice kitchenFor(const QString& name, const char* category, const FakeNetworkPrinter& printer) {
    POSPrinterDevice d = station(name, {BillType::food_service_counter_receipt}, printer);
    d.setting.applyAllCategories = false;
    d.setting.categoryIds = {QString::fromLatin1(category)};
    d.setting.allowPrintOrderStation = false;
    return d;
}

POSPrinterDevice labelStation(const FakeNetworkPrinter& printer) {
    POSPrinterDevice d = station(QStringLiteral("Labels"), {}, printer);
    d.mode = DevicePrinterMode::label;
    d.setting.paperWidth = 40;
    d.setting.paperHeight = 30;
    return d;
}

QStringList printedTexts(const QByteArray& bytes) {
    QStringList out;
    for (const auto& p : test::decodeEscpos(bytes).printed) out << p.text;
    return out;
}

struct JobCallback {
    std::vector<std::optional<QString>> answers;
    PrinterCallback fn() {
        return [this](std::optional<QString> a) { answers.push_back(std::move(a)); };
    }
};

class PrintJobsTest : public test::DemoApiTest {
protected:
    void SetUp() override {
        test::DemoApiTest::SetUp();
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
        auto receipts =
            std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(client), [this] { return store->printers; });
        auto options = test::quickPrinterOptions();
        options.userName = [] { return QStringLiteral("An"); };
        bloc = std::make_shared<PrinterDeviceBloc>(store, app, receipts, queue, options);
        sub = bloc->listenFailures([this](const PrintFailure& f) { failures.push_back(f); });
    }
    void TearDown() override {
        queue.disposeAll();
        test::waitUntil([&] { return queue.queueIds().empty(); }, 15000);
    }
    void load(std::vector<POSPrinterDevice> list) {
        store->printers = std::move(list);
        JobCallback done;
        bloc->add(GetAllPrinterDeviceEvent{done.fn()});
        ASSERT_TRUE(test::waitUntil([&] { return !done.answers.empty(); }));
    }
    // Waits for the queue to run dry (jobs are queued after their fetches).
    bool settle(int ms = 600) {
        test::spin(ms);
        return test::waitUntil([&] { return queue.queueIds().empty() && bloc->runningHandlers() == 0; }, 20000);
    }
    QString placeOrder() {
        net::HttpRequest r;
        r.method = "POST";
        r.path = "/api/v1/kiosk/orders/place-order";
        r.body = json::parse(R"({"orderItems":[
            {"productId":"p-pho","productName":"Phở","categoryId":"food","qty":2,"price":6500},
            {"productId":"p-tea","productName":"Trà đá","categoryId":"drink","qty":1,"price":1000}]})");
        return QString::fromStdString(test::run(client->sendForObject(r))["data"]["orderId"].get<std::string>());
    }
    // The order's print data as the back office would give it, for the next `times` requests.
    void scriptOrderPrint(const QString& id, const OrderPrint& order, int times = -1) {
        demo.fault({{"method", "GET"},
                    {"path", "/api/v1/kiosk/order/print/" + id.toStdString()},
                    {"status", 200},
                    {"body", {{"data", json::parse(order.toJson().dump())}, {"isSuccess", true}}},
                    {"times", times}});
    }

    std::shared_ptr<test::PrinterStore> store = std::make_shared<test::PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> bloc;
    std::vector<PrintFailure> failures;
    Subscription sub;
};

TEST_F(PrintJobsTest, PlacingAnOrderSplitsTheKitchenTicketsByStation) {
    FakeNetworkPrinter counter, kitchen, bar;
    load({station(QStringLiteral("Counter"), {BillType::customer_receipt}, counter),
          kitchenFor(QStringLiteral("Food"), "food", kitchen), kitchenFor(QStringLiteral("Drinks"), "drink", bar)});
    const QString id = placeOrder();
    bloc->add(PrintKitchenReceiptEvent{id, PrintActionTypeEnum::place_order});
    ASSERT_TRUE(kitchen.waitForClosed(1, 20000));
    ASSERT_TRUE(bar.waitForClosed(1, 20000));
    ASSERT_TRUE(settle());
    const QStringList food = printedTexts(kitchen.allBytes());
    const QStringList drinks = printedTexts(bar.allBytes());
    EXPECT_TRUE(food.contains(QStringLiteral(">> Food <<")));
    // Each dish with its marks, the picture of its line.
    const auto dish = [](const QByteArray& bytes, const char* line) {
        return test::printsLineStarting(bytes, QString::fromUtf8(line), escpos::presets::large(), escpos::PaperSize::mm80, true);
    };
    EXPECT_TRUE(dish(kitchen.allBytes(), "2  Phở"));
    EXPECT_FALSE(dish(kitchen.allBytes(), "1  Trà đá"));
    EXPECT_TRUE(food.contains(QStringLiteral("Server: An")));
    EXPECT_TRUE(dish(bar.allBytes(), "1  Trà đá"));
    EXPECT_FALSE(dish(bar.allBytes(), "2  Phở"));
    EXPECT_EQ(test::decodeEscpos(kitchen.allBytes()).cuts, 1);
    EXPECT_TRUE(counter.connections().empty()) << "no customer receipt when placing";
    EXPECT_TRUE(failures.empty());
}

TEST_F(PrintJobsTest, TheCustomerReceiptIsTheBackOfficesBytesAndTheDrawerOpensOnlyForCash) {
    struct Case {
        const char* name;
        PrintActionTypeEnum trigger;
        std::optional<PaymentMethodTypeEnum> method;
        int receipts;
        int pulses;
        bool held = false;  // the customer chooses the receipt afterwards
    };
    const std::vector<Case> cases = {
        {"cash payment", PrintActionTypeEnum::pay, PaymentMethodTypeEnum::cash, 2, 1},
        {"card payment", PrintActionTypeEnum::pay, PaymentMethodTypeEnum::credit, 2, 0},
        {"reprint", PrintActionTypeEnum::other, PaymentMethodTypeEnum::cash, 2, 0},
        {"cash payment, receipt by the customer's choice", PrintActionTypeEnum::pay, PaymentMethodTypeEnum::cash, 0, 1, true},
    };
    for (const Case& c : cases) {
        FakeNetworkPrinter counter;
        auto st = station(QStringLiteral("Counter"), {BillType::customer_receipt}, counter);
        st.setting.numberConsecutive.customerReceipt = 2;
        load({st});
        const QString id = placeOrder();
        OrderPrint paid;
        paid.id = id;
        OrderTransaction t;
        t.id = QStringLiteral("txn-1");
        t.paymentMethod = c.method;
        t.status = OrderTransactionStatus::succeeded;
        paid.orderTransactions = {t};
        scriptOrderPrint(id, paid);
        JobCallback done;
        StartPrintCustomerReceiptEvent e;
        e.orderId = id;
        e.actionType = c.trigger;
        e.reprint = true;
        e.withoutReceipt = c.held;
        e.callback = done.fn();
        bloc->add(e);
        ASSERT_TRUE(counter.waitForClosed(1, 20000)) << c.name;
        ASSERT_TRUE(settle()) << c.name;
        EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{std::nullopt})) << c.name;
        const QByteArray bytes = counter.allBytes();
        const QByteArray receipt = demo.renderedDocument(QStringLiteral("/api/v2/receipts/customer/") + id);
        if (c.held) {
            EXPECT_TRUE(receipt.isEmpty()) << c.name << ": no receipt asked for before the choice";
        } else {
            ASSERT_FALSE(receipt.isEmpty()) << c.name;
            EXPECT_EQ(bytes.count(receipt), c.receipts) << c.name << ": the receipt the back office rendered";
        }
        const test::EscposTranscript tr = test::decodeEscpos(bytes);
        EXPECT_EQ(tr.cuts, c.receipts) << c.name;
        EXPECT_EQ(tr.drawerPulses, c.pulses) << c.name;
        if (c.pulses) {
            EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("1b70303330"))) << "the drawer after the receipts";
        }
        demo.clearFaults();
    }
}

TEST_F(PrintJobsTest, AReceiptTheBackOfficeCannotGiveIsReportedWithAReprint) {
    FakeNetworkPrinter counter;
    load({station(QStringLiteral("Counter"), {BillType::customer_receipt}, counter)});
    const QString id = placeOrder();
    faultOnce("GET", ("/api/v2/receipts/customer/" + id.toStdString()).c_str(), {{"status", 500}});
    JobCallback done;
    StartPrintCustomerReceiptEvent e;
    e.orderId = id;
    e.reprint = true;
    e.callback = done.fn();
    bloc->add(e);
    ASSERT_TRUE(test::waitUntil([&] { return !failures.empty(); }, 15000));
    EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(failures[0].message, QStringLiteral("The print could not be loaded — not printed"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(counter.connections().empty());
    failures[0].reprint({});
    ASSERT_TRUE(counter.waitForClosed(1, 20000));
    const QByteArray receipt = demo.renderedDocument(QStringLiteral("/api/v2/receipts/customer/") + id);
    ASSERT_FALSE(receipt.isEmpty());
    EXPECT_EQ(counter.allBytes().count(receipt), 1);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(PrintJobsTest, AnOfflineKitchenPrinterIsReported) {
    FakeNetworkPrinter kitchen;
    kitchen.refuse();
    load({kitchenFor(QStringLiteral("Food"), "food", kitchen)});
    const QString id = placeOrder();
    bloc->add(PrintKitchenReceiptEvent{id, PrintActionTypeEnum::place_order});
    ASSERT_TRUE(test::waitUntil([&] { return !failures.empty(); }, 15000));
    EXPECT_EQ(failures[0].message, QStringLiteral("Food: offline — not printed"));
    EXPECT_EQ(failures[0].document, QStringLiteral("Kitchen ticket")) << "the document is named";
    EXPECT_TRUE(failures[0].order.startsWith(QStringLiteral("Order #: "))) << failures[0].order.toStdString();
    EXPECT_TRUE(kitchen.connections().empty());
    // Nothing is sent again on its own; a reprint the cashier asks for while the printer is still
    // off answers "not printed" to the one who asked, and raises no second failure.
    ASSERT_TRUE(settle());
    std::vector<bool> outcomes;
    failures[0].reprint([&](bool printed) { outcomes.push_back(printed); });
    ASSERT_TRUE(test::waitUntil([&] { return !outcomes.empty(); }, 15000));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(failures.size(), 1u);
    kitchen.record();
    failures[0].reprint([&](bool printed) { outcomes.push_back(printed); });
    ASSERT_TRUE(kitchen.waitForClosed(1, 20000));
    ASSERT_TRUE(test::waitUntil([&] { return outcomes.size() == 2; }, 15000));
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(test::printsLineStarting(kitchen.allBytes(), QStringLiteral("2  Phở"), escpos::presets::large(),
                                         escpos::PaperSize::mm80, true))
        << "the kitchen ticket came out once";
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(PrintJobsTest, AVoidTicketListsWhatWasTakenOffAtWholeCents) {
    FakeNetworkPrinter kitchen, labels;
    auto st = kitchenFor(QStringLiteral("Food"), "food", kitchen);
    st.setting.showPrice = true;
    load({st, labelStation(labels)});
    OrderPrint printed;
    printed.id = QStringLiteral("ord-v");
    printed.incrementId = 7;
    OrderItemPrint pho;
    pho.id = QStringLiteral("l1");
    pho.productName = QStringLiteral("Pho");
    pho.categoryId = QStringLiteral("food");
    pho.qty = 3;
    pho.price = 3333;
    pho.total = 10000;
    OrderItemPrint rice = pho;
    rice.id = QStringLiteral("l2");
    rice.productName = QStringLiteral("Com");
    rice.qty = 1;
    rice.total = 4000;
    rice.price = 4000;
    OrderItemPrint soup = rice;
    soup.id = QStringLiteral("l3");
    soup.productName = QStringLiteral("Canh");
    printed.orderItems = {pho, rice, soup};
    scriptOrderPrint(QStringLiteral("ord-v"), printed);
    OrderItem phoNow;
    phoNow.id = QStringLiteral("l1");
    phoNow.qty = 2;  // one of three portions taken off
    OrderItem riceNow;
    riceNow.id = QStringLiteral("l2");
    riceNow.qty = 3;  // increased: nothing voided
    JobCallback done;
    bloc->add(StartPrintVoidOrderEvent{QStringLiteral("ord-v"), {phoNow, riceNow}, done.fn()});
    ASSERT_TRUE(kitchen.waitForClosed(1, 20000));
    ASSERT_TRUE(labels.waitForClosed(1, 20000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{std::nullopt}));
    const QStringList texts = printedTexts(kitchen.allBytes());
    EXPECT_TRUE(texts.contains(QStringLiteral("FIRE!!!")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1  Pho $33.33")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1  Canh $40.00")));
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Com")));
    // The label station prints the voided units whatever its print-at-pay choice.
    const QStringList tsc = test::decodeTsc(labels.allBytes());
    EXPECT_EQ(tsc.count(QStringLiteral("PRINT 1 ")), 2);
    EXPECT_EQ(tsc.count(QStringLiteral("CUT ")), 1);
    EXPECT_TRUE(tsc.contains(QStringLiteral("TEXT 8,216,\"2\",0,1,1,\"$33.33\" ")));

    // An edit that only added portions prints nothing and answers nothing.
    JobCallback increased;
    auto unchanged = [](const char* id, qint64 qty) {
        OrderItem i;
        i.id = QString::fromLatin1(id);
        i.qty = qty;
        return i;
    };
    bloc->add(StartPrintVoidOrderEvent{
        QStringLiteral("ord-v"), {unchanged("l1", 3), unchanged("l2", 3), unchanged("l3", 1)}, increased.fn()});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(increased.answers.empty());
    EXPECT_EQ(kitchen.connections().size(), 1u);
    EXPECT_EQ(labels.connections().size(), 1u);
}

TEST_F(PrintJobsTest, ServedItemsAndShiftReportsPrintOnTheirStations) {
    FakeNetworkPrinter pass, office;
    auto shift = station(QStringLiteral("Office"), {BillType::shift_receipt}, office);
    load({station(QStringLiteral("Pass"), {BillType::after_serving_the_dish_receipt}, pass), shift});
    ServedOrderPrint served;
    served.incrementId = 31;
    served.tableName = QStringLiteral("T3");
    OrderItemPrint item;
    item.productName = QStringLiteral("Bún chả");
    item.qty = 2;
    OrderItemPrint billable = item;
    billable.productName = QStringLiteral("Karaoke");
    billable.productType = ProductType::billable;
    served.orderItems = {item, billable};
    bloc->add(StartPrintServedItemListEvent{{served}});
    faultOnce("GET", "/api/v1/receipts/staff-bank", {{"status", 500}});
    JobCallback done;
    bloc->add(
        StartPrintShiftEvent{done.fn(), {ShiftReceiptModeType::total, ShiftReceiptModeType::staffBank}, QStringLiteral("sh-1")});
    ASSERT_TRUE(pass.waitForClosed(1, 20000));
    ASSERT_TRUE(office.waitForClosed(1, 20000));
    ASSERT_TRUE(settle());
    const QStringList texts = printedTexts(pass.allBytes());
    EXPECT_TRUE(pass.allBytes().contains(
        test::lineBytes(QStringLiteral("2  Bún chả"), escpos::presets::large(), escpos::PaperSize::mm80, false)));
    EXPECT_TRUE(texts.contains(QStringLiteral("Table: T3")));
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Karaoke")));
    EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{std::nullopt}));
    const QByteArray totals = demo.renderedDocument(QStringLiteral("/api/v2/receipts/shift-total"));
    ASSERT_FALSE(totals.isEmpty());
    EXPECT_EQ(office.allBytes().count(totals), 1);
    ASSERT_EQ(failures.size(), 1u) << "the missing staff-bank report is reported";
    failures[0].reprint({});
    ASSERT_TRUE(office.waitForClosed(2, 20000));
    const QByteArray staffBank = demo.renderedDocument(QStringLiteral("/api/v1/receipts/staff-bank"));
    ASSERT_FALSE(staffBank.isEmpty());
    EXPECT_EQ(office.connections()[0].bytes.count(staffBank), 0) << "the refused staff bank was not printed";
    EXPECT_EQ(office.connections()[1].bytes.count(staffBank), 1);
}

TEST_F(PrintJobsTest, LabelsFollowTheTriggerTableAndCardBillsPrintTwoCaptionedCopies) {
    FakeNetworkPrinter labels, counter;
    auto label = labelStation(labels);
    label.setting.printWhenPay = true;
    load({label, station(QStringLiteral("Counter"), {BillType::customer_receipt}, counter)});
    OrderPrint order;
    order.incrementId = 5;
    OrderItemPrint tea;
    tea.productName = QStringLiteral("Tea");
    tea.qty = 2;
    tea.total = 2000;
    order.orderItems = {tea};
    bloc->add(StartPrintLabelEvent{order, PrintActionTypeEnum::place_order, false});  // not due: prints at pay
    bloc->add(StartPrintLabelEvent{order, PrintActionTypeEnum::pay, false});
    bloc->add(StartPrintCreditBillEvent{QStringLiteral("txn-7"), {}});
    bloc->add(StartPrintCreditBillDeclineEvent{QStringLiteral("txn-8"), {}});
    ASSERT_TRUE(labels.waitForClosed(1, 20000));
    ASSERT_TRUE(counter.waitForClosed(2, 20000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(labels.connections().size(), 1u);
    const QStringList tsc = test::decodeTsc(labels.allBytes());
    EXPECT_EQ(tsc.filter(QStringLiteral("\"5#2/2")).size(), 1);
    EXPECT_EQ(tsc.filter(QStringLiteral("#1/2")).size(), 1);
    // The two bills are fetched at once, so either may reach the printer first.
    const auto connections = counter.connections();
    ASSERT_EQ(connections.size(), 2u);
    const QByteArray creditBill = demo.renderedDocument(QStringLiteral("/api/v2/receipts/transaction/txn-7"));
    const QByteArray declineBill = demo.renderedDocument(QStringLiteral("/api/v2/receipts/transaction/decline/txn-8"));
    ASSERT_FALSE(creditBill.isEmpty());
    ASSERT_FALSE(declineBill.isEmpty());
    const bool creditFirst = connections[0].bytes.contains(creditBill);
    const QByteArray& credit = connections[creditFirst ? 0 : 1].bytes;
    const QByteArray& decline = connections[creditFirst ? 1 : 0].bytes;
    const QStringList bill = printedTexts(credit);
    EXPECT_EQ(credit.count(creditBill), 2);
    EXPECT_EQ(bill.filter(QStringLiteral("MERCHANT COPY")).size(), 1);
    EXPECT_EQ(bill.filter(QStringLiteral("CUSTOMER COPY")).size(), 1);
    EXPECT_EQ(decline.count(declineBill), 1);
    EXPECT_EQ(decline.count(creditBill), 0);
    EXPECT_EQ(printedTexts(decline).filter(QStringLiteral("CUSTOMER COPY")).size(), 0);
}

TEST_F(PrintJobsTest, ReceiptsByEmailReportAFailedSend) {
    const QString id = placeOrder();
    JobCallback sent, failed;
    bloc->add(SendPrintCustomerTypeEvent{id, QStringLiteral("email"), QStringLiteral("a@b.c"), std::nullopt, sent.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !sent.answers.empty(); }, 10000));
    EXPECT_EQ(sent.answers[0], std::nullopt);
    EXPECT_NE(last()["target"].get<std::string>().find("displayType=email"), std::string::npos);
    faultOnce("GET", ("/api/v2/receipts/customer/" + id.toStdString()).c_str(), {{"status", 500}});
    bloc->add(SendPrintCustomerTypeEvent{id, QStringLiteral("sms"), std::nullopt, QStringLiteral("5551234567"), failed.fn()});
    ASSERT_TRUE(test::waitUntil([&] { return !failed.answers.empty(); }, 10000));
    ASSERT_TRUE(failed.answers[0].has_value());
    EXPECT_FALSE(failed.answers[0]->isEmpty());
}

}  // namespace
}  // namespace pos

namespace pos {
namespace {

// A money amount as the Quận 1 shop prints it: whole dong grouped by dots, the sign's letter.
QString printedDong(double cents) {
    QString digits = QString::number(qint64(std::llround(cents / 100.0)));
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char('.'));
    return digits + QString::fromUtf8(" đ");
}

// The printed row whose left part starts with `left`, or an empty text.
QString rowStarting(const QStringList& rows, const QString& left) {
    for (const auto& r : rows)
        if (r.startsWith(left)) return r;
    return {};
}

TEST_F(PrintJobsTest, TheReceiptOfASizedDiscountedDineInOrderMatchesTheOrderLineByLine) {
    FakeNetworkPrinter counter;
    load({station(QStringLiteral("Counter"), {BillType::customer_receipt}, counter)});
    // Two black coffees in size M with less sugar and black pearls, a croissant, 10 % off, at T1.
    net::HttpRequest place;
    place.method = "POST";
    place.path = "/api/v1/kiosk/orders/place-order";
    place.body = json::parse(R"({"toGo": false, "tableId": "t-1", "tableName": "T1", "discountIds": ["disc-10"],
        "orderItems": [
          {"productId": "p01", "productName": "Cà phê đen đá", "productSizeId": "p01-M", "productSizeName": "M", "qty": 2,
           "price": 2900000, "optionTypes": [{"id": "ot-sugar", "name": "Đường", "options": [{"id": "sugar-50", "name": "Ít đường"}]}],
           "linkedProductGroups": [{"id": "lg-top-p01", "name": "Topping",
             "linkedProducts": [{"id": "lp-p01-tp-tranchau", "linkedProductId": "tp-tranchau", "name": "Trân châu đen", "qty": 1, "price": 800000}]}]},
          {"productId": "p23", "productName": "Bánh croissant bơ", "qty": 1, "price": 3500000}]})");
    const std::string id = test::run(client->sendForObject(place))["data"]["orderId"].get<std::string>();
    net::HttpRequest read;
    read.method = "GET";
    read.path = "/api/v1/kiosk/orders/" + QString::fromStdString(id);
    const json order = test::run(client->sendForObject(read))["data"];
    ASSERT_GT(order["discountAmount"].get<double>(), 0) << "the discount was taken";

    JobCallback done;
    StartPrintCustomerReceiptEvent e;
    e.orderId = QString::fromStdString(id);
    e.reprint = true;
    e.callback = done.fn();
    bloc->add(e);
    ASSERT_TRUE(counter.waitForClosed(1, 20000));
    ASSERT_TRUE(settle());
    // The printout is the document the back office rendered; its lines are the text it was drawn from.
    const QString path = QStringLiteral("/api/v2/receipts/customer/") + QString::fromStdString(id);
    EXPECT_TRUE(counter.allBytes().contains(demo.renderedDocument(path)));
    const QStringList rows = demo.renderedText(path);

    // Every line of the order, in its order: quantity, name and size, its own amount; then its
    // option and its add-on with their amounts.
    qsizetype at = -1;
    const auto after = [&](const QString& row) {
        const qsizetype i = rows.indexOf(row, at + 1);
        EXPECT_GT(i, at) << row.toStdString() << " in order";
        at = std::max(at, i);
    };
    for (const auto& item : order["orderItems"]) {
        const qint64 qty = item["qty"].get<qint64>();
        QString name = QString::fromStdString(item["productName"].get<std::string>());
        if (item.contains("productSizeName") && item["productSizeName"].is_string())
            name += QStringLiteral(" (%1)").arg(QString::fromStdString(item["productSizeName"].get<std::string>()));
        const QString row = rowStarting(rows, QStringLiteral("%1 x %2").arg(qty).arg(name));
        ASSERT_FALSE(row.isEmpty()) << name.toStdString();
        double addOns = 0;
        for (const auto& group : item.value("linkedProductGroups", json::array()))
            for (const auto& lp : group["linkedProducts"])
                addOns += lp["price"].get<double>() * lp["qty"].get<double>() * double(qty);
        EXPECT_TRUE(row.endsWith(printedDong(item["unitPrice"].get<double>() * double(qty) - addOns))) << row.toStdString();
        after(row);
        for (const auto& type : item.value("optionTypes", json::array()))
            for (const auto& o : type["options"]) {
                const QString option =
                    QString::fromStdString("   " + type["name"].get<std::string>() + ": " + o["name"].get<std::string>());
                after(option);
            }
        for (const auto& group : item.value("linkedProductGroups", json::array()))
            for (const auto& lp : group["linkedProducts"]) {
                const QString addOn = rowStarting(rows, QString::fromStdString("   + " + lp["name"].get<std::string>()));
                ASSERT_FALSE(addOn.isEmpty());
                EXPECT_TRUE(addOn.endsWith(printedDong(lp["price"].get<double>() * lp["qty"].get<double>() * double(qty))))
                    << addOn.toStdString();
                after(addOn);
            }
    }
    // The order's amounts, in the order the receipt gives them. The shop's prices hold its VAT:
    // the subtotal printed is the lines' sum, the kept subtotal with the tax inside it.
    const double linesSum = order["subTotal"].get<double>() + order["taxAmount"].get<double>();
    const std::vector<std::pair<QString, double>> totals = {{QStringLiteral("Tạm tính"), linesSum},
                                                            {QStringLiteral("Giảm giá"), order["discountAmount"].get<double>()},
                                                            {QStringLiteral("Thuế VAT 8%"), order["taxAmount"].get<double>()},
                                                            {QStringLiteral("Tổng cộng"), order["grandTotal"].get<double>()}};
    for (const auto& [label, amount] : totals) {
        const QString row = rowStarting(rows, label);
        ASSERT_FALSE(row.isEmpty()) << label.toStdString();
        EXPECT_TRUE(row.endsWith(printedDong(amount))) << row.toStdString();
        after(row);
    }
    EXPECT_TRUE(rows.contains(QStringLiteral("Bàn: T1 (Tại chỗ)"))) << "dine-in at its table";
    EXPECT_EQ(rows.filter(QStringLiteral("CUSTOMER ")).size(), 0) << "no reference line";
    EXPECT_EQ(done.answers, (std::vector<std::optional<QString>>{std::nullopt}));
}

}  // namespace
}  // namespace pos
