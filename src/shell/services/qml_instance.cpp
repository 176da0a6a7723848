#include "shell/services/qml_instance.h"

#include <QVariant>

namespace pos::qml {

QByteArray providedKey(const char* name) { return QByteArray("pos.qml.") + name; }

void provide(QQmlEngine* engine, const char* name, QObject* object) {
    if (engine) engine->setProperty(providedKey(name).constData(), QVariant::fromValue(object));
}

QObject* provided(QQmlEngine* engine, const char* name) {
    if (!engine) return nullptr;
    return engine->property(providedKey(name).constData()).value<QObject*>();
}

}  // namespace pos::qml
