// Sign-in and the catalogue with its product cache, against the demo back office.
#include "common/network/dio_client.h"
#include "common/network/network_error.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/product_repository.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/stored_token.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace pos;
using Json = nlohmann::json;

namespace {

class BackOfficeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = new test::DemoBackoffice(); }
    static void TearDownTestSuite() {
        delete demo;
        demo = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(demo->running());
        demo->reset();
        auto prefs = std::shared_ptr<PreferenceStore>(safeSharedPreferences(dir.filePath(QStringLiteral("prefs"))));
        auto tokens = std::make_shared<WebLocalImpl>(std::make_shared<MemoryCredentialBackend>(), prefs.get());
        dm = std::make_shared<DataManagerImpl>(std::make_unique<AppPreferencesImpl>(prefs), tokens,
                                               dir.filePath(QStringLiteral("boxes")));
        prefsHold = prefs;
        test::await(dm->init());
        dm->saveDeviceInfo({QStringLiteral("Quầy 1"), QStringLiteral("dev-42")});
        net::ClientSetup s;
        s.url = demo->baseUrl();
        s.credentials = std::make_shared<test::StoredToken>(dm.get());
        client = net::DioClient::make(s);
    }
    int requestsTo(const std::string& path) {
        int n = 0;
        for (const auto& r : demo->requests()) n += r["path"] == path;
        return n;
    }

    static inline test::DemoBackoffice* demo = nullptr;
    QTemporaryDir dir;
    std::shared_ptr<PreferenceStore> prefsHold;
    std::shared_ptr<DataManagerImpl> dm;
    std::shared_ptr<net::HttpClient> client;
};

TEST_F(BackOfficeTest, SignInChoosesShopAndSignsOut) {
    AuthRepositoryImpl auth(std::make_shared<AuthApi>(client), dm);
    const auto device = auth.getDeviceInfo();
    auto shops = test::await(
        auth.login({QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("1234"), device.uuid, device.name}));
    ASSERT_TRUE(shops.data);
    ASSERT_EQ(shops.data->size(), 2u);
    const Shop nyc = shops.data->at(1);
    EXPECT_EQ(nyc.timeZone, QStringLiteral("America/New_York"));
    EXPECT_TRUE(auth.holdsLoginPassword());

    auth.saveShop(nyc);
    SelectShopRequest choice{QStringLiteral("demo"), QStringLiteral("0900000001"), QString(), *nyc.shopId};
    auto chosen = test::await(auth.selectShop(choice));  // the remembered password is used once
    EXPECT_FALSE(auth.holdsLoginPassword());
    ASSERT_TRUE(chosen.data && chosen.data->token && chosen.data->user);
    test::await(auth.saveToken(*chosen.data->token));
    EXPECT_TRUE(test::await(auth.isLoggedIn()));

    auto profile = test::await(auth.getUserInfo());
    ASSERT_TRUE(profile.data);
    EXPECT_EQ(profile.data->user.id, QStringLiteral("user-manager"));
    EXPECT_EQ(demo->lastRequest()["headers"].value("device-id", ""), "dev-42");

    test::await(auth.logout());
    EXPECT_FALSE(test::await(auth.isLoggedIn()));
    EXPECT_FALSE(auth.getShop());
}

TEST_F(BackOfficeTest, WrongPasswordIsABadResponseWithItsCode) {
    AuthRepositoryImpl auth(std::make_shared<AuthApi>(client), dm);
    try {
        test::await(auth.login({QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("0000"), {}, {}}));
        FAIL() << "login with a wrong password succeeded";
    } catch (const net::HttpClientFailure& f) {
        EXPECT_EQ(f.statusCode(), 400);
        EXPECT_EQ(NetworkError::fromFailure(f).error, QStringLiteral("user_incorrect_password"));
    }
    EXPECT_FALSE(auth.holdsLoginPassword());
}

class ProductCacheTest : public BackOfficeTest {
protected:
    void SetUp() override {
        BackOfficeTest::SetUp();
        test::await(dm->writeAccessToken(demo->token()));
        repo = std::make_unique<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), dm);
    }
    std::unique_ptr<ProductRepositoryImpl> repo;
};

