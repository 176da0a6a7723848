#include "presentation/app/realtime/mqtt_topic_handlers.h"

#include "common/log/logger.h"
#include "data/remote/mqtt_events.h"

namespace pos {

QStringList MqttTopicHandlers::kinds() const {
    QStringList out;
    for (const Entry& e : entries_) out << e.kind;
    return out;
}

QStringList MqttTopicHandlers::topics(const QString& shopId) const {
    QStringList out;
    for (const Entry& e : entries_) out << mqttTopic(e.kind, shopId);
    return out;
}

bool MqttTopicHandlers::dispatch(const MqttMessage& message, const QString& shopId) const {
    for (const Entry& e : entries_) {
        const QString topic = mqttTopic(e.kind, shopId);
        const bool matches = e.match == TopicMatch::exact ? message.topic == topic : message.topic.contains(topic);
        if (!matches) continue;
        try {
            e.read(parseEventObject(message.text()));
        } catch (const std::exception& error) {
            // The error names what failed, never the payload itself.
            logger().e(QStringLiteral("MQTT %1 event dropped").arg(e.kind), error);
        }
        return true;
    }
    return false;
}

}  // namespace pos
