// The demo back office's portal page of the report screen: with the employee's token it shows the
// shop's figures in the asked language; without one (or with a forged one) it refuses.
#include "data/remote/auth/auth_records.h"
#include "data/remote/auth_api.h"
#include "remote_area_fixture.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace pos {
namespace {

struct Page {
    int status = 0;
    QByteArray contentType;
    QString body;
};

class DemoPortalPage : public test::DemoBackofficeTest {
protected:
    static QString signIn(const QString& phone, const QString& password, const QString& shopId) {
        auto plain = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo->baseUrl()});
        AuthApi auth(plain);
        const LoginRequest login{QStringLiteral("demo"), phone, password, QStringLiteral("dev-1"), QStringLiteral("test")};
        const auto shops = test::run(auth.login(json::toUnordered(login.toJson())));
        EXPECT_TRUE(shops.data && !shops.data->empty());
        const SelectShopRequest choice{QStringLiteral("demo"), phone, password, shopId};
        const auto chosen = test::run(auth.selectShop(json::toUnordered(choice.toJson())));
        if (!chosen.data || !chosen.data->token) {
            ADD_FAILURE() << "no token";
            return {};
        }
        return *chosen.data->token;
    }
    // The page as the web view asks for it: a GET with the "Authorization" header when given.
    static Page get(const QString& pathAndQuery, const QByteArray& authorization) {
        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(demo->baseUrl() + pathAndQuery));
        if (!authorization.isEmpty()) req.setRawHeader("Authorization", authorization);
        QNetworkReply* reply = nam.get(req);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        Page p{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
               reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), QString::fromUtf8(reply->readAll())};
        reply->deleteLater();
        return p;
    }
};

TEST_F(DemoPortalPage, ShowsTheSignedInEmployeesShopInTheAskedLanguage) {
    const QString token = signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-hcm"));
    ASSERT_FALSE(token.isEmpty());
    // One order of 652 000 đ paid in cash: the takings read as the shop's money.
    ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/orders/add"),
                         R"({"shopId":"shop-hcm","lines":[{"name":"Tiệc","price":65200000,"qty":1}],
                             "pays":[{"method":"cash","amount":65200000}]})")
                  .first,
              200);
    struct Case {
        const char* query;
        const char* title;
        const char* lang;
    };
    const Case cases[] = {
        {"?lang=vi", "Báo cáo doanh thu", "lang=\"vi\""},
        {"?lang=vi_VN", "Báo cáo doanh thu", "lang=\"vi\""},
        {"?lang=en", "Sales report", "lang=\"en\""},
        {"", "Sales report", "lang=\"en\""},
    };
    for (const auto& c : cases) {
        const Page p = get(QStringLiteral("/pos/embed/reports/sales") + QString::fromLatin1(c.query), "Bearer " + token.toUtf8());
        EXPECT_EQ(p.status, 200) << c.query;
        EXPECT_TRUE(p.contentType.startsWith("text/html")) << p.contentType.toStdString();
        EXPECT_TRUE(p.body.contains(QString::fromUtf8(c.title))) << c.query;
        EXPECT_TRUE(p.body.contains(QString::fromLatin1(c.lang))) << c.query;
        EXPECT_TRUE(p.body.contains(QStringLiteral("<span id=\"employee\">Lan Nguyễn</span>"))) << p.body.toStdString();
        EXPECT_TRUE(p.body.contains(QString::fromUtf8("<span id=\"shop\">Cà Phê Sương Sớm – Quận 1</span>")))
            << "the shop's name, not its id";
        EXPECT_TRUE(p.body.contains(QString::fromUtf8("<b id=\"takings\">652.000 đ</b>"))) << p.body.toStdString();
        EXPECT_TRUE(p.body.contains(QStringLiteral("<b id=\"orders\">")));
    }
}

TEST_F(DemoPortalPage, WithoutAValidTokenThePageRefuses) {
    const QByteArray cases[] = {"", "Bearer ", "Bearer forged-token", "Basic dXNlcjpwdw=="};
    for (const QByteArray& authorization : cases) {
        const Page p = get(QStringLiteral("/pos/embed/reports/sales?lang=en"), authorization);
        EXPECT_EQ(p.status, 401) << authorization.toStdString();
        EXPECT_TRUE(p.body.contains(QStringLiteral("id=\"signed-out\""))) << authorization.toStdString();
        EXPECT_FALSE(p.body.contains(QStringLiteral("id=\"orders\""))) << authorization.toStdString();
    }
}

}  // namespace
}  // namespace pos
