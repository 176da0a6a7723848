#pragma once
// One message received from the broker, and the text helpers around it.
#include <QByteArray>
#include <QString>
#include <vector>

namespace pos {

struct MqttMessage {
    QString topic;
    QByteArray payload;

    // The payload as UTF-8 text; a payload that is not valid UTF-8 reads as the empty text.
    QString text() const;
    bool operator==(const MqttMessage&) const = default;
};

QString decodeUtf8Payload(const QByteArray& payload);

// A topic: the event kind, "_" and the id (the shop id).
QString mqttTopic(const QString& kind, const QString& id);

// A line of the client library's protocol trace with any message payload cut out: payloads may
// carry customer and order data and are never written to the log.
QString redactTraceLine(const QString& line);

}  // namespace pos
