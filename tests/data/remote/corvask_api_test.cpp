#include "data/remote/corvask_api.h"
#include "common/core/service_locator.h"
#include "data/local/manager/app_preferences.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"
#include "data/repositories/order/order_repository.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_deduct_service.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>
#include <QCoroTask>
#include <QCryptographicHash>
#include <QTemporaryDir>

namespace pos {
namespace {

QString md5(const QString& s) {
    return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Md5).toHex());
}

template <class T>
T corvaskRun(QCoro::Task<T>&& task) {
    return QCoro::waitFor(std::move(task));
}

DeductRequest sampleDeduct() {
    DeductRequest r;
    r.orderid = QStringLiteral("1042");
    r.total = 12.0;
    r.pcn = QStringLiteral("PC 01");
    r.pcip = QStringLiteral("192.168.1.20");
    r.tid = QStringLiteral("tenant-7");
    return r;  // no user name
}

TEST(CorvaskAddress, BuildsFromIpOrHostAndRefusesTheRest) {
    CorvaskApi::resetForTests();
    CorvaskApi::setCorvaskUrl(QStringLiteral("192.168.1.10"), 8080);
    EXPECT_EQ(CorvaskApi::corvaskUrl(), "http://192.168.1.10:8080");
    CorvaskApi::setCorvaskUrl(QStringLiteral(" corvask-pc.local "), 1);
    EXPECT_EQ(CorvaskApi::corvaskUrl(), "http://corvask-pc.local:1");
    struct Case {
        const char* address;
        int port;
    };
    const Case refused[] = {{"", 80},         {"10.0.0.1", 0},      {"10.0.0.1", 65536}, {"10.0.0.1/evil", 80},
                            {"host:81", 80},  {"http://host", 80},  {"a b", 80},         {"user@host", 80},
                            {"host?x=1", 80}, {"-bad-.example", 80}};
    for (const auto& c : refused) {
        EXPECT_THROW(CorvaskApi::setCorvaskUrl(QString::fromUtf8(c.address), c.port), CorvaskError) << c.address << ":" << c.port;
        EXPECT_EQ(CorvaskApi::corvaskUrl(), "http://corvask-pc.local:1") << "a refused address keeps the last good one";
    }
    CorvaskApi::resetForTests();
}

TEST(CorvaskForms, RealTextAndFormEncoding) {
    const std::pair<double, const char*> reals[] = {
        {12.0, "12.0"}, {12.5, "12.5"}, {0.1, "0.1"}, {1234567.0, "1234567.0"}, {0.0, "0.0"}};
    for (const auto& [v, text] : reals) EXPECT_EQ(corvask::realText(v), text) << v;

    CorvaskMessRequest m;
    m.content = QStringLiteral("Đơn #12 đã xác nhận & OK");
    const QByteArray form = corvask::formEncode(m.toJson());
    EXPECT_TRUE(form.startsWith(
        "content=%C4%90%C6%A1n+%2312+%C4%91%C3%A3+x%C3%A1c+nh%E1%BA%ADn+%26+OK&sender=DREVIK&pcn&pcip&user&sender_detail=&ts&tk"))
        << form.toStdString();

    const QByteArray deduct = corvask::formEncode(sampleDeduct().toJson());
    EXPECT_EQ(deduct, "orderid=1042&total=12.0&user&pcn=PC+01&pcip=192.168.1.20&pdn=drevik&tid=tenant-7&ts&tk&m=1");
}

TEST(CorvaskTokens, DeductAndMessageDigests) {
    const qint64 ts = 1709290800;
    const auto d = sampleDeduct();
    const QString text = DeductRequestExt::tokenText(d, ts);
    EXPECT_EQ(text, "1709290800|1042|12.0|null|PC 01|192.168.1.20|drevik|tenant-7|1");
    EXPECT_EQ(DeductRequestExt::generateToken(d, QStringLiteral("k3y"), ts), md5(QStringLiteral("k3y") + md5(text)));
    EXPECT_NE(DeductRequestExt::generateToken(d, QStringLiteral("other"), ts),
              DeductRequestExt::generateToken(d, QStringLiteral("k3y"), ts));

    CorvaskMessRequest m;
    m.content = QStringLiteral("hello");
    m.user = QStringLiteral("an");
    const QString mtext = CorvaskMessRequestExt::tokenText(m, ts);
    EXPECT_TRUE(mtext.startsWith("1709290800|DREVIK|")) << mtext.toStdString();
    EXPECT_EQ(mtext, "1709290800|DREVIK|an|null|null|hello");
    EXPECT_EQ(CorvaskMessRequestExt::generateToken(m, QStringLiteral("k3y"), ts), md5(QStringLiteral("k3y") + md5(mtext)));
}

