#include "data/models/history/stored_forms.h"
#include "common/core/codec/ondemand_reader.h"
#include "common/core/json.h"
#include "data/models/catalog/catalog_stored_forms.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/product_fields.h"
#include "data/models/history/printing/printer_device.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace pos;
using box::BinaryReader;
using box::BinaryWriter;
using box::Value;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

class StoredForms : public ::testing::Test {
protected:
    void SetUp() override { registerAllAdapters(registry); }
    template <class T>
    QByteArray write(const T& v) {
        BinaryWriter w(&registry);
        w.writeValue(Value::record(v));
        return w.take();
    }
    template <class T>
    T read(const QByteArray& bytes) {
        BinaryReader r(bytes, &registry);
        T out = r.readValue().toRecord<T>();
        EXPECT_EQ(r.remaining(), 0);
        return out;
    }
    box::TypeRegistry registry;
};

const char* kOneOfEach = "04 00 01 000000000000F03F 01 01 000000000000F03F 02 01 000000000000F03F 03 01 000000000000F03F";

QByteArray defaultSettingBytes() {
    return hex("30 0F 00 09 00000000 01 0301 02 0301 03 0300 04 2E00 05 0300 06 0301 07 09 00000000 08 32") + hex(kOneOfEach) +
           hex("09 0301 0A 0300 0B 0300 0C 01 0000000000003E40 0D 01 0000000000004940 0E 3900");
}

TEST_F(StoredForms, RegistryHoldsExactlyIdentifiersZeroToTwentyNineOnce) {
    std::vector<int> expected;
    for (int i = 0; i < 30; ++i) expected.push_back(i);
    EXPECT_EQ(registry.typeIds(), expected);
    EXPECT_EQ(registry.byType(typeid(POSPrinterDevice))->typeId(), 10);
    EXPECT_EQ(registry.byType(typeid(Product))->typeId(), 0);
    EXPECT_EQ(registry.byType(typeid(SizePrice))->typeId(), 29);
    EXPECT_EQ(registry.byType(typeid(DiscountAction))->typeId(), 24);
    EXPECT_THROW(registerAllAdapters(registry), box::RegistryError);

    box::TypeRegistry other;
    registerAllAdapters(other);
    EXPECT_TRUE(*registry.byId(10) == *other.byId(10));
    EXPECT_EQ(registry.byId(10)->hash(), other.byId(10)->hash());
    EXPECT_FALSE(*registry.byId(10) == *registry.byId(16));
}

