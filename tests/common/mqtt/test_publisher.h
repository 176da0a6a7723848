#pragma once
// A plain blocking publisher for tests, straight on the client library.
#include <mqtt/client.h>
#include <QByteArray>
#include <QString>
#include <QUuid>

namespace pos::test {

class TestPublisher {
public:
    explicit TestPublisher(const QString& uri)
        : client_(uri.toStdString(), ("pub_" + QUuid::createUuid().toString(QUuid::WithoutBraces)).toStdString(),
                  static_cast<mqtt::iclient_persistence*>(nullptr)) {
        mqtt::connect_options opts;
        opts.set_clean_session(true);
        client_.connect(opts);
    }
    ~TestPublisher() {
        try {
            if (client_.is_connected()) client_.disconnect();
        } catch (...) {}
    }
    void publish(const QString& topic, const QByteArray& payload, int qos = 1) {
        client_.publish(topic.toStdString(), payload.constData(), size_t(payload.size()), qos, false);
    }

private:
    mqtt::client client_;
};

}  // namespace pos::test
