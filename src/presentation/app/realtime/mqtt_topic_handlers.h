#pragma once
// The topic kinds of one MQTT connection, each with the record its payload reads as and the
// handler of that record. The root view's connection uses it, and so do the payment, kitchen and
// serving connections: a connection lists its kinds once and gets the topics to subscribe, and
// every message reaches its kind's handler already read.
//
//   MqttTopicHandlers handlers;
//   handlers.on<PublishOrderEvent>(mqttkind::orderShop, [this](const PublishOrderEvent& e) { … });
//   handlers.topics(shopId);          // {"order_shop_<shop>"}, in the order the kinds were added
//   handlers.dispatch(message, shopId);
//
// A payload that does not read as its record is dropped with a log entry naming the kind (never
// the payload); the next message is handled as usual.
#include "common/core/json.h"
#include "common/mqtt/mqtt_message.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace pos {

// How a message's topic is matched against a kind's topic.
enum class TopicMatch {
    exact,
    containing,  // the topic carries the kind's topic with more around it (payment-gateway notices)
};

class MqttTopicHandlers {
public:
    // Adds `kind`, read as `Event` (a record with `static Event fromJson(const json::Json&)`).
    template <class Event, class Handler>
    MqttTopicHandlers& on(QString kind, Handler handler, TopicMatch match = TopicMatch::exact) {
        Entry entry;
        entry.kind = std::move(kind);
        entry.match = match;
        entry.read = [handler = std::move(handler)](const json::Json& payload) { handler(Event::fromJson(payload)); };
        entries_.push_back(std::move(entry));
        return *this;
    }

    // The kinds, in the order they were added.
    QStringList kinds() const;
    // The topic of every kind for this shop, in the same order.
    QStringList topics(const QString& shopId) const;
    // Hands the message to the first kind whose topic for this shop matches. Answers whether a
    // kind matched (also when its payload was dropped as unreadable).
    bool dispatch(const MqttMessage& message, const QString& shopId) const;

private:
    struct Entry {
        QString kind;
        TopicMatch match = TopicMatch::exact;
        std::function<void(const json::Json&)> read;
    };
    std::vector<Entry> entries_;
};

}  // namespace pos
