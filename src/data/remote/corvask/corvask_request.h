#pragma once
// The forms of the shop's LAN deduct and message service and its answer. Both forms carry a
// time stamp and a token made from the shop's key; the service checks the token.
#include "common/core/json.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pos {

struct DeductRequest {
    std::optional<QString> orderid;  // the order's increment id as text
    double total = 0;                // currency units
    std::optional<QString> user;
    std::optional<QString> pcn;
    std::optional<QString> pcip;
    QString pdn = QStringLiteral("drevik");
    std::optional<QString> tid;
    std::optional<qint64> ts;
    std::optional<QString> tk;
    qint64 m = 1;  // 1 charges the account, 0 only checks that it could

    DeductRequest copyWith(std::optional<qint64> ts, std::optional<QString> tk) const;
    json::OJson toJson() const;  // the form map, keys in form order
    bool operator==(const DeductRequest&) const = default;
};

struct CorvaskMessRequest {
    QString content{};
    QString sender = QStringLiteral("DREVIK");
    std::optional<QString> pcn{};
    std::optional<QString> pcip{};
    std::optional<QString> user{};
    QString sender_detail{};
    std::optional<qint64> ts{};
    std::optional<QString> tk{};

    CorvaskMessRequest copyWith(std::optional<qint64> ts, std::optional<QString> tk) const;
    json::OJson toJson() const;
    bool operator==(const CorvaskMessRequest&) const = default;
};

struct CorvaskDeductRes {
    std::optional<QString> data;
    std::optional<QString> error;
    std::optional<QString> message;
    std::optional<QString> status;
    static CorvaskDeductRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CorvaskDeductRes&) const = default;
};

namespace corvask {
// A real as its shortest text that reads back the same, always with a fractional part (12.0).
QString realText(double value);
// A form map as "application/x-www-form-urlencoded": key=value pairs in map order, a key
// without value (null) written alone.
QByteArray formEncode(const json::OJson& form);
// MD5 as 32 lower-case hex digits.
QString md5Hex(const QString& text);
}  // namespace corvask

namespace DeductRequestExt {
QString tokenText(const DeductRequest& r, qint64 ts);  // the "|"-joined text that is digested
QString generateToken(const DeductRequest& r, const QString& key, qint64 ts);
// A copy with the current time stamp (whole seconds) and the token of the shop's key.
DeductRequest bindToken(const DeductRequest& r);
}  // namespace DeductRequestExt

namespace CorvaskMessRequestExt {
QString tokenText(const CorvaskMessRequest& r, qint64 ts);
QString generateToken(const CorvaskMessRequest& r, const QString& key, qint64 ts);
CorvaskMessRequest bindToken(const CorvaskMessRequest& r);
}  // namespace CorvaskMessRequestExt

}  // namespace pos