TEST(CorvaskTokens, BindingInOneSecondIsStable) {
    test::ScopedFakeClock clock(DateTime::utcOf(2024, 3, 1, 11, 0));
    CorvaskApi::setCorvaskKey(QStringLiteral("k3y"));
    const auto a = DeductRequestExt::bindToken(sampleDeduct());
    clock->advanceMs(400);
    const auto b = DeductRequestExt::bindToken(sampleDeduct());
    EXPECT_EQ(a.ts, b.ts);
    EXPECT_EQ(a.tk, b.tk);
    EXPECT_EQ(*a.ts, DateTime::utcOf(2024, 3, 1, 11, 0).msecsSinceEpoch() / 1000);
    EXPECT_EQ(*a.tk, DeductRequestExt::generateToken(sampleDeduct(), QStringLiteral("k3y"), *a.ts));
    EXPECT_EQ(a.pdn, "drevik");
    const auto m = CorvaskMessRequestExt::bindToken(CorvaskMessRequest{QStringLiteral("x")});
    EXPECT_EQ(m.sender, "DREVIK");
    EXPECT_TRUE(m.sender_detail.isEmpty());
    CorvaskApi::resetForTests();
}

class CorvaskServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        CorvaskApi::resetForTests();
        CorvaskApi::setCorvaskUrl(QStringLiteral("127.0.0.1"), fake.port());
        CorvaskApi::setCorvaskKey(QStringLiteral("s3cret-key"));
        repo = std::make_unique<OrderRepositoryImpl>(
            nullptr, std::make_shared<CorvaskApiImpl>(CorvaskClientOptions{std::chrono::milliseconds(3000)}));
    }
    void TearDown() override { CorvaskApi::resetForTests(); }

    test::FakeDeductService fake;
    std::unique_ptr<OrderRepository> repo;
};

