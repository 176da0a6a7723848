#include "data/models/catalog/product.h"
#include "catalog_test_support.h"

#include <gtest/gtest.h>

namespace pos::test {
namespace {

using json::Json;

Product roundTrip(const Product& p) { return Product::fromJson(json::toUnordered(p.toJson())); }

TEST(ProductJson, defaultsOfAnEmptyRecord) {
    const auto p = Product::fromJson(Json::parse("{}"));
    EXPECT_EQ(p.type, ProductType::simple);
    EXPECT_EQ(p.quantity, 1);
    EXPECT_EQ(p.price, 0);
    EXPECT_FALSE(p.isDetail);
    EXPECT_TRUE(p.productSizes.empty());
    EXPECT_TRUE(p.settingPrices.empty());
    EXPECT_TRUE(p.priority.empty());
    EXPECT_EQ(p.visibility, std::nullopt);
}

TEST(ProductJson, lineFieldsNeverTravel) {
    const auto p = Product::fromJson(Json::parse(R"({"note":"x","uuid":"u","isDetail":true,"quantity":2.9,"type":"robot"})"));
    EXPECT_EQ(p.note, std::nullopt);
    EXPECT_EQ(p.uuid, std::nullopt);
    EXPECT_FALSE(p.isDetail);
    EXPECT_EQ(p.quantity, 2);
    EXPECT_EQ(p.type, ProductType::simple);
    auto line = p.copyWith({.note = QStringLiteral("no ice"), .uuid = QStringLiteral("u1")});
    const auto j = line.toJson();
    EXPECT_FALSE(j.contains("note"));
    EXPECT_FALSE(j.contains("uuid"));
    EXPECT_FALSE(j.contains("manualDiscount"));
    EXPECT_EQ(j.size(), 31u);
    EXPECT_EQ(j.begin().key(), "id");
    EXPECT_EQ(j["type"], "simple");
}

struct BadProduct {
    const char* label;
    const char* text;
};
class ProductWrongKinds : public ::testing::TestWithParam<BadProduct> {};
TEST_P(ProductWrongKinds, failTheRead) {
    EXPECT_THROW(Product::fromJson(Json::parse(GetParam().text)), json::ReadError) << GetParam().label;
}
INSTANTIATE_TEST_SUITE_P(Kinds, ProductWrongKinds,
                         ::testing::Values(BadProduct{"unknown visibility", R"({"visibility":"gone"})"},
                                           BadProduct{"text price", R"({"price":"12"})"},
                                           BadProduct{"object as list", R"({"productSizes":{}})"},
                                           BadProduct{"number in list of objects", R"({"openingHours":[1]})"},
                                           BadProduct{"size visibility", R"({"productSizes":[{"visibility":"gone"}]})"},
                                           BadProduct{"bad schedule date", R"({"settingPrices":[{"startAt":"tomorrow"}]})"},
                                           BadProduct{"flag as text", R"({"applyToppingBySize":"true"})"},
                                           BadProduct{"not an object", R"([1,2])"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ProductJson, fullRoundTrip) {
    const Json j = Json::parse(R"({"id":"p1","name":"Tea","price":350,"photo":"a.png","visibility":"unavailable",
      "description":"d","takeawayAllowance":true,"isTopping":false,"tax":8,"thumbnail":"t","applyToppingBySize":true,
      "isPriceIncludedTax":false,
      "productSizes":[{"id":"s1","productId":"p1","size":"L","price":400,"linkedProductGroups":[{"id":"g","type":"modifiers"}],
                       "discount":null,"sizeDescription":"a_b","visibility":"visible","discounts":[{"id":"d1","price":300}]}],
      "productOptionTypes":[{"id":"o1","productOptions":[{"id":"x","name":"Hot"}]}],
      "linkedProductGroups":[{"id":"g1","maxTopping":2,"linkedProducts":[{"id":"l","name":"Milk","price":50}]}],
      "quantity":3,"totalPrice":1050,"priceWithoutDiscount":1100,"taxAmount":77.5,"discount":{"id":"d","price":300,
      "jsonOpeningHours":[{"type":99,"timeRanges":[{"fromHour":"08:00","toHour":"10:00"}]}],"priority":1,"discountAction":"fixed_price"},
      "type":"configurable","isCreateQuickly":true,"isInventoryTracking":true,
      "openingHours":[{"type":3.0,"name":"Wed","timeRanges":[]}],
      "settingPrices":[{"id":"sp","name":"Happy","startAt":"2024-05-01T08:00:00Z","endAt":null,"jsonOpeningHourPrices":[]}],
      "priority":[{"shopId":"shop","channel":"pos","priority":2.7,"categoryId":"c"}],"discounts":[],
      "skuCode":"SKU","seat":2,"backgroundColor":"#fff","fixedPrice":12.5})");
    const auto p = Product::fromJson(j);
    EXPECT_EQ(p.openingHours[0].type, 3);
    EXPECT_EQ(p.priority[0].priority, 2);
    EXPECT_EQ(p.settingPrices[0].startAt, DateTime::utcOf(2024, 5, 1, 8, 0));
    EXPECT_EQ(p.toJson()["settingPrices"][0]["startAt"], "2024-05-01T08:00:00.000Z");
    EXPECT_EQ(p.discount->discountAction, DiscountAction::fixed_price);
    EXPECT_EQ(roundTrip(p), p);
    EXPECT_EQ(ProductSizeExt::configureOptions(p.productSizes[0]), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(ProductSizeExt::configureOptions(ProductSize{}), QStringList({QString()}));
    // A size's linked groups stay absent when missing.
    EXPECT_FALSE(ProductSize::fromJson(Json::parse("{}")).linkedProductGroups.has_value());
}

TEST(ProductCopies, copyWithKeepsAndNullableClears) {
    Product p;
    p.manualDiscount = DiscountModel{.id = QStringLiteral("m"), .price = 10};
    const auto q = p.copyWith({.quantity = 4});
    EXPECT_EQ(q.quantity, 4);
    EXPECT_EQ(q.manualDiscount, p.manualDiscount);
    const auto cleared = q.copyWithNullable({.manualDiscount = std::optional<DiscountModel>()});
    EXPECT_FALSE(cleared.manualDiscount.has_value());
    EXPECT_EQ(cleared.quantity, 4);
}

TEST(ProductCopies, freshLineFromAProduct) {
    // Value-initialised: GCC 12's optimiser otherwise takes the lists' inline room for read
    // before it is written and warns on the assignments below.
    Product p{};
    p.id = QStringLiteral("p");
    p.quantity = 3;
    p.totalPrice = 900;
    p.priceWithoutDiscount = 1000;
    p.taxAmount = 9;
    p.uuid = QStringLiteral("u");
    p.description = QStringLiteral("desc");
    p.note = QStringLiteral("note");
    p.seat = 2;
    p.isCreateQuickly = true;
    p.priority = {ProductPriority{}};
    p.manualDiscount = DiscountModel{.id = QStringLiteral("m")};
    LinkedProductGroup g;
    LinkedProduct lp;
    lp.metaData = LinkedProductMetadata{70};
    g.linkedProducts = {lp};
    p.linkedProductGroups = {g};
    ProductSize s;
    s.isSelected = true;
    s.linkedProductGroups = std::nullopt;
    p.productSizes = {s};
    const auto f = p.copyWithoutQuantity();
    EXPECT_EQ(f.quantity, 1);
    EXPECT_EQ(f.totalPrice, 0);
    EXPECT_EQ(f.priceWithoutDiscount, 0);
    EXPECT_EQ(f.taxAmount, 0);
    EXPECT_EQ(f.uuid, std::nullopt);
    EXPECT_EQ(f.description, std::nullopt);
    EXPECT_EQ(f.note, p.note);
    EXPECT_EQ(f.seat, 2);
    EXPECT_EQ(f.manualDiscount, p.manualDiscount);
    EXPECT_FALSE(f.isCreateQuickly);
    EXPECT_TRUE(f.priority.empty());
    EXPECT_EQ(f.linkedProductGroups[0].linkedProducts[0].metaData, LinkedProductMetadata{});
    ASSERT_TRUE(f.productSizes[0].linkedProductGroups.has_value());
    EXPECT_TRUE(f.productSizes[0].linkedProductGroups->empty());
    EXPECT_TRUE(f.productSizes[0].isSelected);
}

TEST(ProductSizeCopies, choosingKeepsVisibility) {
    ProductSize s;
    s.visibility = ItemVisibilityEnum::hidden;
    EXPECT_EQ(s.copyWith({.isSelected = true}).visibility, ItemVisibilityEnum::hidden);
    s.manualDiscount = DiscountModel{};
    EXPECT_FALSE(s.copyWithNullable(std::nullopt).manualDiscount.has_value());
}

class ProductPricing : public ::testing::Test {
protected:
    // Monday 2024-03-04 10:30:20 in Saigon.
    ScopedFakeClock clock{DateTime::utcOf(2024, 3, 4, 3, 30, 20).toLocal()};
};

TEST_F(ProductPricing, basePriceOrder) {
    ScopedShop shop(kSaigon);
    Product p;
    p.price = 1000;
    EXPECT_DOUBLE_EQ(ProductExt::basePrice(p), 1000);
    p.settingPrices = {schedule({day(99, {range("10:00", "11:00", 900)})})};
    EXPECT_EQ(ProductExt::getDynamicPrice(p), 900);
    EXPECT_DOUBLE_EQ(ProductExt::basePrice(p), 900);
    p.discount = DiscountModel{.id = QStringLiteral("d"), .price = 800};
    EXPECT_DOUBLE_EQ(ProductExt::basePrice(p), 800);
    EXPECT_DOUBLE_EQ(ProductExt::basePriceWithoutManualDiscount(p), 800);
    p.manualDiscount = DiscountModel{.id = QStringLiteral("m"), .price = 700};
    EXPECT_DOUBLE_EQ(ProductExt::basePrice(p), 700);
    EXPECT_DOUBLE_EQ(ProductExt::basePriceWithoutManualDiscount(p), 800);
    EXPECT_EQ(ProductExt::discountIds(p), QStringList({QStringLiteral("d"), QStringLiteral("m")}));
}

TEST_F(ProductPricing, discountsListHidesSingleDiscount) {
    ScopedShop shop(kSaigon);
    Product p;
    p.discount = DiscountModel{.id = QStringLiteral("d"), .price = 1};
    EXPECT_TRUE(ProductExt::isDiscount(p));
    p.discounts = {
        DiscountModel{.id = QStringLiteral("evening"), .price = 1, .jsonOpeningHours = {day(99, {range("18:00", "20:00", {})})}}};
    EXPECT_FALSE(ProductExt::validDiscount(p).has_value());
    EXPECT_FALSE(ProductExt::isDiscount(p));
}

TEST_F(ProductPricing, scheduleEndsCutToMinute) {
    ScopedShop shop(kSaigon);
    Product p;
    p.price = 1000;
    const auto hours = SaleHours{day(99, {range("00:00", "23:59", 500)})};
    p.settingPrices = {schedule(hours, std::nullopt, DateTime::utcOf(2024, 3, 4, 3, 30, 45))};
    EXPECT_EQ(ProductExt::getDynamicPrice(p), std::nullopt);  // 10:30:45 cut to 10:30:00, now 10:30:20
    p.settingPrices = {schedule(hours, DateTime::utcOf(2024, 3, 4, 3, 30, 45))};
    EXPECT_EQ(ProductExt::getDynamicPrice(p), 500);
    p.settingPrices = {schedule(hours), schedule({day(99, {range("00:00", "23:59", 100)})})};
    EXPECT_EQ(ProductExt::getDynamicPrice(p), 500);  // first in list order wins
}

TEST_F(ProductPricing, sizesWithSchedulesAndLowestPrices) {
    ScopedShop shop(kSaigon);
    Product p;
    auto size = [](const char* id, double price) {
        ProductSize s;
        s.id = QString::fromLatin1(id);
        s.price = price;
        return s;
    };
    p.productSizes = {size("a", 500), size("b", 300), size("c", 400)};
    p.settingPrices = {schedule({day(99, {range("10:00", "11:00", 999, {SizePrice{QStringLiteral("a"), 200, {}}})})})};
    EXPECT_DOUBLE_EQ(ProductExt::itemPriceWithoutTax(p), 300);
    EXPECT_EQ(p.productSizes[0].price, 500);  // the product's own list keeps its order
    EXPECT_DOUBLE_EQ(ProductExt::itemDiscountPriceWithoutTax(p), 200);
    EXPECT_DOUBLE_EQ(ProductSizeExt::getBasePriceWithDynamic(p.productSizes[1], p.settingPrices), 999);
    auto noId = p.productSizes[1];
    noId.id.reset();
    EXPECT_DOUBLE_EQ(ProductSizeExt::getBasePriceWithDynamic(noId, p.settingPrices), 300);
    auto manual = p.productSizes[0];
    manual.manualDiscount = DiscountModel{.price = 50};
    EXPECT_DOUBLE_EQ(ProductSizeExt::getBasePriceWithDynamic(manual, p.settingPrices), 50);
    EXPECT_DOUBLE_EQ(ProductSizeExt::taxAmountWithDynamic(p.productSizes[0], false, p.settingPrices, 10), 20);
    EXPECT_DOUBLE_EQ(ProductSizeExt::taxAmountWithDynamic(p.productSizes[0], false, std::nullopt, 10), 50);
}

TEST_F(ProductPricing, taxOfOneUnit) {
    ScopedShop shop(std::nullopt);
    Product p;
    p.price = 1100;
    p.tax = 10;
    EXPECT_DOUBLE_EQ(ProductExt::taxAmountValue(p, true), 100);
    EXPECT_DOUBLE_EQ(ProductExt::taxAmountValue(p, false), 110);
}

TEST_F(ProductPricing, billableLine) {
    Shop s;
    s.tax = 10;
    s.isPriceIncludedTax = false;
    ScopedShop shop(kSaigon, s);
    Product p;
    p.type = ProductType::billable;
    p.price = 600;  // per hour
    p.manualDiscount = DiscountModel{.price = 1};
    BillableProductMetadata meta;
    meta.startTime = DateTime::utcOf(2024, 3, 4, 2, 0);  // 09:00 Saigon
    p.metaData = meta;
    EXPECT_TRUE(ProductExt::isBillableProcessing(p));
    EXPECT_DOUBLE_EQ(ProductExt::basePrice(p), 600);
    EXPECT_FALSE(ProductExt::isDiscount(p));
    EXPECT_FALSE(ProductExt::hasSelectedDiscount(p));
    EXPECT_DOUBLE_EQ(ProductExt::totalPriceAndBillable(p), 900);  // 09:00 to 10:30 running
    EXPECT_DOUBLE_EQ(ProductExt::taxAmountAndBillable(p), 90);    // shop rate 10 %
    p.metaData->endTime = DateTime::utcOf(2024, 3, 4, 3, 0);
    EXPECT_FALSE(ProductExt::isBillableProcessing(p));
    EXPECT_DOUBLE_EQ(ProductExt::totalPriceAndBillable(p), 600);
    p.settingPrices = {schedule({day(1, {range("09:00", "10:00", 1200)})})};
    EXPECT_DOUBLE_EQ(ProductExt::basePriceOfBillable(p), 600);  // now 10:30 is outside the window
    EXPECT_DOUBLE_EQ(ProductExt::totalPriceAndBillable(p), 1200);
}

TEST_F(ProductPricing, availabilityAndPriority) {
    Shop s;
    s.shopId = QStringLiteral("shop1");
    ScopedShop shop(kSaigon, s);
    Product p;
    EXPECT_TRUE(ProductExt::isValidProduct(p));
    p.visibility = ItemVisibilityEnum::unavailable;
    EXPECT_TRUE(ProductExt::isValidProduct(p));
    p.openingHours = {day(99, {range("18:00", "20:00", {})})};
    EXPECT_FALSE(ProductExt::isValidProduct(p));
    p.openingHours.clear();
    p.visibility = ItemVisibilityEnum::hidden;
    EXPECT_FALSE(ProductExt::isValidProduct(p));
    p.visibility.reset();
    p.isTopping = true;
    EXPECT_FALSE(ProductExt::isValidProduct(p));

    p.priority = {ProductPriority{QStringLiteral("shop1"), ChannelEnum::web, 1, QStringLiteral("c")}};
    EXPECT_EQ(ProductExt::productPriority(p, QStringLiteral("c")), std::nullopt);
    p.priority.push_back(ProductPriority{QStringLiteral("other"), ChannelEnum::pos, 2, QStringLiteral("c")});
    p.priority.push_back(ProductPriority{QStringLiteral("shop1"), ChannelEnum::pos, 3, QStringLiteral("c")});
    EXPECT_EQ(ProductExt::productPriority(p, QStringLiteral("c")), 3);

    Product q;
    q.isCreateQuickly = true;
    q.productSizes = {ProductSize{}};
    EXPECT_TRUE(ProductExt::isBaseProduct(q));
    q.isDetail = true;
    EXPECT_FALSE(ProductExt::isBaseProduct(q));
}

TEST_F(ProductPricing, chosenSizeGroupsAndConfiguration) {
    ScopedShop shop(kSaigon);
    Product p;
    p.type = ProductType::bundle;
    p.applyToppingBySize = true;
    ProductSize s;
    s.size = QStringLiteral("L");
    LinkedProductGroup combo;
    combo.maxTopping = 1;
    LinkedProduct part;
    part.qty = 1;
    part.isInventoryTracking = true;
    combo.linkedProducts = {part};
    s.linkedProductGroups = std::vector<LinkedProductGroup>{combo};
    p.productSizes = {s};
    EXPECT_EQ(ProductExt::crrLinkedProductGroups(p), std::nullopt);
    EXPECT_EQ(ProductExt::crrSize(p), QString());
    p.productSizes[0].isSelected = true;
    EXPECT_EQ(ProductExt::crrSize(p), QStringLiteral("L"));
    ASSERT_TRUE(ProductExt::crrLinkedProductGroups(p).has_value());
    EXPECT_TRUE(ProductExt::validateConfiguration(p));
    (*p.productSizes[0].linkedProductGroups)[0].linkedProducts[0].qty = 2;
    EXPECT_FALSE(ProductExt::validateConfiguration(p));
    p.linkedProductGroups = {combo};
    EXPECT_TRUE(ProductExt::trackingRecipe(p));
}

}  // namespace
}  // namespace pos::test