TEST_F(ProductCacheTest, FillsOnceThenServesFromTheBox) {
    auto first = test::await(repo->getProducts(false));
    ASSERT_TRUE(first.isSuccess && first.data);
    const size_t count = first.data->size();
    EXPECT_GE(count, 30u);
    EXPECT_EQ(dm->getProducts().size(), count);
    auto second = test::await(repo->getProducts(false));
    EXPECT_EQ(second.data->size(), count);
    EXPECT_EQ(requestsTo("/api/v1/kiosk/catalog/products"), 1);
}

TEST_F(ProductCacheTest, FailedOrEmptyRefreshKeepsTheCache) {
    test::await(repo->getProducts(true));
    const size_t count = dm->getProducts().size();
    ASSERT_GT(count, 0u);
    struct Case {
        const char* name;
        Json fault;
        bool throws;
    };
    const Case cases[] = {
        {"server error", {{"status", 500}}, true},
        {"malformed body", {{"malformed", true}}, true},
        {"truncated body", {{"truncated", true}}, true},
        {"no data", {{"body", {{"data", nullptr}, {"isSuccess", true}}}}, false},
        {"unsuccessful", {{"body", {{"data", Json::array()}, {"isSuccess", false}}}}, false},
        {"data not a list", {{"body", {{"data", {{"a", 1}}}, {"isSuccess", false}}}}, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        demo->clearFaults();
        Json f = tc.fault;
        f["path"] = "/api/v1/kiosk/catalog/products";
        demo->fault(f);
        if (tc.throws)
            EXPECT_ANY_THROW(test::await(repo->getProducts(true)));
        else
            EXPECT_NO_THROW(test::await(repo->getProducts(true)));
        EXPECT_EQ(dm->getProducts().size(), count);
    }
}

// A large catalogue (a reply past the size read on a worker, more products than are saved where
// the reply arrived) is read and saved on workers: the same result, the same stored copy, and the
// same failures as a small one.
TEST_F(ProductCacheTest, ALargeCatalogueIsReadAndSavedOnWorkersWithTheSameResultsAndFailures) {
    Json products = Json::array();
    for (int i = 0; i < 3000; ++i)
        products.push_back({{"id", "big-" + std::to_string(i)},
                            {"name", "Cà phê sữa đá số " + std::to_string(i)},
                            {"price", 25000 + i},
                            {"visibility", "visible"},
                            {"description", std::string(60, 'x')}});
    const Json reply{{"data", products}, {"isSuccess", true}, {"errors", nullptr}};
    ASSERT_GT(reply.dump().size(), net::HttpClient::kStreamOffThreadBytes);
    ASSERT_GT(products.size(), ProductRepositoryImpl::kSaveOffThreadCount);
    demo->fault({{"path", "/api/v1/kiosk/catalog/products"}, {"body", reply}});
    const auto read = test::await(repo->getProducts(true));
    ASSERT_TRUE(read.isSuccess && read.data);
    ASSERT_EQ(read.data->size(), 3000u);
    EXPECT_EQ(read.data->at(2999).id, QStringLiteral("big-2999"));
    EXPECT_EQ(read.data->at(7).name, QStringLiteral("Cà phê sữa đá số 7"));
    EXPECT_EQ(dm->getProducts(), *read.data);
    EXPECT_EQ(dm->storedProductCount(), 3000u);
    // Served back from the box (decoded on a worker) without asking the back office.
    const int asked = requestsTo("/api/v1/kiosk/catalog/products");
    const auto stored = test::await(repo->getProducts(false));
    ASSERT_TRUE(stored.isSuccess && stored.data);
    EXPECT_EQ(*stored.data, *read.data);
    EXPECT_EQ(requestsTo("/api/v1/kiosk/catalog/products"), asked);

    struct Case {
        const char* name;
        std::string rawBody;
        bool invalidBody;  // else a record error
    };
    const std::string large = reply.dump();
    Json wrongPrice = reply;
    wrongPrice["data"][2500]["price"] = "many";
    const Case cases[] = {
        {"not JSON", large.substr(0, large.size() - 10), true},
        {"a list, not an object", Json::array({reply}).dump(), true},
        {"a record of the wrong kind", wrongPrice.dump(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo->clearFaults();
        demo->fault({{"path", "/api/v1/kiosk/catalog/products"}, {"rawBody", c.rawBody}});
        try {
            test::await(repo->getProducts(true));
            ADD_FAILURE() << "the reply was taken";
        } catch (const net::HttpClientFailure& f) {
            EXPECT_TRUE(c.invalidBody);
            EXPECT_EQ(f.kind(), net::FailureKind::invalidBody);
        } catch (const json::ReadError&) {
            EXPECT_FALSE(c.invalidBody);
        }
        EXPECT_EQ(dm->getProducts().size(), 3000u);
    }

    // A product's detail beside a large stored catalogue (looked up and stored back on a worker):
    // asked once, kept after the others, then served from the box.
    demo->clearFaults();
    const int detailsAsked = requestsTo("/api/v1/kiosk/catalog/product");
    const auto detail = test::await(repo->getProductById(QStringLiteral("p10"), QStringLiteral("shop-hcm")));
    ASSERT_TRUE(detail.isSuccess && detail.data);
    EXPECT_EQ(dm->storedProductCount(), 3001u);
    const auto kept = dm->getProduct(QStringLiteral("p10"));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isDetail);
    EXPECT_EQ(dm->getProducts().back().id, QStringLiteral("p10"));
    const auto again = test::await(repo->getProductById(QStringLiteral("p10"), QStringLiteral("shop-hcm")));
    ASSERT_TRUE(again.data);
    EXPECT_EQ(again.data->id, QStringLiteral("p10"));
    EXPECT_EQ(requestsTo("/api/v1/kiosk/catalog/product"), detailsAsked + 1);
}

TEST_F(ProductCacheTest, DetailAddsModifiersToSizesAndIsCached) {
    auto reply = test::await(repo->getProductById(QStringLiteral("p10"), QStringLiteral("shop-hcm")));
    ASSERT_TRUE(reply.isSuccess && reply.data);
    const Product& latte = *reply.data;
    ASSERT_TRUE(latte.applyToppingBySize);
    ASSERT_EQ(latte.productSizes.size(), 3u);
    for (const auto& size : latte.productSizes) {
        ASSERT_TRUE(size.linkedProductGroups);
        ASSERT_EQ(size.linkedProductGroups->size(), 1u);
        EXPECT_EQ(size.linkedProductGroups->front().type, LinkedProductType::modifiers);
    }
    EXPECT_EQ(latte.linkedProductGroups.size(), 2u);  // the product's own groups stay as sent
    auto stored = dm->getProduct(QStringLiteral("p10"));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isDetail);
    auto again = test::await(repo->getProductById(QStringLiteral("p10"), QStringLiteral("shop-hcm")));
    EXPECT_TRUE(again.data->isDetail);
    EXPECT_EQ(requestsTo("/api/v1/kiosk/catalog/product"), 1);
}

TEST_F(ProductCacheTest, UnsuccessfulDetailIsReportedAndNotStored) {
    demo->fault({{"path", "/api/v1/kiosk/catalog/product"},
                 {"body", {{"data", {{"id", "p01"}, {"name", "x"}}}, {"isSuccess", false}, {"errors", {"stale"}}}}});
    auto reply = test::await(repo->getProductById(QStringLiteral("p01"), QStringLiteral("shop-hcm")));
    EXPECT_FALSE(reply.isSuccess);
    ASSERT_TRUE(reply.errors);
    EXPECT_FALSE(dm->getProduct(QStringLiteral("p01")));
    demo->clearFaults();
    EXPECT_THROW(test::await(repo->getProductById(QStringLiteral("nope"), QStringLiteral("shop-hcm"))), net::HttpClientFailure);
}

TEST_F(ProductCacheTest, CategoriesSendOnlyTheShop) {
    CategoryRepositoryImpl categories(std::make_shared<CategoryApi>(client));
    auto reply = test::await(categories.getCategories(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(reply.data);
    EXPECT_FALSE(reply.data->empty());
    EXPECT_EQ(demo->lastRequest()["target"], "/api/v1/kiosk/catalog/categories?shopId=shop-hcm");
}

}  // namespace
