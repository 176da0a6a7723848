#include "data/remote/corvask/corvask_request.h"

#include "common/core/clock.h"
#include "data/remote/corvask_api.h"
#include "data/remote/request_codec.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QUrl>

namespace pos {

using rec::readField;
using reqjson::writeField;

namespace {
// Reals go into the form as text, so that the service sees the same digits the token digests.
json::OJson realValue(double v) { return json::OJson(corvask::realText(v).toStdString()); }
QString partText(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }
qint64 nowSeconds() { return appClock().nowMs() / 1000; }
}  // namespace

DeductRequest DeductRequest::copyWith(std::optional<qint64> newTs, std::optional<QString> newTk) const {
    DeductRequest r = *this;
    if (newTs) r.ts = newTs;
    if (newTk) r.tk = std::move(newTk);
    return r;
}

json::OJson DeductRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderid", orderid);
    o["total"] = realValue(total);
    writeField(o, "user", user);
    writeField(o, "pcn", pcn);
    writeField(o, "pcip", pcip);
    writeField(o, "pdn", pdn);
    writeField(o, "tid", tid);
    writeField(o, "ts", ts);
    writeField(o, "tk", tk);
    writeField(o, "m", m);
    return o;
}

CorvaskMessRequest CorvaskMessRequest::copyWith(std::optional<qint64> newTs, std::optional<QString> newTk) const {
    CorvaskMessRequest r = *this;
    if (newTs) r.ts = newTs;
    if (newTk) r.tk = std::move(newTk);
    return r;
}

json::OJson CorvaskMessRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "content", content);
    writeField(o, "sender", sender);
    writeField(o, "pcn", pcn);
    writeField(o, "pcip", pcip);
    writeField(o, "user", user);
    writeField(o, "sender_detail", sender_detail);
    writeField(o, "ts", ts);
    writeField(o, "tk", tk);
    return o;
}

CorvaskDeductRes CorvaskDeductRes::fromJson(const json::Json& j) {
    json::requireObject(j, "CorvaskDeductRes");
    CorvaskDeductRes r;
    readField(j, "data", r.data);
    readField(j, "error", r.error);
    readField(j, "message", r.message);
    readField(j, "status", r.status);
    return r;
}
json::OJson CorvaskDeductRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "data", data);
    writeField(o, "error", error);
    writeField(o, "message", message);
    writeField(o, "status", status);
    return o;
}

QString corvask::realText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf")) &&
        !text.contains(QLatin1String("nan")))
        text += QLatin1String(".0");
    return text;
}

QByteArray corvask::formEncode(const json::OJson& form) {
    const auto enc = [](const QString& s) {
        // Form encoding: unreserved characters stay, space becomes "+", the rest %XX of UTF-8.
        QByteArray out = s.toUtf8().toPercentEncoding(QByteArray(" "), QByteArray());
        out.replace(' ', '+');
        return out;
    };
    QByteArray body;
    for (auto it = form.begin(); it != form.end(); ++it) {
        if (!body.isEmpty()) body += '&';
        body += enc(QString::fromStdString(it.key()));
        const auto& v = it.value();
        if (v.is_null()) continue;
        QString text;
        if (v.is_string())
            text = QString::fromStdString(v.get<std::string>());
        else if (v.is_number_integer())
            text = QString::number(v.get<qint64>());
        else if (v.is_number_float())
            text = realText(v.get<double>());
        else if (v.is_boolean())
            text = v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
        else
            text = QString::fromStdString(v.dump());
        body += '=';
        body += enc(text);
    }
    return body;
}

QString corvask::md5Hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString DeductRequestExt::tokenText(const DeductRequest& r, qint64 ts) {
    const QStringList parts = {QString::number(ts),
                               partText(r.orderid),
                               corvask::realText(r.total),
                               partText(r.user),
                               partText(r.pcn),
                               partText(r.pcip),
                               r.pdn,
                               partText(r.tid),
                               QString::number(r.m)};
    return parts.join(QLatin1Char('|'));
}

QString DeductRequestExt::generateToken(const DeductRequest& r, const QString& key, qint64 ts) {
    return corvask::md5Hex(key + corvask::md5Hex(tokenText(r, ts)));
}

DeductRequest DeductRequestExt::bindToken(const DeductRequest& r) {
    const qint64 ts = nowSeconds();
    return r.copyWith(ts, generateToken(r, CorvaskApi::corvaskKey(), ts));
}

QString CorvaskMessRequestExt::tokenText(const CorvaskMessRequest& r, qint64 ts) {
    const QStringList parts = {QString::number(ts), r.sender, partText(r.user), partText(r.pcn), partText(r.pcip), r.content};
    return parts.join(QLatin1Char('|'));
}

QString CorvaskMessRequestExt::generateToken(const CorvaskMessRequest& r, const QString& key, qint64 ts) {
    return corvask::md5Hex(key + r.sender_detail + corvask::md5Hex(tokenText(r, ts)));
}

CorvaskMessRequest CorvaskMessRequestExt::bindToken(const CorvaskMessRequest& r) {
    const qint64 ts = nowSeconds();
    return r.copyWith(ts, generateToken(r, CorvaskApi::corvaskKey(), ts));
}

}  // namespace pos
