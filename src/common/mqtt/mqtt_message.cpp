#include "common/mqtt/mqtt_message.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace pos {

QString decodeUtf8Payload(const QByteArray& payload) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(payload);
    if (decoder.hasError()) return QString();
    return text;
}

QString MqttMessage::text() const { return decodeUtf8Payload(payload); }

QString mqttTopic(const QString& kind, const QString& id) { return kind + QLatin1Char('_') + id; }

QString redactTraceLine(const QString& line) {
    // The library writes payloads as "payload len(N): <bytes>" (and "payload: <bytes>").
    static const QRegularExpression payloadPart(
        QStringLiteral("(payload(?: len\\(\\d+\\))?:).*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString out = line;
    out.replace(payloadPart, QStringLiteral("\\1 <redacted>"));
    return out;
}

}  // namespace pos
