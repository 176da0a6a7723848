// Publishes the demo's pushed events to the broker given with --mqtt (QoS 1), reconnecting on
// its own when the broker goes away.
#include "demo_server.h"

#include <mqtt/async_client.h>
#include <QUuid>
#include <cstdio>
#include <memory>

DEMO_ROUTES(mqtt_publisher) {
    server.onStarted([&server] {
        const QString url = server.options().mqttUrl;
        if (url.isEmpty()) return;
        static std::unique_ptr<mqtt::async_client> client;
        client = std::make_unique<mqtt::async_client>(
            demo::ss(url), demo::ss(QStringLiteral("demo_backoffice_") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
            static_cast<mqtt::iclient_persistence*>(nullptr));
        mqtt::connect_options opts;
        opts.set_clean_session(true);
        // Back within two seconds of a broker's return, so a test that stopped it soon goes on.
        opts.set_automatic_reconnect(std::chrono::seconds(1), std::chrono::seconds(2));
        try {
            client->connect(opts);
        } catch (const mqtt::exception& e) {
            std::fprintf(stderr, "demo back office: MQTT connect failed: %s\n", e.what());
        }
        server.setPublisherLink([] { return client && client->is_connected(); });
        server.setPublisher([](const QString& topic, const QByteArray& payload) {
            if (!client || !client->is_connected()) return;
            try {
                client->publish(demo::ss(topic), payload.constData(), size_t(payload.size()), 1, false);
            } catch (const mqtt::exception& e) {
                std::fprintf(stderr, "demo back office: MQTT publish failed: %s\n", e.what());
            }
        });
    });
}