TEST_F(StoredForms, PrinterDeviceGoldenBytesBothWays) {
    POSPrinterDevice d;
    d.id = QStringLiteral("p1");
    const QByteArray expected = hex("2A 11 00 04 02000000 7031 01 00 02 00 03 2B01 04 0A 00000000 05 2D00"
                                    " 06 01 0000000000C6C140 07 00 08 00 09 2F00 0A 00 0B 00 0C") +
                                defaultSettingBytes() + hex("0D 3100 0E 00 0F 00 10 0301");
    EXPECT_EQ(write(d).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(read<POSPrinterDevice>(expected), d);
}

TEST_F(StoredForms, PrinterDeviceWithOnlyItsIdReadsEveryDefault) {
    const auto d = read<POSPrinterDevice>(hex("2A 01 00 04 02000000 7031"));
    POSPrinterDevice expected;
    expected.id = QStringLiteral("p1");
    EXPECT_EQ(d, expected);
    EXPECT_TRUE(d.isSupportDevice);
    EXPECT_EQ(d.setting, PosPrinterSetting{});

    // A missing or null id fails; an unknown field number is ignored.
    EXPECT_THROW(read<POSPrinterDevice>(hex("2A 00")), box::TypeError);
    EXPECT_THROW(read<POSPrinterDevice>(hex("2A 01 00 00")), box::TypeError);
    EXPECT_EQ(read<POSPrinterDevice>(hex("2A 02 00 04 02000000 7031 28 03 01")), expected);
}

TEST_F(StoredForms, FullPrinterRoundTripsAndKeepsIsSupportDevice) {
    POSPrinterDevice d;
    d.id = QStringLiteral("p2");
    d.name = QStringLiteral("Kitchen");
    d.ip = QStringLiteral("10.0.0.5");
    d.type = ConnectionType::sunmi_internal;
    d.billTypes = {BillType::shift_receipt, BillType::unknown, BillType::customer_receipt};
    d.deviceType = POSDeviceType::dot_matrix;
    d.port = 515;
    d.paperSize = DevicePaperSize::mm58;
    d.mode = DevicePrinterMode::label;
    d.portName = QStringLiteral("USB001");
    d.isSupportDevice = false;
    d.setting.categoryIds = {QStringLiteral("c1")};
    d.setting.dpi = DPI::dpi600;
    d.setting.autoPrintShift = true;
    d.setting.numberConsecutive.shiftReceipt = 3;
    const QByteArray bytes = write(d);
    EXPECT_EQ(read<POSPrinterDevice>(bytes), d);
    // sunmi_internal is byte 4; the bill types are a list of type-12 members.
    EXPECT_NE(bytes.indexOf(hex("03 2B04")), -1);
    EXPECT_NE(bytes.indexOf(hex("04 0A 03000000 2C02 2C04 2C00")), -1);
}

struct EnumByteCase {
    int typeId;
    const char* bytes;
    std::function<bool(const Value&)> check;
    bool warns;
};

TEST_F(StoredForms, EnumerationBytesAndBytesOfNoMember) {
    pos::test::LogCapture logs;
    const std::vector<EnumByteCase> cases = {
        {11, "2B04", [](const Value& v) { return v.toRecord<ConnectionType>() == ConnectionType::sunmi_internal; }, false},
        {11, "2B03", [](const Value& v) { return v.toRecord<ConnectionType>() == ConnectionType::usb; }, true},
        {11, "2B05", [](const Value& v) { return v.toRecord<ConnectionType>() == ConnectionType::usb; }, true},
        {12, "2C04", [](const Value& v) { return v.toRecord<BillType>() == BillType::unknown; }, false},
        {12, "2C09", [](const Value& v) { return v.toRecord<BillType>() == BillType::customer_receipt; }, true},
        {13, "2D02", [](const Value& v) { return v.toRecord<POSDeviceType>() == POSDeviceType::thermal; }, true},
        {14, "2E01", [](const Value& v) { return v.toRecord<DeviceFontWeight>() == DeviceFontWeight::medium; }, false},
        {15, "2F02", [](const Value& v) { return v.toRecord<DevicePaperSize>() == DevicePaperSize::mm58; }, false},
        {15, "2F03", [](const Value& v) { return v.toRecord<DevicePaperSize>() == DevicePaperSize::mm76; }, true},
        {17, "3101", [](const Value& v) { return v.toRecord<DevicePrinterMode>() == DevicePrinterMode::label; }, false},
        {24, "3802", [](const Value& v) { return v.toRecord<DiscountAction>() == DiscountAction::fixed_percent; }, false},
        {24, "3801", [](const Value& v) { return v.toRecord<DiscountAction>() == DiscountAction::fixed_amount; }, true},
        {24, "3803", [](const Value& v) { return v.toRecord<DiscountAction>() == DiscountAction::fixed_price; }, false},
        {25, "3902", [](const Value& v) { return v.toRecord<DPI>() == DPI::dpi600; }, false},
        {25, "3903", [](const Value& v) { return v.toRecord<DPI>() == DPI::dpi200; }, true},
        {8, "2805", [](const Value& v) { return v.toRecord<ProductType>() == ProductType::configurable; }, false},
        {8, "2806", [](const Value& v) { return v.toRecord<ProductType>() == ProductType::product; }, true},
        {2, "2203", [](const Value& v) { return v.toRecord<ItemVisibilityEnum>() == ItemVisibilityEnum::visible; }, true},
        {23, "3701", [](const Value& v) { return v.toRecord<ChannelEnum>() == ChannelEnum::web; }, false},
        {26, "3A02", [](const Value& v) { return v.toRecord<LinkedProductType>() == LinkedProductType::addons; }, true},
    };
    int warnings = 0;
    for (const auto& c : cases) {
        const QByteArray bytes = hex(c.bytes);
        BinaryReader r(bytes, &registry);
        const Value v = r.readValue();
        EXPECT_TRUE(c.check(v)) << c.bytes;
        warnings += c.warns;
    }
    EXPECT_EQ(logs.count(LogLevel::Warning), warnings);

    // Written bytes of the members with gaps in their numbering.
    EXPECT_EQ(write(ConnectionType::sunmi_internal), hex("2B04"));
    EXPECT_EQ(write(DiscountAction::fixed_percent), hex("3802"));
    EXPECT_EQ(write(DiscountAction::fixed_price), hex("3803"));
    EXPECT_EQ(write(BillType::unknown), hex("2C04"));
}

TEST_F(StoredForms, FieldCountsOfTheRecordForms) {
    struct Case {
        QByteArray bytes;
        quint8 typeByte;
        quint8 count;
    };
    POSPrinterDevice d;
    d.id = QStringLiteral("x");
    const std::vector<Case> cases = {
        {write(d), 0x2A, 17},
        {write(PosPrinterSetting{}), 0x30, 15},
        {write(PrinterNumberConsecutive{}), 0x32, 4},
        {write(DiscountModel{}), 0x26, 5},
        {write(BillableProductMetadata{}), 0x29, 6},
        {write(BillableMetadataLog{}), 0x3C, 5},
        {write(LinkedProductMetadata{}), 0x3B, 1},
        {write(Product{}), 0x20, 37},
        {write(ProductSize{}), 0x23, 11},
        {write(ProductOptionType{}), 0x27, 7},
        {write(ProductOption{}), 0x21, 6},
        {write(LinkedProductGroup{}), 0x24, 7},
        {write(LinkedProduct{}), 0x25, 15},
        {write(OpeningHour{}), 0x33, 3},
        {write(TimeRange{}), 0x34, 5},
        {write(SizePrice{}), 0x3D, 3},
        {write(ProductSettingPrice{}), 0x35, 5},
        {write(ProductPriority{}), 0x36, 4},
    };
    for (const auto& c : cases) {
        ASSERT_GE(c.bytes.size(), 2);
        EXPECT_EQ(quint8(c.bytes[0]), c.typeByte);
        EXPECT_EQ(quint8(c.bytes[1]), c.count) << int(c.typeByte);
    }
    EXPECT_EQ(write(LinkedProductMetadata{}), hex("3B 01 00 00"));
    // A linked product never writes field number 1.
    EXPECT_EQ(write(LinkedProduct{}).mid(2, 4), hex("00 00 02 00"));
}

TEST_F(StoredForms, DiscountAndMetadataGoldenBytes) {
    DiscountModel m;
    m.id = QStringLiteral("d");
    m.price = 2.5;
    m.priority = 2;
    m.discountAction = DiscountAction::fixed_percent;
    const QByteArray expected =
        hex("26 05 00 04 01000000 64 01 02 0000000000000440 02 0A 00000000 03 01 0000000000000040 04 3802");
    EXPECT_EQ(write(m).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(read<DiscountModel>(expected), m);
    // Without fields 1 and 4: price 0 and no action.
    const auto sparse = read<DiscountModel>(hex("26 01 00 04 01000000 64"));
    EXPECT_EQ(sparse.price, 0);
    EXPECT_FALSE(sparse.discountAction.has_value());

    BillableProductMetadata b;
    b.startTime = DateTime::fromMSecsSinceEpoch(1000, true);
    b.price = 600;
    const QByteArray bb = write(b);
    EXPECT_EQ(bb.left(13), hex("29 06 00 12 0000000000408F40 01"));
    EXPECT_EQ(read<BillableProductMetadata>(bb), b);
}

TEST_F(StoredForms, SettingWithoutCopiesAndNumbersStoredAsAnyKind) {
    // Field 8 missing: one copy of each kind. Paper height stored as a real: truncated.
    const auto s = read<PosPrinterSetting>(hex("30 01 0C 02 0000000000003F40"));  // 31.0
    EXPECT_EQ(s.numberConsecutive, PrinterNumberConsecutive{});
    EXPECT_EQ(s.paperHeight, 31);
    EXPECT_THROW(read<PosPrinterSetting>(hex("30 01 01 04 00000000")), box::TypeError);  // text for a flag
    EXPECT_THROW(read<PosPrinterSetting>(hex("30 02 01 03 01")), box::RangeError);       // ends early
}

// A window's times are held as minutes of the day, yet every text is written back as it came: by
// the tree reader, the streaming reader and the stored forms alike. The minute is the one the
// text's "HH:mm" start names, if any.
TEST_F(StoredForms, ScheduleTimesGoBackAsTheyCame) {
    struct Case {
        const char* time;  // the value as it stands in the JSON
        std::optional<int> minute;
    };
    const Case cases[] = {
        {R"("08:00")", 480},           {R"("00:00")", 0},
        {R"("23:59")", 1439},          {R"("08:00:00")", 480},
        {R"("08:30 pm")", 510},        {R"("8:00")", std::nullopt},
        {R"("24:00")", std::nullopt},  {R"("12:60")", std::nullopt},
        {R"("")", std::nullopt},       {R"("08-00")", std::nullopt},
        {R"("é08:00")", std::nullopt}, {"null", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const std::string text =
            std::string(R"({"id":"r","fromHour":)") + c.time +
            R"(,"toHour":"22:00","price":900.0,"sizePrices":[{"sizeId":"s","price":800.0,"sizeName":null}]})";
        const std::string written = json::OJson::parse(text).dump();  // escapes as the writer does
        const TimeRange tree = TimeRange::fromJson(json::Json::parse(text));
        const TimeRange streamed = codec::readOnDemand<TimeRange>(text);
        EXPECT_EQ(tree, streamed);
        EXPECT_EQ(tree.fromHour.minuteOfDay(), c.minute);
        EXPECT_EQ(tree.fromHour.has_value(), std::string_view(c.time) != "null");
        EXPECT_EQ(tree.toHour.minuteOfDay(), 22 * 60);
        EXPECT_EQ(tree.toJson().dump(), written);
        EXPECT_EQ(streamed.toJson().dump(), written);
        const TimeRange stored = read<TimeRange>(write(streamed));
        EXPECT_EQ(stored, streamed);
        EXPECT_EQ(stored.toJson().dump(), written);
    }
}

// A product's sale hours and price schedule as the back office sends them, two days of two
// windows each: read either way and written back (as JSON or through the stored forms), they
// give the same JSON.
TEST_F(StoredForms, SaleHoursAndPriceSchedulesGoBackAsTheyCame) {
    const std::string hours =
        R"([{"type":1,"name":"Mon","timeRanges":[{"id":"a","fromHour":"07:00","toHour":"11:00","price":500.0,"sizePrices":[)"
        R"({"sizeId":"s1","price":450.0,"sizeName":"S"},{"sizeId":"s2","price":550.0,"sizeName":null}]},)"
        R"({"id":"b","fromHour":"17:00:00","toHour":"23:59","price":null,"sizePrices":[]}]},)"
        R"({"type":99,"name":null,"timeRanges":[{"id":null,"fromHour":null,"toHour":"9:5","price":1.5,"sizePrices":[]}]}])";
    const std::string text =
        R"({"id":"p","openingHours":)" + hours +
        R"(,"settingPrices":[{"id":"sp","name":"Happy hour","startAt":"2024-01-01T00:00:00.000Z","endAt":null,)"
        R"("jsonOpeningHourPrices":)" +
        hours + R"(},{"id":"sp2","name":null,"startAt":null,"endAt":null,"jsonOpeningHourPrices":[]}]})";
    const json::OJson sent = json::OJson::parse(text);
    const Product tree = Product::fromJson(json::Json::parse(text));
    const Product streamed = codec::readOnDemand<Product>(text);
    EXPECT_EQ(tree, streamed);
    ASSERT_EQ(streamed.openingHours.size(), 2u);
    EXPECT_EQ(streamed.openingHours[0].timeRanges[1].fromHour.minuteOfDay(), 17 * 60);
    EXPECT_EQ(streamed.settingPrices.size(), 2u);
    const Product stored = read<Product>(write(streamed));
    EXPECT_EQ(stored, streamed);
    for (const Product* p : {&tree, &streamed, &stored}) {
        const json::OJson back = p->toJson();
        for (const char* key : {"openingHours", "settingPrices"}) EXPECT_EQ(back[key].dump(), sent[key].dump()) << key;
    }
}

TEST_F(StoredForms, CatalogueRecordsRoundTripWithTheirNesting) {
    Product p;
    p.id = QStringLiteral("prod");
    p.name = QStringLiteral("Latte");
    p.price = 450;
    p.visibility = ItemVisibilityEnum::unavailable;
    p.type = ProductType::billable;
    p.isDetail = true;
    p.note = QStringLiteral("no sugar");
    p.metaData = BillableProductMetadata{DateTime::fromMSecsSinceEpoch(5000, false),
                                         std::nullopt,
                                         12.5,
                                         BillableMetadataLog{std::nullopt, std::nullopt, {TimeRange{}}, {}, QStringLiteral("n")},
                                         std::nullopt,
                                         std::nullopt};
    ProductSize size;
    size.id = QStringLiteral("s");
    size.isSelected = true;
    size.linkedProductGroups = std::vector<LinkedProductGroup>{};
    p.productSizes = {size, ProductSize{}};
    ProductOptionType ot;
    ot.name = QStringLiteral("Milk");
    ot.productOptions =
        std::vector<ProductOption>{ProductOption{{}, {}, {}, QStringLiteral("1"), true, ItemVisibilityEnum::hidden}};
    p.productOptionTypes = {ot};
    LinkedProduct lp;
    lp.name = QStringLiteral("Shot");
    lp.qty = 2;
    lp.metaData = LinkedProductMetadata{3.0};
    lp.discounts = {DiscountModel{}};
    LinkedProductGroup g;
    g.linkedProducts = {lp};
    g.type = LinkedProductType::modifiers;
    p.linkedProductGroups = {g};
    p.openingHours = {OpeningHour{1,
                                  QStringLiteral("Mon"),
                                  {TimeRange{QStringLiteral("t"),
                                             QStringLiteral("08:00"),
                                             QStringLiteral("10:00"),
                                             300.0,
                                             {SizePrice{QStringLiteral("s"), 1.0, std::nullopt}}}}}};
    p.priority = {ProductPriority{QStringLiteral("shop"), ChannelEnum::web, 4, std::nullopt}};
    ProductSettingPrice sp;
    sp.startAt = DateTime::fromMSecsSinceEpoch(86400000, true);
    p.settingPrices = {sp};
    p.discount = DiscountModel{QStringLiteral("d"), 100, {}, std::nullopt, DiscountAction::fixed_price};

    const Product back = read<Product>(write(p));
    EXPECT_EQ(back, p);
    EXPECT_EQ(back.productSizes[0].isSelected, true);
    EXPECT_TRUE(back.productSizes[0].linkedProductGroups.has_value());
    EXPECT_FALSE(back.productSizes[1].linkedProductGroups.has_value());
    EXPECT_EQ(back.linkedProductGroups[0].linkedProducts[0].metaData->discountedPrice, 3.0);
    EXPECT_EQ(back.productOptionTypes[0].productOptions->at(0).visibility, ItemVisibilityEnum::hidden);
}

// Read through a box store's stored forms, a product keeps its option groups and linked groups as
// their stored bytes: built when first looked at (the stored forms may be gone by then), written
// back as the same bytes without being built, and a kept group whose bytes hold a value of the
// wrong kind reads as empty with the store's error in the log.
TEST(StoredProductGroups, StayAsStoredUntilLookedAtAndGoBackAsTheSameBytes) {
    auto shared = std::make_shared<box::TypeRegistry>();
    registerAllAdapters(*shared);
    Product p;
    p.id = QStringLiteral("prod");
    ProductOptionType ot;
    ot.name = QStringLiteral("Milk");
    ot.productOptions = std::vector<ProductOption>{ProductOption{{}, {}, {}, QStringLiteral("1"), false, {}}};
    p.productOptionTypes = {ot};
    LinkedProduct lp;
    lp.name = QStringLiteral("Shot");
    lp.qty = 2;
    lp.metaData = LinkedProductMetadata{3.0};
    LinkedProductGroup g;
    g.linkedProducts = {lp};
    p.linkedProductGroups = {g, g};
    BinaryWriter w(shared.get());
    w.writeValue(Value::record(p));
    const QByteArray bytes = w.take();

    auto readBack = [&](const QByteArray& from) {
        BinaryReader r(from, shared.get());
        Product out = r.readValue().toRecord<Product>();
        EXPECT_EQ(r.remaining(), 0);
        return out;
    };
    const Product back = readBack(bytes);
    EXPECT_FALSE(back.linkedProductGroups.isDecoded());
    EXPECT_FALSE(back.productOptionTypes.isDecoded());
    EXPECT_EQ(back.linkedProductGroups.size(), 2u);
    EXPECT_EQ(back.productOptionTypes.size(), 1u);

    BinaryWriter again(shared.get());
    again.writeValue(Value::record(back));
    EXPECT_EQ(again.take(), bytes);
    EXPECT_EQ(back, p);
    EXPECT_FALSE(back.linkedProductGroups.isDecoded());

    shared.reset();  // the store is gone; the kept bytes still hold its stored forms
    EXPECT_EQ(back.linkedProductGroups[1].linkedProducts[0].metaData->discountedPrice, 3.0);
    EXPECT_EQ(*back.productOptionTypes[0].productOptions->at(0).name, QStringLiteral("1"));

    // "Shot" is stored as a text (type byte, 4-byte length, 4 bytes); as a number (type byte,
    // 8 bytes) the shape still holds, the kind is wrong.
    auto registry = std::make_shared<box::TypeRegistry>();
    registerAllAdapters(*registry);
    shared = registry;
    QByteArray damaged = bytes;
    const qsizetype at = damaged.indexOf("Shot");
    ASSERT_GT(at, 5);
    ASSERT_EQ(quint8(damaged[at - 5]), box::tag::text);
    damaged[at - 5] = char(box::tag::integer);
    pos::test::LogCapture logs;
    const Product hurt = readBack(damaged);
    EXPECT_EQ(hurt.productOptionTypes.size(), 1u);
    EXPECT_EQ(hurt.linkedProductGroups.size(), 2u);
    EXPECT_TRUE(hurt.linkedProductGroups.get().empty());
    EXPECT_TRUE(logs.contains(QStringLiteral("[Hive] Error")));
    EXPECT_EQ(hurt.productOptionTypes[0].name, QStringLiteral("Milk"));
}

// A catalogue read from a reply and then saved holds the groups it kept as the reply's text as
// their stored bytes instead: still not built, equal to what was read, written as the bytes the
// built groups write, and built from those bytes on the first look, the stored forms gone or not.
// A group already built stays as it is.
TEST(StoredProductGroups, KeptAsTheRepliesTextTurnStoredWhenSaved) {
    const std::string text = R"([
      {"id":"p1","productOptionTypes":[{"id":"ot","name":"Sugar","productOptions":[{"id":"o2","name":"10"},{"id":"o1","name":"2"}]}],
       "linkedProductGroups":[{"id":"lg","type":"addons","linkedProducts":[{"id":"l2","name":"B","price":150,"qty":1,
                               "metaData":{"discountedPrice":120}},{"id":"l1","name":"A","price":100}]}]},
      {"id":"p2","linkedProductGroups":[{"id":"g2","linkedProducts":[{"id":"l3","name":"C"}]}]}])";
    std::vector<Product> tree;
    for (const auto& e : json::parse(std::string_view(text))) tree.push_back(Product::fromJson(e));
    std::vector<Product> products;
    codec::OnDemandDocument doc;
    doc.read(text, [&](codec::OnDemandIn& in) {
        in.elements([&](codec::OnDemandIn& e) { codec::readStreamedRecord(e, products.emplace_back(), "Product"); });
    });
    ASSERT_EQ(products.size(), 2u);
    ASSERT_FALSE(products[0].linkedProductGroups.isDecoded());
    const auto* asRead = products[0].linkedProductGroups.source();
    ASSERT_NE(asRead, nullptr);
    EXPECT_EQ(products[1].linkedProductGroups[0].linkedProducts.size(), 1u);  // looked at: built

    auto registry = std::make_shared<box::TypeRegistry>();
    registerAllAdapters(*registry);
    holdGroupsStored(products, *registry);

    const Product& held = products[0];
    EXPECT_FALSE(held.linkedProductGroups.isDecoded());
    EXPECT_FALSE(held.productOptionTypes.isDecoded());
    EXPECT_NE(held.linkedProductGroups.source(), asRead);
    EXPECT_EQ(held.linkedProductGroups.size(), 1u);
    EXPECT_EQ(held.productOptionTypes.size(), 1u);
    EXPECT_TRUE(products[1].linkedProductGroups.isDecoded());
    EXPECT_EQ(products, tree);
    auto written = [&](const Product& p) {
        BinaryWriter w(registry.get());
        w.writeValue(Value::record(p));
        return w.take();
    };
    EXPECT_EQ(written(held), written(tree[0]));
    EXPECT_FALSE(held.linkedProductGroups.isDecoded());

    registry.reset();
    const LinkedProductGroup& group = held.linkedProductGroups[0];
    ASSERT_EQ(group.linkedProducts.size(), 2u);
    EXPECT_EQ(*group.linkedProducts[0].id, QStringLiteral("l1"));
    EXPECT_EQ(group.linkedProducts[1].metaData->discountedPrice, 120.0);
    EXPECT_EQ(*held.productOptionTypes[0].productOptions->at(0).id, QStringLiteral("o1"));
}

// The discounts of a product, a size and a linked product and a line's billing data are held on
// the heap, but their stored forms and JSON are those of optionals held in the record: the
// expected texts below are what records with the members held inline wrote.
TEST_F(StoredForms, HeapHeldMembersKeepTheirStoredBytesAndJson) {
    Product p;
    p.id = QStringLiteral("p1");
    p.discount =
        DiscountModel{.id = QStringLiteral("d"), .price = 300, .priority = 1, .discountAction = DiscountAction::fixed_price};
    p.manualDiscount = DiscountModel{.id = QStringLiteral("m"), .price = 10};
    BillableProductMetadata meta;
    meta.startTime = DateTime::utcOf(2024, 5, 1, 8, 0);
    meta.price = 60;
    p.metaData = meta;
    ProductSize s;
    s.id = QStringLiteral("s1");
    s.price = 400;
    s.discount = DiscountModel{.id = QStringLiteral("sd"), .price = 380};
    s.manualDiscount = DiscountModel{.id = QStringLiteral("sm"), .price = 5};
    s.isSelected = true;
    LinkedProduct l;
    l.id = QStringLiteral("l");
    l.price = 50;
    l.discount = DiscountModel{.id = QStringLiteral("ld"), .price = 40};

    const auto check = [&](const auto& record, const QByteArray& bytes, const std::string& jsonText) {
        using T = std::decay_t<decltype(record)>;
        EXPECT_EQ(write(record).toHex(' '), bytes.toHex(' '));
        EXPECT_EQ(this->template read<T>(bytes), record);
        EXPECT_EQ(record.toJson().dump(), jsonText);
        EXPECT_EQ(T::fromJson(json::parse(std::string_view(jsonText))).toJson().dump(), jsonText);
    };
    check(p,
          hex("20 25 00 04 02 00 00 00 70 31 01 00 02 02 00 00 00 00 00 00 00 00 03 00 04 00 05 00 06 00 07 "
              "00 08 00 09 00 0a 03 00 0b 00 0c 0a 00 00 00 00 0d 0a 00 00 00 00 0e 0a 00 00 00 00 0f 01 00 "
              "00 00 00 00 00 f0 3f 10 00 11 02 00 00 00 00 00 00 00 00 12 02 00 00 00 00 00 00 00 00 13 02 "
              "00 00 00 00 00 00 00 00 14 00 15 00 16 26 05 00 04 01 00 00 00 64 01 02 00 00 00 00 00 c0 72 "
              "40 02 0a 00 00 00 00 03 01 00 00 00 00 00 00 f0 3f 04 38 03 17 26 05 00 04 01 00 00 00 6d 01 "
              "02 00 00 00 00 00 00 24 40 02 0a 00 00 00 00 03 00 04 00 18 03 00 19 28 03 1a 03 00 1b 29 06 "
              "00 12 00 00 40 ae 32 f3 78 42 01 01 00 02 02 00 00 00 00 00 00 4e 40 03 00 04 00 05 00 1c 03 "
              "00 1d 0a 00 00 00 00 1e 0a 00 00 00 00 1f 0a 00 00 00 00 20 0a 00 00 00 00 21 00 22 00 23 00 "
              "24 00"),
          std::string(R"({"id":"p1","name":null,"price":0.0,"photo":null,"visibility":null,"description":null,)"
                      R"("takeawayAllowance":null,"isTopping":null,"tax":null,"thumbnail":null,)"
                      R"("applyToppingBySize":false,"isPriceIncludedTax":null,"productSizes":[],"productOptionTypes":[],)"
                      R"("linkedProductGroups":[],"quantity":1,"totalPrice":0.0,"priceWithoutDiscount":0.0,)"
                      R"("taxAmount":0.0,"discount":{"id":"d","price":300.0,"jsonOpeningHours":[],"priority":1,)"
                      R"("discountAction":"fixed_price"},"type":"simple","isCreateQuickly":false,)"
                      R"("isInventoryTracking":false,"openingHours":[],"settingPrices":[],"priority":[],"discounts":[],)"
                      R"("skuCode":null,"seat":null,"backgroundColor":null,"fixedPrice":null})"));
    check(s,
          hex("23 0b 00 04 02 00 00 00 73 31 01 00 02 00 03 02 00 00 00 00 00 00 79 40 04 00 05 26 05 00 04 "
              "02 00 00 00 73 64 01 02 00 00 00 00 00 c0 77 40 02 0a 00 00 00 00 03 00 04 00 06 00 07 00 08 "
              "0a 00 00 00 00 09 03 01 0a 26 05 00 04 02 00 00 00 73 6d 01 02 00 00 00 00 00 00 14 40 02 0a "
              "00 00 00 00 03 00 04 00"),
          std::string(R"({"id":"s1","productId":null,"size":null,"price":400.0,"linkedProductGroups":null,)"
                      R"("discount":{"id":"sd","price":380.0,"jsonOpeningHours":[],"priority":null,)"
                      R"("discountAction":null},"sizeDescription":null,"visibility":null,"discounts":[]})"));
    check(l,
          hex("25 0f 00 04 01 00 00 00 6c 02 00 03 00 04 00 05 00 06 00 07 02 00 00 00 00 00 00 49 40 08 00 "
              "09 26 05 00 04 02 00 00 00 6c 64 01 02 00 00 00 00 00 00 44 40 02 0a 00 00 00 00 03 00 04 00 "
              "0a 22 00 0b 01 00 00 00 00 00 00 00 00 0c 03 00 0d 0a 00 00 00 00 0e 00 0f 0a 00 00 00 00"),
          std::string(R"({"id":"l","productId":null,"productSizeId":null,"linkedProductId":null,)"
                      R"("linkedProductSizeId":null,"name":null,"price":50.0,"tax":null,"discount":{"id":"ld",)"
                      R"("price":40.0,"jsonOpeningHours":[],"priority":null,"discountAction":null},)"
                      R"("visibility":"visible","qty":0,"isInventoryTracking":false,"discounts":[],"metaData":null,)"
                      R"("productOptionTypes":[]})"));

    // A copied product holds values of its own.
    Product copy = p;
    copy.discount->price = 1;
    copy.metaData->price = 1;
    EXPECT_EQ(p.discount->price, 300);
    EXPECT_EQ(p.metaData->price, 60.0);
}

TEST_F(StoredForms, ProductWithFewerFieldsReadsDefaultsAndIgnoresUnknownNumbers) {
    BinaryWriter w(&registry);
    w.writeByte(0x20);
    w.writeByte(2);
    w.writeField(0, Value::text(QStringLiteral("p")));
    w.writeField(40, Value::flag(true));
    const auto p = read<Product>(w.bytes());
    EXPECT_EQ(p.id, QStringLiteral("p"));
    EXPECT_EQ(p.type, ProductType::simple);
    EXPECT_EQ(p.quantity, 1);
    EXPECT_FALSE(p.isDetail);
    EXPECT_TRUE(p.discounts.empty());
}

TEST(PrinterBox, PrintersSurviveReopeningUnderTheirBoxName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    POSPrinterDevice a;
    a.id = QStringLiteral("a");
    a.billTypes = {BillType::customer_receipt};
    POSPrinterDevice b = a;
    b.id = QStringLiteral("b");
    b.type = ConnectionType::usb;
    {
        auto store = BoxStore::open(dir.path());
        HiveRegistrar::registerAdapters(*store);
        auto& box = store->openBox<POSPrinterDevice>(POSPrinterDevice::boxName());
        box.addAll({a, b});
        box.putAt(0, a.copyWithConfigIP(QStringLiteral("192.168.1.9")));
    }
    EXPECT_EQ(POSPrinterDevice::boxName(), QStringLiteral("pos.printer_device.v1"));
    EXPECT_TRUE(QFile::exists(box::BoxFiles::of(dir.path(), QStringLiteral("pos.printer_device.v1")).content));
    auto store = BoxStore::open(dir.path());
    HiveRegistrar::registerAdapters(*store);
    const auto printers = store->openBox<POSPrinterDevice>(POSPrinterDevice::boxName()).values();
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(printers[0].ip, QStringLiteral("192.168.1.9"));
    EXPECT_EQ(printers[1], b);
}

}  // namespace
