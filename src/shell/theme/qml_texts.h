#pragma once
// The message catalogue as the QML singleton `S`: one property per plain message, re-read after
// every language load, and one invokable per message with arguments.
#include "generated/qml_messages.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace pos {

// The base is written in full: the QML type registrar records it as written, and an unqualified
// name leaves the tools without the catalogue's properties.
class QmlTexts : public pos::QmlMessages {
    Q_OBJECT
    QML_NAMED_ELEMENT(S)
    QML_SINGLETON
public:
    // Not default-constructible: QML must take the one instance through create().
    explicit QmlTexts(QObject* parent) : QmlMessages(parent) {}
    // The application's one catalogue object (its texts follow the language in force).
    static QmlTexts& instance();
    static QmlTexts* create(QQmlEngine* engine, QJSEngine*);
};

}  // namespace pos