TEST_F(CorvaskServiceTest, DeductPostsTheFormWithTokenAndReadsStatus) {
    test::LogCapture logs;
    const auto request = DeductRequestExt::bindToken(sampleDeduct());
    const auto reply = corvaskRun(repo->deduct(request));
    EXPECT_TRUE(reply.isSuccess);
    ASSERT_TRUE(reply.data);
    EXPECT_EQ(reply.data->message, "done");
    ASSERT_EQ(fake.received.size(), 1u);
    const auto& r = fake.received[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/udeduct");
    EXPECT_EQ(r.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(r.headers.contains("authorization")) << "the back-office token never goes to the LAN";
    EXPECT_EQ(r.formValue("total"), "12.0");
    EXPECT_EQ(r.formValue("pdn"), "drevik");
    EXPECT_EQ(r.formValue("m"), "1");
    EXPECT_EQ(r.formValue("tk"), *request.tk);
    EXPECT_EQ(r.formValue("ts"), QString::number(*request.ts));
    EXPECT_TRUE(r.body.contains("&user&")) << "an absent value is the key alone";
    EXPECT_FALSE(r.body.contains("s3cret-key"));
    EXPECT_FALSE(logs.contains(QStringLiteral("s3cret-key")));
}

TEST_F(CorvaskServiceTest, AnswersOtherThanStatusOneAndFailuresAreUnsuccessful) {
    fake.answer = R"({"data":null,"error":"balance","message":"Not enough balance","status":"0"})";
    auto reply = corvaskRun(repo->deduct(sampleDeduct()));
    EXPECT_FALSE(reply.isSuccess);
    ASSERT_TRUE(reply.data);
    EXPECT_EQ(reply.data->message, "Not enough balance") << "the answer is kept for the cashier";

    struct Case {
        int status;
        QByteArray body;
        bool drop;
    };
    const Case failures[] = {
        {500, R"({"status":"1"})", false}, {200, "not json", false}, {200, R"({"status":1})", false}, {200, "", true}};
    for (const auto& c : failures) {
        fake.received.clear();
        fake.status = c.status;
        fake.answer = c.body;
        fake.drop = c.drop;
        test::LogCapture logs;
        reply = corvaskRun(repo->deduct(DeductRequestExt::bindToken(sampleDeduct())));
        EXPECT_FALSE(reply.isSuccess) << c.body.toStdString();
        ASSERT_TRUE(reply.data);
        EXPECT_EQ(*reply.data, CorvaskDeductRes{}) << "a failure answers an empty record";
        EXPECT_EQ(fake.received.size(), 1u) << "a deduct is never sent twice";
        EXPECT_TRUE(logs.contains(QStringLiteral("deduct of order 1042 failed")));
        EXPECT_FALSE(logs.contains(QStringLiteral("s3cret-key")));
    }
}

TEST_F(CorvaskServiceTest, MessageAndRefusals) {
    CorvaskMessRequest m{QStringLiteral("Order confirmed")};
    EXPECT_TRUE(corvaskRun(repo->corvaskMess(CorvaskMessRequestExt::bindToken(m))).isSuccess);
    ASSERT_EQ(fake.received.size(), 1u);
    EXPECT_EQ(fake.received[0].path, "/mess");
    EXPECT_EQ(fake.received[0].formValue("sender"), "DREVIK");
    EXPECT_EQ(fake.received[0].formValue("content"), "Order confirmed");

    CorvaskApi::setCorvaskKey(QString());
    const auto deduct = corvaskRun(repo->deduct(sampleDeduct()));
    const auto mess = corvaskRun(repo->corvaskMess(m));
    EXPECT_FALSE(deduct.isSuccess);
    EXPECT_FALSE(mess.isSuccess);
    EXPECT_EQ(deduct.data->error, "corvask_key_missing");
    EXPECT_EQ(fake.received.size(), 1u) << "no request without a key";

    CorvaskApi::setCorvaskKey(QStringLiteral("k"));
    CorvaskApi::resetForTests();
    CorvaskApi::setCorvaskKey(QStringLiteral("k"));
    EXPECT_FALSE(corvaskRun(repo->deduct(sampleDeduct())).isSuccess) << "no address yet";
    EXPECT_EQ(fake.received.size(), 1u);
}

TEST_F(CorvaskServiceTest, InfoReadsTheAnswer) {
    fake.answer = R"({"rd":1,"ver":"2.4"})";
    CorvaskApiImpl api;
    const auto info = corvaskRun(api.getCorvaskInfo(CorvaskApi::corvaskUrl()));
    EXPECT_EQ(info.ver, json::Json("2.4"));
    EXPECT_EQ(fake.received.at(0).path, "/fninf");
    EXPECT_TRUE(fake.received.at(0).body.isEmpty());
}

// The LAN service tells terminals apart by the same "device-id" header as the back office: the
// id stored with the data manager, empty while none is stored; never the back-office token.
TEST_F(CorvaskServiceTest, EveryCallCarriesTheStoredDeviceIdAndNoAuthorization) {
    QTemporaryDir dir;
    auto prefs = std::shared_ptr<PreferenceStore>(safeSharedPreferences(dir.filePath(QStringLiteral("prefs"))));
    auto tokens = std::make_shared<WebLocalImpl>(std::make_shared<MemoryCredentialBackend>(), prefs.get());
    auto dm = std::make_shared<DataManagerImpl>(std::make_unique<AppPreferencesImpl>(prefs), tokens,
                                                dir.filePath(QStringLiteral("boxes")));
    getIt().reset();
    getIt().registerSingleton<DataManager>(dm);
    corvaskRun(dm->writeAccessToken(QStringLiteral("back-office-token")));

    struct Case {
        const char* name;
        QString storedId;
        QByteArray header;
    };
    const Case cases[] = {{"stored id", QStringLiteral("dev-42"), "dev-42"}, {"nothing stored", QString(), ""}};
    for (const auto& c : cases) {
        dm->saveDeviceInfo({QStringLiteral("Quầy 1"), c.storedId});
        fake.received.clear();
        corvaskRun(repo->deduct(DeductRequestExt::bindToken(sampleDeduct())));
        corvaskRun(repo->corvaskMess(CorvaskMessRequestExt::bindToken(CorvaskMessRequest{})));
        ASSERT_EQ(fake.received.size(), 2u) << c.name;
        for (const auto& r : fake.received) {
            ASSERT_TRUE(r.headers.contains("device-id")) << c.name << " " << r.path.toStdString();
            EXPECT_EQ(r.headers.value("device-id"), c.header) << c.name << " " << r.path.toStdString();
            EXPECT_FALSE(r.headers.contains("authorization")) << c.name;
        }
    }
    getIt().reset();
}

}  // namespace
}  // namespace pos
