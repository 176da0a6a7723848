#include "catalog_test_support.h"
#include "data/models/catalog/app_version.h"
#include "data/models/catalog/category.h"
#include "data/models/catalog/general_setting.h"
#include "data/models/catalog/linked_product.h"
#include "data/models/catalog/product_error.h"
#include "data/models/catalog/shop.h"
#include "data/models/catalog/user_info.h"

#include <gtest/gtest.h>

namespace pos::test {
namespace {

using json::Json;

template <class T>
T recordsRoundTrip(const T& t) {
    return T::fromJson(json::toUnordered(t.toJson()));
}

UserInfo userWith(const char* rights) { return UserInfo::fromJson(Json::parse(std::string(R"({"rights":)") + rights + "}")); }

TEST(UserRights, noRightsNoNames) {
    const auto u = UserInfo::fromJson(Json::parse("{}"));
    EXPECT_TRUE(u.rights.empty());
    EXPECT_EQ(u.role, UserRole::unknown);
    EXPECT_EQ(UserExt::name(u), QStringLiteral(" "));
    EXPECT_FALSE(UserExt::canCreateOrder(u));
    EXPECT_FALSE(UserExt::onlyViewKitchen(u));
}

TEST(UserRights, managerImpliesOnlyTheManagerOrRights) {
    const auto u = userWith(R"(["kiosk_manager"])");
    for (auto getter :
         {UserExt::canCreateOrder, UserExt::canVoidOrder, UserExt::canCancelOrder, UserExt::canRefundOrder,
          UserExt::canApprovalRejectOrder, UserExt::canViewKitchen, UserExt::canAdjustTip, UserExt::canDiscount,
          UserExt::canUseHardwareSetting, UserExt::canEditBillableTime, UserExt::canByPassPIN, UserExt::canCloseBatch,
          UserExt::canRecallPayment, UserExt::canEditOrderAfterPayment, UserExt::canViewReport, UserExt::canEditCustomer})
        EXPECT_TRUE(getter(u));
    for (auto getter : {UserExt::isStaffBank, UserExt::canByPassAccountSwitchTimeout, UserExt::canViewPaygate,
                        UserExt::canViewInventory, UserExt::onlyViewKitchen})
        EXPECT_FALSE(getter(u));
}

struct KitchenCase {
    const char* rights;
    bool onlyKitchen;
};
class KitchenOnly : public ::testing::TestWithParam<KitchenCase> {};
TEST_P(KitchenOnly, rule) {
    EXPECT_EQ(UserExt::onlyViewKitchen(userWith(GetParam().rights)), GetParam().onlyKitchen) << GetParam().rights;
}
INSTANTIATE_TEST_SUITE_P(Rights, KitchenOnly,
                         ::testing::Values(KitchenCase{R"(["kiosk_kitchen"])", true},
                                           KitchenCase{R"(["kiosk_hardware_setting","kiosk_kitchen"])", true},
                                           KitchenCase{R"(["kiosk_kitchen","whatever"])", false},
                                           KitchenCase{R"(["kiosk_kitchen","kiosk_kitchen"])", false},
                                           KitchenCase{R"(["kiosk_kitchen","kiosk_hardware_setting","kiosk_discount"])", false},
                                           KitchenCase{R"(["kiosk_discount"])", false}, KitchenCase{"[]", false}));

TEST(UserRights, unknownRightsAndRoles) {
    ensureEnglish();
    const auto u = UserInfo::fromJson(Json::parse(R"({"rights":["kiosk_kitchen","new_right"],"role":"chef"})"));
    EXPECT_EQ(u.rights, (std::vector<UserPermissionEnum>{UserPermissionEnum::kiosk_kitchen, UserPermissionEnum::unknown}));
    EXPECT_TRUE(UserExt::canViewKitchen(u));
    EXPECT_EQ(u.role, UserRole::unknown);
    EXPECT_EQ(UserRoleExt::toName(u.role), QStringLiteral("Employee"));
    EXPECT_EQ(UserRoleExt::toName(UserRole::food_runner), QStringLiteral("Food Runner"));
    EXPECT_EQ(u.toJson()["rights"][1], "unknown");
    EXPECT_TRUE(UserExt::canViewPaygate(userWith(R"(["tax_list"])")));
    EXPECT_THROW(userWith(R"(["kiosk_kitchen",null])"), json::ReadError);
    EXPECT_THROW(userWith(R"("kiosk_kitchen")"), json::ReadError);
    EXPECT_EQ(recordsRoundTrip(u), u);
}

TEST(Profile, userRequiredShopOptional) {
    const auto p = ProfileDto::fromJson(Json::parse(R"({"user":{"id":"u"},"token":"t"})"));
    EXPECT_FALSE(p.shop.has_value());
    EXPECT_EQ(p.user.id, QStringLiteral("u"));
    EXPECT_THROW(ProfileDto::fromJson(Json::parse(R"({"token":"t"})")), json::ReadError);
    EXPECT_EQ(recordsRoundTrip(p), p);
}

TEST(UserCacheRecord, nullListAndRemembering) {
    auto c = UserCache::fromJson(Json::parse(R"({"brandCode":"b","phoneNumbers":null})"));
    EXPECT_TRUE(c.phoneNumbers.empty());
    for (const char* phone : {"1", "2", "3", "4", "5", "6", "3"}) c = c.remember(QStringLiteral("B"), QString::fromLatin1(phone));
    EXPECT_EQ(c.phoneNumbers, (std::vector<QString>{"3", "6", "5", "4", "2"}));
    EXPECT_EQ(c.brandCode, QStringLiteral("B"));
    EXPECT_THROW(UserCache::fromJson(Json::parse(R"({"phoneNumbers":[1]})")), json::ReadError);
}

TEST(ShopRecord, defaultsOfAShopWithOnlyItsId) {
    const auto s = Shop::fromJson(Json::parse(R"({"shopId":"s1"})"));
    EXPECT_EQ(s.tax, 0);
    EXPECT_FALSE(s.isPriceIncludedTax);
    EXPECT_EQ(s.role, UserRole::unknown);
    EXPECT_EQ(s.setting, ShopSetting{});
    EXPECT_TRUE(s.setting.layout.expandAddOnModifier);
    EXPECT_TRUE(s.visibilitySetting.enableSortView);
    EXPECT_TRUE(s.visibilitySetting.allowViewResizing);
    EXPECT_FALSE(s.visibilitySetting.showImages);
    EXPECT_EQ(s.toJson()["tax"].get<double>(), 0.0);
    EXPECT_TRUE(s.toJson()["tax"].is_number_float());
}

TEST(ShopRecord, settingsReadAndWriteBack) {
    const auto s = Shop::fromJson(Json::parse(R"({"shopId":"s","tax":8,"role":"manager","timeZone":"Asia/Ho_Chi_Minh",
        "setting":{"orderType":{"orderDefault":"delivery","toGo":true},"ipWhitelist":["1.2.3.4",null],
        "isCheckIpWhitelist":true,"accountSwitchTimeout":90.7,"layout":{"expandAddOnModifier":false}}})"));
    EXPECT_DOUBLE_EQ(s.tax, 8.0);
    EXPECT_EQ(s.role, UserRole::manager);
    EXPECT_EQ(s.setting.orderType.orderDefault, std::nullopt);
    EXPECT_EQ(s.setting.ipWhitelist.size(), 2u);
    EXPECT_EQ(s.setting.ipWhitelist[1], std::nullopt);
    EXPECT_TRUE(ShopSettingExt::checksAddress(s.setting));
    EXPECT_EQ(s.setting.accountSwitchTimeout, 90.7);
    EXPECT_EQ(ShopSettingExt::accountSwitchTimeoutSeconds(s.setting), 90);
    EXPECT_FALSE(s.setting.layout.expandAddOnModifier);
    EXPECT_EQ(ShopSettingExt::offeredCartTypes(s.setting), std::vector<CartType>{CartType::toGo});
    EXPECT_EQ(ShopSettingExt::defaultCartType(s.setting), CartType::toGo);
    EXPECT_EQ(recordsRoundTrip(s), s);
    const auto moved = s.copyWith(
        {.setting = s.setting.copyWith({.ipWhitelist = std::vector<std::optional<QString>>{}, .isCheckIpWhitelist = false})});
    EXPECT_FALSE(ShopSettingExt::checksAddress(moved.setting));
    EXPECT_EQ(moved.setting.accountSwitchTimeout, s.setting.accountSwitchTimeout);
    EXPECT_EQ(moved.timeZone, s.timeZone);
}

TEST(ShopRecord, timeoutAndKindsEdges) {
    ShopSetting s;
    s.accountSwitchTimeout = 0;
    EXPECT_EQ(ShopSettingExt::accountSwitchTimeoutSeconds(s), std::nullopt);
    s.accountSwitchTimeout = -5;
    EXPECT_EQ(ShopSettingExt::accountSwitchTimeoutSeconds(s), std::nullopt);
    EXPECT_EQ(ShopSettingExt::offeredCartTypes(s), std::vector<CartType>{CartType::dineIn});
    s.orderType = {true, true, CartType::toGo};
    EXPECT_EQ(ShopSettingExt::defaultCartType(s), CartType::toGo);
    s.orderType = {true, false, CartType::toGo};
    EXPECT_EQ(ShopSettingExt::defaultCartType(s), CartType::dineIn);
}

struct BadRecord {
    const char* label;
    std::function<void()> read;
};
class WrongKinds : public ::testing::TestWithParam<BadRecord> {};
TEST_P(WrongKinds, failTheRead) { EXPECT_THROW(GetParam().read(), json::ReadError) << GetParam().label; }
INSTANTIATE_TEST_SUITE_P(
    Records, WrongKinds,
    ::testing::Values(
        BadRecord{"shop setting as text", [] { Shop::fromJson(Json::parse(R"({"setting":"x"})")); }},
        BadRecord{"shop tax as text", [] { Shop::fromJson(Json::parse(R"({"tax":"8"})")); }},
        BadRecord{"whitelist number", [] { ShopSetting::fromJson(Json::parse(R"({"ipWhitelist":[1]})")); }},
        BadRecord{"registration date not a date",
                  [] { GeneralSetting::fromJson(Json::parse(R"({"registrationDate":"soon"})")); }},
        BadRecord{"registration date number", [] { GeneralSetting::fromJson(Json::parse(R"({"registrationDate":5})")); }},
        BadRecord{"category item id number", [] { Category::fromJson(Json::parse(R"({"itemIds":[1]})")); }},
        BadRecord{"priority list of text", [] { Category::fromJson(Json::parse(R"({"jsonPriority":["a"]})")); }},
        BadRecord{"recipe ingredient not object", [] { Recipe::fromJson(Json::parse(R"({"recipeIngredients":[3]})")); }},
        BadRecord{"menu priority text", [] { HomeMenu::fromJson(Json::parse(R"({"priority":"1"})")); }},
        BadRecord{"discount price text", [] { DiscountModel::fromJson(Json::parse(R"({"price":"1"})")); }},
        BadRecord{"time range sizes object", [] { TimeRange::fromJson(Json::parse(R"({"sizePrices":{}})")); }},
        BadRecord{"opening hour type text", [] { OpeningHour::fromJson(Json::parse(R"({"type":"99"})")); }},
        BadRecord{"device name number", [] { DeviceInformation::fromJson(Json::parse(R"({"name":1})")); }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GeneralSettings, defaultsAndCurrency) {
    ensureEnglish();
    const auto g = GeneralSetting::fromJson(Json::parse(R"({"currency":"eur","registrationDate":"2024-01-02T03:04:05+07:00"})"));
    EXPECT_EQ(g.currency, std::nullopt);
    EXPECT_EQ(g.currencyConfig.code, Currency::usd);
    EXPECT_EQ(g.businessType, BusinessType::UNKNOWN);
    EXPECT_EQ(g.registrationDate, DateTime::utcOf(2024, 1, 1, 20, 4, 5));
    EXPECT_EQ(g.toJson()["registrationDate"], "2024-01-01T20:04:05.000Z");
    EXPECT_EQ(recordsRoundTrip(g), g);
    EXPECT_EQ(GeneralSetting::fromJson(Json::parse(R"({"currencyConfig":{"code":"yen"}})")).currencyConfig.code, Currency::usd);
    const auto v = GeneralSetting::fromJson(
        Json::parse(R"({"currency":"vnd","businessType":"FNB","currencyConfig":{"code":"vnd","config":{"symbol":"đ"}}})"));
    EXPECT_EQ(v.currency, Currency::vnd);
    EXPECT_EQ(v.businessType, BusinessType::FNB);
    EXPECT_EQ(v.currencyConfig.config.symbol, QStringLiteral("đ"));
    EXPECT_EQ(v.toJson()["currency"], "vnd");
    EXPECT_EQ(CurrencyExt::suggestMoneys(Currency::vnd), (std::vector<double>{10000, 20000, 50000, 100000, 200000, 500000}));
    EXPECT_EQ(CurrencyExt::suggestMoneys(Currency::usd), (std::vector<double>{1, 5, 10, 20, 50, 100}));
    EXPECT_EQ(CurrencyExt::name(Currency::vnd), QStringLiteral("Dong"));
    EXPECT_EQ(CurrencyExt::formatDateTimeShort(Currency::usd), QStringLiteral("MM/dd/yy HH:mm"));
    EXPECT_EQ(NotificationConfig::fromJson(Json::parse("{}")), (NotificationConfig{true, false}));
    EXPECT_EQ(recordsRoundTrip(RefundSetting{QStringLiteral("r"), QStringLiteral("Broken")}).reason, QStringLiteral("Broken"));
}

TEST(Categories, readingRules) {
    Shop s;
    s.shopId = QStringLiteral("shop1");
    ScopedShop shop(std::nullopt, s);
    const auto c = Category::fromJson(Json::parse(R"({"visibility":"secret","type":"nope"})"));
    EXPECT_EQ(c.visibility, std::nullopt);
    EXPECT_EQ(c.type, CategoryType::defaultType);
    EXPECT_TRUE(c.itemIds.empty());
    EXPECT_EQ(CategoryExt::priority(c), std::nullopt);
    EXPECT_FALSE(CategoryExt::isOffered(c));
    const auto g = Category::fromJson(Json::parse(R"({"type":"group","visibility":"unavailable","itemIds":["a"],
        "jsonPriority":[{"shopId":"shop1","channel":"web","priority":1},{"shopId":"shop1","channel":"pos","priority":4.8}]})"));
    EXPECT_EQ(g.type, CategoryType::group);
    EXPECT_EQ(g.toJson()["type"], "group");
    EXPECT_EQ(CategoryExt::priority(g), 4);
    EXPECT_TRUE(CategoryExt::isOffered(g));
    EXPECT_EQ(recordsRoundTrip(g), g);
    EXPECT_EQ(g.copyWith({QStringLiteral("b")}).itemIds, std::vector<QString>{QStringLiteral("b")});
    EXPECT_EQ(HomeMenu::fromJson(Json::parse(R"({"priority":2.7})")).priority, 2);
    EXPECT_EQ(HomeMenu::fromJson(Json::parse("{}")).priority, 0);
    const auto r = Recipe::fromJson(Json::parse(R"({"name":"x"})"));
    EXPECT_FALSE(r.recipeIngredients.has_value());
    EXPECT_TRUE(r.toJson()["recipeIngredients"].is_null());
    EXPECT_EQ(r.copyWith(QStringLiteral("y")).name, QStringLiteral("y"));
    EXPECT_EQ(CatalogActionEnum::delete_, catalogActionFromString(QStringLiteral("delete")));
    EXPECT_EQ(catalogTypeFromString(QStringLiteral("menu")), std::nullopt);
}

TEST(Schedules, priorityChannelAndOpenEnds) {
    const auto p = ProductPriority::fromJson(Json::parse(R"({"channel":"app","priority":2.9})"));
    EXPECT_EQ(p.channel, std::nullopt);
    EXPECT_EQ(p.priority, 2);
    EXPECT_TRUE(p.toJson()["channel"].is_null());
    const auto s = ProductSettingPrice::fromJson(Json::parse("{}"));
    EXPECT_EQ(s.startAt, std::nullopt);
    EXPECT_TRUE(s.toJson()["endAt"].is_null());
    const auto h = OpeningHour::fromJson(Json::parse(R"({"type":99})"));
    EXPECT_EQ(h.type, 99);
    EXPECT_TRUE(h.timeRanges.empty());
    const auto t = TimeRange::fromJson(
        Json::parse(R"({"fromHour":"09:00","toHour":"11:30","price":5,"sizePrices":[{"sizeId":"a","price":1}]})"));
    EXPECT_EQ(recordsRoundTrip(t), t);
}

TEST(ProductErrors, checkError) {
    ensureEnglish();
    using ProductErrorExt::checkError;
    auto check = [](const char* text) { return checkError(Json::parse(text)); };
    auto r = check(R"({"key":"out_of_stock","items":[{"productName":"Tea"},{"productName":"Tea"},{"productName":"Cake"}]})");
    EXPECT_EQ(r.second, ProductError::out_of_stock);
    EXPECT_EQ(r.first, QStringLiteral("Tea, Cake out of stock"));
    for (const char* key : {"product_expired", "products_expired", "order_contain_product_disable"})
        EXPECT_EQ(check((std::string(R"({"key":")") + key + R"(","items":[{"productName":"A"}]})").c_str()).first,
                  QStringLiteral("A not available for sale"));
    EXPECT_EQ(check(R"({"key":"order_contain_billable_items","items":[{"productName":"Pool"}]})").first,
              QStringLiteral("Pool is processing in the order or table!"));
    EXPECT_EQ(check(R"({"key":"out_of_stock","items":"x"})").first, QStringLiteral(" out of stock"));
    EXPECT_EQ(check(R"({"key":"out_of_stock","items":[{"productName":1},2,{"productName":"B"}]})").first,
              QStringLiteral("B out of stock"));
    r = check(R"({"key":"melted"})");
    EXPECT_EQ(r.second, ProductError::unknown);
    EXPECT_EQ(r.first, QString());
    r = check(R"(["out_of_stock"])");
    EXPECT_EQ(r.second, ProductError::unknown);
    EXPECT_EQ(r.first, std::nullopt);
    EXPECT_EQ(checkError(std::nullopt).first, std::nullopt);
    EXPECT_EQ(enumName(ProductError::out_of_stock), QStringLiteral("ProductError.out_of_stock"));
    EXPECT_EQ(productEventFromString(QStringLiteral("change_product")), ProductEventEnum::change_product);
    EXPECT_EQ(productEventFromString(QStringLiteral("other")), std::nullopt);
}

struct VersionCase {
    const char* mine;
    const char* preferred;
    bool older;
};
class Versions : public ::testing::TestWithParam<VersionCase> {};
TEST_P(Versions, compareToPreferred) {
    const auto& c = GetParam();
    EXPECT_EQ((AppVersion{QString::fromLatin1(c.mine), 0}.compareToPreferred({QString::fromLatin1(c.preferred), 0})), c.older)
        << c.mine << " vs " << c.preferred;
}
INSTANTIATE_TEST_SUITE_P(Update, Versions,
                         ::testing::Values(VersionCase{"1.9.0", "1.10.0", true}, VersionCase{"2.0.0", "1.99.99", false},
                                           VersionCase{"1.2.3", "1.2.3", false}, VersionCase{"1.2", "1.2.0", false},
                                           VersionCase{"1.2.3.4", "1.2.3.5", false}, VersionCase{"1.x.0", "1.1.0", true}));

TEST(SmallRecords, deviceConfigAndEnums) {
    EXPECT_EQ(DeviceInformation::fromJson(Json::parse("{}")), DeviceInformation{});
    EXPECT_EQ(AppVersionConfig::fromJson(Json::parse(R"({"version":null})")).version, QString());
    EXPECT_EQ(countryFromString(QStringLiteral("VN")), CountryEnum::VN);
    EXPECT_EQ(countryFromString(QStringLiteral("FR")), std::nullopt);
    EXPECT_EQ(AppUpdateStatus{}.toJson().dump(), R"({"isRequiredUpdate":false,"updateUrl":""})");
    ensureEnglish();
    EXPECT_EQ(ProductTypeExt::title(ProductType::bundle), QStringLiteral("Combo"));
    EXPECT_EQ(ProductTypeExt::title(ProductType::billable), QStringLiteral("Service"));
    for (auto t : {ProductType::simple, ProductType::product, ProductType::gift_card, ProductType::configurable})
        EXPECT_EQ(ProductTypeExt::title(t), QString());
    EXPECT_EQ(productTypeFromIndex(9), ProductType::product);
    EXPECT_EQ(itemVisibilityFromIndex(7), ItemVisibilityEnum::visible);
    EXPECT_EQ(channelFromIndex(5), ChannelEnum::pos);
    EXPECT_EQ(linkedProductTypeFromIndex(3), LinkedProductType::addons);
    EXPECT_TRUE(ItemVisibilityEnumX::invalid(ItemVisibilityEnum::unavailable));
    EXPECT_FALSE(ItemVisibilityEnumX::invalid(ItemVisibilityEnum::visible));
}

}  // namespace
}  // namespace pos::test
