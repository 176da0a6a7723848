#include "presentation/common/printer/ingredient_label.h"
#include "presentation/common/printer/item_label.h"
#include "presentation/common/printer/kitchen_ticket.h"

#include "common/core/shop_context.h"
#include "common/utils/app_language.h"
#include "common/utils/date_time_utils.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "printer_link/printer_manager.h"
#include "support/async_test.h"
#include "support/printed_lines.h"
#include "support/printer_transcript.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <ctime>
#include <variant>

namespace pos {
namespace {

using namespace std::chrono_literals;
using test::FakeNetworkPrinter;

template <class Render>
QByteArray printed(FakeNetworkPrinter& printer, Render render, escpos::PaperSize paper = escpos::PaperSize::mm80) {
    printer::PrinterManager m(paper, escpos::CapabilityProfile::load());
    printer::TCPPrinterDeviceConnector c;
    c.ip = printer.address();
    c.port = printer.port();
    c.closePause = 50ms;
    EXPECT_TRUE(test::await(m.connect(c)));
    test::await(render(m));
    EXPECT_TRUE(test::await(m.disconnect()));
    EXPECT_TRUE(printer.waitForClosed(int(printer.connections().size())));
    return printer.connections().back().bytes;
}

OrderItemPrint ticketLayoutsLine(const char* name, qint64 qty, double price, const char* category) {
    OrderItemPrint i;
    i.id = QString::fromLatin1(name).toLower();
    i.productName = QString::fromUtf8(name);
    i.qty = qty;
    i.price = price;
    i.total = price * double(qty);
    i.categoryId = QString::fromLatin1(category);
    i.productId = QStringLiteral("p-") + i.id.value();
    return i;
}

OrderPrint kitchenOrder() {
    OrderPrint o;
    o.id = QStringLiteral("ord-1");
    o.incrementId = 1052;
    o.ticketNumber = 17;
    o.tableName = QStringLiteral("T4");
    o.toGo = false;
    o.createdAt = DateTime::local(2024, 3, 1, 12, 30);
    auto pho = ticketLayoutsLine("Phở bò", 2, 6500, "food");
    pho.productSizeName = QStringLiteral("L");
    pho.optionTypes = {OptionTypePrint{QStringLiteral("Spice"), {QStringLiteral(" Hot ")}, false},
                       OptionTypePrint{QStringLiteral("Hidden"), {QStringLiteral("No onion")}, true},
                       OptionTypePrint{QStringLiteral("Empty"), {}, false}};
    pho.note = QStringLiteral("extra lime");
    pho.seat = QStringLiteral("2");
    LinkedProductPrint egg{QStringLiteral("Egg"), 1, 500, 0, {}};
    pho.linkedProductGroups = {LinkedProductGroupPrint{QStringLiteral("Add"), {egg}}};
    auto tea = ticketLayoutsLine("Trà đá", 1, 1000, "drink");
    o.orderItems = {pho, tea};
    o.note = QStringLiteral("Rush");
    return o;
}

KitchenTicket foodStation(OrderPrint order) {
    KitchenTicket t;
    t.order = std::move(order);
    t.applyAllCategories = false;
    t.categoryIds = {QStringLiteral("food")};
    t.printerName = QStringLiteral("Kitchen");
    t.bigFont = true;
    t.stationName = QStringLiteral("Counter 1");
    t.showPrice = true;
    t.serverName = QStringLiteral("An");
    return t;
}

TEST(KitchenTicket, TheStationsItemsWithTheirDetailsAndTheOtherStationsBlock) {
    FakeNetworkPrinter printer;
    const KitchenTicket ticket = foodStation(kitchenOrder());
    const QByteArray bytes =
        printed(printer, [&](printer::PrinterManager& m) { return PrinterKitchenUtil::printKitchenReceipt(m, ticket); });
    const test::EscposTranscript t = test::decodeEscpos(bytes);
    test::saveReceiptPng(bytes, QStringLiteral("kitchen_ticket"));
    QStringList texts;
    for (const auto& p : t.printed) texts << p.text;
    const QString when = DateTimeUtils::shownTime(*ticket.order.createdAt, ShownParts::dateTime);
    const QStringList expected = {
        QStringLiteral(">> Kitchen <<"),
        QStringLiteral("Dine in"),
        QString(48, QLatin1Char('-')),
        QStringLiteral("Server: An"),
    };
    ASSERT_GE(texts.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[i], expected[i]) << i;
    const QString station = QStringLiteral("Station: Counter 1");
    EXPECT_EQ(texts[4], station + QString(48 - station.size() - when.size(), QLatin1Char(' ')) + when);
    // An accented name prints as the picture of its line, marks and all, in the line's size; the
    // size follows the name, the subtotal follows with "$".
    EXPECT_TRUE(texts.contains(QStringLiteral("Table: T4")));
    namespace presets = escpos::presets;
    EXPECT_TRUE(test::printsLine(bytes, QStringLiteral("2  Phở bò L $130.00"), presets::large()));
    EXPECT_FALSE(texts.contains(QStringLiteral("2  Pho bo L $130.00"))) << "never without its marks";
    EXPECT_FALSE(bytes.contains(test::lineBytes(QStringLiteral("2  Pho bo L $130.00"), presets::large())));
    EXPECT_NE(printer::TextPicture::line(QStringLiteral("2  Phở bò L $130.00"), presets::large(), escpos::PaperSize::mm80),
              printer::TextPicture::line(QStringLiteral("2  Pho bo L $130.00"), presets::large(), escpos::PaperSize::mm80))
        << "the marks are inked";
    // Read back from the paper: the name's line is two strips of dots (double height) across the
    // printable width, where its text would have been.
    const auto picture = std::find_if(t.printed.begin(), t.printed.end(), [](const auto& p) { return p.rasterWidth > 0; });
    ASSERT_NE(picture, t.printed.end());
    EXPECT_EQ(picture->rasterWidth, escpos::PaperSize::mm80.widthDots());
    EXPECT_GT(std::distance(t.printed.begin(), picture), texts.indexOf(QStringLiteral("Table: T4"))) << "under the table";
    EXPECT_TRUE(std::any_of(picture->dots.begin(), picture->dots.end(),
                            [](const std::vector<bool>& row) { return std::find(row.begin(), row.end(), true) != row.end(); }))
        << "inked";
    EXPECT_TRUE(texts.contains(QStringLiteral("   Spice:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("   Hot")));
    EXPECT_TRUE(texts.contains(QStringLiteral("   No onion")));
    EXPECT_FALSE(texts.contains(QStringLiteral("   Hidden:")));
    EXPECT_FALSE(texts.contains(QStringLiteral("   Empty:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("   extra lime")));
    EXPECT_TRUE(texts.contains(QStringLiteral("   1  + Egg  $10.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("   Seat #2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("BEING MADE ON OTHER STATIONS")));
    EXPECT_TRUE(test::printsLine(bytes, QStringLiteral("1  Trà đá  $10.00"), presets::right()));
    EXPECT_TRUE(texts.contains(QStringLiteral("Rush")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ticket #: 17")));
    QStringList inked = texts;  // the feed before the cut prints empty lines
    while (!inked.isEmpty() && inked.back().isEmpty()) inked.removeLast();
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_EQ(inked.back(), QString(48, QLatin1Char('-')));
    EXPECT_TRUE(texts.contains(QStringLiteral("Order #: 1052")));
    EXPECT_FALSE(texts.contains(QStringLiteral("FIRE!!!")));
    EXPECT_EQ(t.cuts, 1);
    // The large red preset on a thermal printer with big font: double size, no red command.
    const auto option =
        std::find_if(t.printed.begin(), t.printed.end(), [](const auto& p) { return p.text == QStringLiteral("   Hot"); });
    EXPECT_EQ(option->width, 2);
    EXPECT_FALSE(option->red);
}

// Notes and names typed by anyone reach the paper as text only: the drawer pulse (ESC p), the
// cut (GS V), a reset (ESC @), DEL and C1 controls in them are dropped, a line break is a space.
// A Quận 1 kitchen reads its ticket in Vietnamese with every mark: the kind of order, the
// server, the station and its time, the table, the dishes and their options are pictures of
// their lines where they hold marks; the dashes and the plain lines stay text, on 80 and 58 mm.
TEST(KitchenTicket, AVietnameseTicketPrintsEveryAccentedLineAsItsPicture) {
    namespace presets = escpos::presets;
    const S& s = S::load(QStringLiteral("vi_VN"));
    for (const escpos::PaperSize paper : {escpos::PaperSize::mm80, escpos::PaperSize::mm58}) {
        SCOPED_TRACE(paper.widthDots());
        FakeNetworkPrinter printer;
        KitchenTicket ticket = foodStation(kitchenOrder());
        ticket.printerName = QStringLiteral("Bếp");
        ticket.stationName = QStringLiteral("Quầy 1");
        ticket.serverName = QStringLiteral("Hùng");
        ticket.order.orderItems[0].optionTypes = {OptionTypePrint{QStringLiteral("Độ cay"), {QStringLiteral("Cay vừa")}, false}};
        const QByteArray bytes = printed(
            printer, [&](printer::PrinterManager& m) { return PrinterKitchenUtil::printKitchenReceipt(m, ticket); }, paper);
        test::saveReceiptPng(bytes, QStringLiteral("kitchen_ticket_vi_%1").arg(paper.widthDots()), paper.isMm58() ? 384 : 576);
        const QString when = DateTimeUtils::shownTime(*ticket.order.createdAt, ShownParts::dateTime);
        EXPECT_TRUE(test::printsLine(bytes, QStringLiteral(">> Bếp <<"), presets::centered(), paper));
        EXPECT_TRUE(test::printsLine(bytes, s.dineIn(), presets::title(), paper));
        EXPECT_TRUE(test::printsLine(bytes, s.printerServer(QStringLiteral("Hùng")), presets::defaultStyle(), paper));
        EXPECT_TRUE(bytes.contains(test::rowBytes(s.printerStation(QVariant(QStringLiteral("Quầy 1"))), when, paper)));
        EXPECT_TRUE(test::printsLine(bytes, s.printerTable(QStringLiteral("T4")), presets::large(), paper));
        EXPECT_TRUE(test::printsLine(bytes, QStringLiteral("2  Phở bò L 130.00"), presets::large(), paper) ||
                    test::printsLine(bytes, QStringLiteral("2  Phở bò L $130.00"), presets::large(), paper));
        EXPECT_TRUE(test::printsLine(bytes, QStringLiteral("   Độ cay:"), presets::largeRed(), paper));
        EXPECT_TRUE(test::printsLine(bytes, QStringLiteral("   Cay vừa"), presets::largeRed(), paper));
        const test::EscposTranscript t = test::decodeEscpos(bytes);
        QStringList texts;
        for (const auto& p : t.printed) texts << p.text;
        EXPECT_TRUE(texts.contains(QString(paper.charsPerLine(), QLatin1Char('-')))) << "the dashes stay text";
        EXPECT_TRUE(texts.contains(QStringLiteral("   extra lime"))) << "a plain line stays text";
        for (const QString& folded : {QStringLiteral("Tai cho"), QStringLiteral("Ban: T4"), QStringLiteral("Pho bo"), QStringLiteral("Bep")})
            EXPECT_FALSE(t.text().contains(folded)) << folded.toStdString() << " printed without its marks";
        for (const auto& p : t.printed) {
            if (p.rasterWidth > 0) {
                EXPECT_EQ(p.rasterWidth, paper.widthDots());
            }
        }
        EXPECT_EQ(t.cuts, 1);
    }
    S::load(QStringLiteral("en_US"));
}

TEST(KitchenTicket, ControlCharactersInNotesNeverReachThePrinter) {
    const auto withControls = [](std::initializer_list<std::variant<const char*, char16_t>> parts) {
        QString out;
        for (const auto& p : parts) {
            if (std::holds_alternative<const char*>(p))
                out += QString::fromUtf8(std::get<const char*>(p));
            else
                out += QChar(std::get<char16_t>(p));
        }
        return out;
    };
    FakeNetworkPrinter printer;
    OrderPrint order = kitchenOrder();
    order.orderItems[0].note = withControls(
        {"extra", u'\x1b', "p", u'\0', u'\x19', " lime", u'\x1d', "V", u'\x01', "\n", "no ice", u'\x7f', u'\x85', u'\x9b'});
    order.orderItems[0].productName = withControls({"Phở", u'\x1b', "@ bò"});
    order.note = withControls({"Rush", u'\x10', u'\x14', u'\x01', u'\x03', "\tnow"});
    const KitchenTicket ticket = foodStation(order);
    const QByteArray bytes =
        printed(printer, [&](printer::PrinterManager& m) { return PrinterKitchenUtil::printKitchenReceipt(m, ticket); });
    const test::EscposTranscript t = test::decodeEscpos(bytes);
    QStringList texts;
    for (const auto& p : t.printed) texts << p.text;
    // What the commands' letters leave is plain text on the paper.
    EXPECT_TRUE(texts.contains(QStringLiteral("   extrap limeV no ice"))) << t.text().toStdString();
    // The accented name is drawn from the same text: what the commands' letters leave.
    const QByteArray name = test::lineBytes(QStringLiteral("2  Phở@ bò L $130.00"), escpos::presets::large());
    EXPECT_TRUE(bytes.contains(name));
    EXPECT_TRUE(texts.contains(QStringLiteral("Rush now"))) << t.text().toStdString();
    EXPECT_EQ(t.drawerPulses, 0);
    EXPECT_EQ(t.cuts, 1) << "only the ticket's own cut";
    EXPECT_FALSE(t.text().contains(QStringLiteral("<??"))) << t.text().toStdString();
    // Outside the picture's dots, no control byte of the notes is left.
    QByteArray commands = bytes;
    commands.replace(name, QByteArray());
    commands.replace(test::lineBytes(QStringLiteral("1  Trà đá  $10.00"), escpos::presets::right()), QByteArray());
    EXPECT_FALSE(commands.contains('\x7f'));
    for (char c : commands) EXPECT_FALSE(uchar(c) >= 0x80 && uchar(c) <= 0x9f) << int(uchar(c));
    EXPECT_FALSE(commands.contains(QByteArray("\x1bp")));
    EXPECT_FALSE(commands.contains(QByteArray("\x10\x14")));
    EXPECT_EQ(commands.count(QByteArray("\x1d"
                                        "V")),
              1);
}

TEST(KitchenTicket, SeparateItemsVoidMarkingAndToGoCustomer) {
    struct Case {
        const char* name;
        bool separate;
        bool isVoid;
        bool toGo;
        int itemBlocks;
        QString itemHead;
    };
    const std::vector<Case> cases = {
        {"one block", false, false, false, 1, QStringLiteral("3  Cơm")},
        {"three blocks", true, false, false, 3, QStringLiteral("1  Cơm")},
        {"void to go", false, true, true, 1, QStringLiteral("3  Cơm")},
    };
    for (const Case& c : cases) {
        FakeNetworkPrinter printer;
        OrderPrint order;
        order.incrementId = std::nullopt;
        order.toGo = c.toGo;
        order.tableName = QStringLiteral("T9");
        order.customerName = QStringLiteral("Mai");
        order.customerPhone = QStringLiteral("5551234567");
        auto item = ticketLayoutsLine("Cơm", 3, 4000, "food");
        item.seat = QStringLiteral("1");
        order.orderItems = {item};
        KitchenTicket ticket = foodStation(order);
        ticket.separateItems = c.separate;
        ticket.isVoid = c.isVoid;
        ticket.showPrice = false;
        ticket.bigFont = false;
        const QByteArray bytes =
            printed(printer, [&](printer::PrinterManager& m) { return PrinterKitchenUtil::printKitchenReceipt(m, ticket); });
        QStringList texts;
        for (const auto& p : test::decodeEscpos(bytes).printed) texts << p.text;
        // Drawn with its marks, at 1 x 1 since the station prints no sizes.
        EXPECT_EQ(bytes.count(test::lineBytes(c.itemHead, escpos::presets::large(), escpos::PaperSize::mm80, false)), c.itemBlocks)
            << c.name;
        EXPECT_EQ(texts.contains(QStringLiteral("FIRE!!!")), c.isVoid) << c.name;
        EXPECT_EQ(texts.contains(QStringLiteral("Table: T9")), !c.toGo) << c.name;
        EXPECT_EQ(texts.contains(QStringLiteral("Customer: Mai - (555)-123-4567")), c.toGo) << c.name;
        EXPECT_EQ(texts.count(QStringLiteral("   Seat #1")), c.toGo ? 0 : c.itemBlocks) << c.name;
        EXPECT_TRUE(texts.contains(QStringLiteral("Order #:"))) << c.name;
        EXPECT_FALSE(texts.contains(QStringLiteral("Ticket #: 17"))) << c.name;
    }
}

TEST(ServedTicket, TableShownForToGoButNoSeatsAndNoPrices) {
    FakeNetworkPrinter printer;
    ServedTicket ticket;
    ticket.order.incrementId = 88;
    ticket.order.toGo = true;
    ticket.order.tableName = QStringLiteral("T2");
    auto item = ticketLayoutsLine("Bún", 1, 5000, "food");
    item.seat = QStringLiteral("3");
    ticket.order.orderItems = {item};
    ticket.stationName = QStringLiteral("Pass");
    const QByteArray bytes =
        printed(printer, [&](printer::PrinterManager& m) { return PrinterServedOrderUtil::printServedItem(m, ticket); });
    QStringList texts;
    for (const auto& p : test::decodeEscpos(bytes).printed) texts << p.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("To go")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Table: T2")));
    EXPECT_TRUE(bytes.contains(test::lineBytes(QStringLiteral("1  Bún"), escpos::presets::large(), escpos::PaperSize::mm80, false)));
    EXPECT_FALSE(texts.contains(QStringLiteral("   Seat #3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Order #: 88")));
    EXPECT_FALSE(bytes.contains(QByteArray::fromHex("1b6100"))) << "no raw alignment";
}

TEST(ItemLabels, OneLabelPerUnitNumberedOverTheOrder) {
    OrderPrint order;
    order.incrementId = 1052;
    order.orderItems = {ticketLayoutsLine("A", 2, 100, "food"), ticketLayoutsLine("B", 1, 100, "food"),
                        ticketLayoutsLine("C", 4, 100, "drink")};
    PosPrinterSetting food;
    food.applyAllCategories = false;
    food.categoryIds = {QStringLiteral("food")};
    const auto labels = labelsForStation(food, order, DateTime::local(2024, 3, 1, 9, 0));
    ASSERT_EQ(labels.size(), 3u);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].index, qint64(i + 1));
        EXPECT_EQ(labels[i].itemQuantity, 3);
    }
    EXPECT_EQ(labels[2].orderItem.productName, QStringLiteral("B"));
    PosPrinterSetting byProduct = food;
    byProduct.productIds = {QStringLiteral("p-c")};
    EXPECT_EQ(labelsForStation(byProduct, order, DateTime()).size(), 4u) << "products decide alone";
}

TEST(ItemLabels, GeometryOfA40By30LabelAt200Dpi) {
    OrderItemToPrint label;
    label.incrementId = 1052;
    label.index = 2;
    label.itemQuantity = 3;
    label.createdAt = DateTime::local(2024, 3, 1, 9, 5);
    label.orderItem = ticketLayoutsLine("Sinh tố bơ", 3, 0, "drink");
    label.orderItem.total = 10000;  // 3 units: 33.333… each
    label.orderItem.note = QStringLiteral("say \"hi\"");
    label.orderItem.optionTypes = {
        OptionTypePrint{QStringLiteral("Sugar"), {QStringLiteral("50%"), QStringLiteral("less ice")}, false}};
    for (int i = 0; i < 6; ++i)
        label.orderItem.linkedProductGroups.push_back(
            LinkedProductGroupPrint{{}, {LinkedProductPrint{QStringLiteral("Topping %1").arg(i), 1, 0, 0, {}}}});
    label.tableName = QStringLiteral("T1");
    const LabelPrintOptions options{200, 30, 40, true, Currency::usd};
    const QStringList lines = test::decodeTsc(PrinterLabelUtil::labelCommands(label, options, false));
    const QString date = DateTimeUtils::shownTime(label.createdAt, ShownParts::shortDateTime);
    const QString head = QStringLiteral("1052#2/3");
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("INITIALPRINTER "));
    EXPECT_EQ(lines[1], QStringLiteral("SIZE 40.0 mm,30.0 mm "));
    EXPECT_EQ(lines[5], QStringLiteral("TEXT 8,8,\"2\",0,1,1,\"%1\" ")
                            .arg(head + QString(22 - head.size() - date.size(), QLatin1Char(' ')) + date));
    EXPECT_EQ(lines[6], QStringLiteral("TEXT 8,32,\"2\",0,1,1,\"Sinh to bo\" "));
    // Details 3 mm apart from 7 mm while below 27 mm: seven rows, the rest dropped.
    QStringList details;
    for (const auto& l : lines)
        if (l.startsWith(QStringLiteral("TEXT 8,")) && !l.startsWith(QStringLiteral("TEXT 8,8,")) &&
            !l.startsWith(QStringLiteral("TEXT 8,32,")) && !l.startsWith(QStringLiteral("TEXT 8,216,")))
            details << l;
    ASSERT_EQ(details.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(details[i].startsWith(QStringLiteral("TEXT 8,%1,").arg((7 + 3 * i) * 8))) << details[i];
    EXPECT_EQ(details[0], QStringLiteral("TEXT 8,56,\"2\",0,1,1,\"+ Topping 0 (1)\" "));
    // The price per unit in whole cents ($33.33), the table at the left.
    const QString price = QStringLiteral("$33.33");
    EXPECT_TRUE(lines.contains(
        QStringLiteral("TEXT 8,216,\"2\",0,1,1,\"T1%1%2\" ").arg(QString(22 - 2 - price.size(), QLatin1Char(' ')), price)));
    EXPECT_EQ(lines.last(), QStringLiteral("PRINT 1 "));
    EXPECT_EQ(test::decodeTsc(PrinterLabelUtil::labelCommands(label, options, true)).last(), QStringLiteral("CUT "));
}

TEST(ItemLabels, ALongNameMovesTheSizeToItsOwnLine) {
    OrderItemToPrint label;
    label.orderItem = ticketLayoutsLine("Caramel macchiato special", 1, 100, "drink");
    label.orderItem.productSizeName = QStringLiteral("Large");
    const QStringList lines =
        test::decodeTsc(PrinterLabelUtil::labelCommands(label, LabelPrintOptions{200, 30, 40, false, Currency::usd}, false));
    EXPECT_TRUE(lines.contains(QStringLiteral("TEXT 8,32,\"2\",0,1,1,\"Caramel macchiato special\" ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TEXT 8,56,\"2\",0,1,1,\"Size: Large\" ")));
}

TEST(Rounding, WholeCentsPerUnit) {
    struct Case {
        double total;
        qint64 qty;
        qint64 cents;
    };
    for (const Case& c :
         {Case{1000, 3, 333}, Case{2000, 3, 667}, Case{250, 2, 125}, Case{5, 2, 3}, Case{-5, 2, -3}, Case{700, 0, 0}})
        EXPECT_EQ(unitCents(c.total, c.qty), c.cents) << c.total << "/" << c.qty;
}

TEST(IngredientLabels, PictureSizes) {
    struct Case {
        bool paper58;
        int width;
        int barcodeHeight;
    };
    for (const Case& c : {Case{true, 384, 196}, Case{false, 576, 244}}) {
        const int w = PrinterIngredientUtil::pictureWidth(c.paper58);
        EXPECT_EQ(w, c.width);
        const QImage barcode = PrinterIngredientUtil::drawBarcodeLabel(w, QStringLiteral("Sữa tươi"), QStringLiteral("ING-0042"));
        EXPECT_EQ(barcode.size(), QSize(c.width, c.barcodeHeight));
    }
    // Without a unit: two text lines, and the QR code (0.32 W) sets the height.
    const QImage qr = PrinterIngredientUtil::drawQRLabel(384, std::nullopt, QStringLiteral("Milk"), QStringLiteral("ING-1"),
                                                         QStringLiteral("ING-1"));
    EXPECT_EQ(qr.size(), QSize(384, 155));
    const QImage tall = PrinterIngredientUtil::drawQRLabel(576, QStringLiteral("kg"), QStringLiteral("Milk"),
                                                           QStringLiteral("ING-1"), QStringLiteral("ING-1"));
    EXPECT_EQ(tall.height(), int(std::ceil(0.32 * 576 + 32)));
}

TEST(IngredientLabels, BarsFollowTheModulesAndOnlyTheLastLabelCuts) {
    const QImage label = PrinterIngredientUtil::drawBarcodeLabel(384, QStringLiteral("Sữa tươi không đường loại lớn đóng hộp"),
                                                                 QStringLiteral("A"));
    label.save(QStringLiteral(POS_BINARY_DIR "/printing/ingredient_label.png"));
    // "A": 46 modules over 352 dots; the first bar (Start B: 2 modules) is black at the left.
    const double module = 352.0 / 46.0;
    const int y = 58 + 40;
    EXPECT_EQ(QColor(label.pixel(16 + int(module * 0.5), y)), QColor(Qt::black));
    EXPECT_EQ(QColor(label.pixel(16 + int(module * 2.5), y)), QColor(Qt::white));
    EXPECT_EQ(QColor(label.pixel(10, y)), QColor(Qt::white));

    // The name takes two lines here: the bars start below it (with a clear gap), not at 58, and
    // the label grows by as much; a one-line name keeps the 196 dots of the size test.
    const int x = 16 + int(module * 0.5);
    int barTop = label.height() - 1;
    while (barTop > 0 && QColor(label.pixel(x, barTop)) != QColor(Qt::black)) --barTop;  // bottom of the start bar
    const int barBottom = barTop;
    while (barTop > 0 && QColor(label.pixel(x, barTop - 1)) == QColor(Qt::black)) --barTop;
    EXPECT_EQ(barBottom - barTop + 1, 96) << "the bars keep their height";
    EXPECT_GT(barTop, 58);
    EXPECT_EQ(label.height(), 196 + (barTop - 58));
    for (int row = barTop - 3; row < barTop; ++row)
        for (int col = 0; col < label.width(); ++col)
            ASSERT_EQ(QColor(label.pixel(col, row)), QColor(Qt::white)) << "the name runs into the bars at " << col << "," << row;

    FakeNetworkPrinter printer;
    const QByteArray bytes = printed(
        printer,
        [&](printer::PrinterManager& m) -> QCoro::Task<> {
            for (int i = 0; i < 3; ++i)
                co_await PrinterIngredientUtil::printBarcodeLabel(m, i == 2, PrinterIngredientUtil::pictureWidth(true), 0,
                                                                  QStringLiteral("Milk"), QStringLiteral("ING-%1").arg(i));
        },
        escpos::PaperSize::mm58);
    const test::EscposTranscript t = test::decodeEscpos(bytes);
    EXPECT_EQ(t.cuts, 1);
    EXPECT_EQ(t.rasterStrips, 3 * ((196 + 23) / 24));
    EXPECT_TRUE(t.lines.last().contains(QStringLiteral("<cut>")));
}

}  // namespace
}  // namespace pos

namespace {

// The kitchen ticket prints the shop's clock, whatever zone the terminal runs in: an order made at
// 18:48 UTC on 30 December 2026 was made at 13:48 in Brooklyn, written in the screen's language
// order (the Ombrix ticket with its seconds).
TEST(KitchenTicket, TheTicketTimeIsTheShopsClockInTheLanguagesOrder) {
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "UTC");
    tzset();
    setShopContextProvider([] { return ShopContext{.currency = Currency::usd, .timeZone = QStringLiteral("America/New_York")}; });
    struct Case {
        const char* language;
        bool brand;
        const char* when;
    } cases[] = {{"en", false, "12/30/2026, 13:48"},
                 {"vi", false, "13:48, 30/12/2026"},
                 {"en", true, "12/30/2026, 13:48:05"},
                 {"vi", true, "13:48:05, 30/12/2026"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.brand ? " with seconds" : ""));
        setAppLanguageProvider([lang = QString::fromLatin1(c.language)] { return lang; });
        FakeNetworkPrinter printer;
        KitchenTicket ticket = foodStation(kitchenOrder());
        ticket.order.createdAt = DateTime::utcOf(2026, 12, 30, 18, 48, 5);
        ticket.brandTimePattern = c.brand;
        const QByteArray bytes =
            printed(printer, [&](printer::PrinterManager& m) { return PrinterKitchenUtil::printKitchenReceipt(m, ticket); });
        QStringList texts;
        for (const auto& p : test::decodeEscpos(bytes).printed) texts << p.text;
        const QString station = QStringLiteral("Station: Counter 1");
        const QString when = QString::fromLatin1(c.when);
        EXPECT_TRUE(texts.contains(station + QString(48 - station.size() - when.size(), QLatin1Char(' ')) + when))
            << texts.join(QLatin1Char('|')).toStdString();
    }
    setAppLanguageProvider({});
    setShopContextProvider({});
    qputenv("TZ", oldZone);
    tzset();
}

}  // namespace
