#include "shell/theme/qml_texts.h"

#include "shell/services/qml_instance.h"

#include <QCoreApplication>

namespace pos {

QmlTexts& QmlTexts::instance() {
    static QmlTexts* texts = new QmlTexts(QCoreApplication::instance());
    return *texts;
}

QmlTexts* QmlTexts::create(QQmlEngine* engine, QJSEngine*) { return qml::singleton<QmlTexts>(engine, "S", &instance()); }

}  // namespace pos
