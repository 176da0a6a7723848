#pragma once
// The object a QML engine shows for one of the application's QML singletons (Theme, Toasts …).
// The root view gives the engine of its window its own shell objects; a test gives the engine of
// the view it loads its own (tests/support/quick_fixture.h uses the same property names). An
// engine given none shows the application's default object.
#include <QObject>
#include <QQmlEngine>

namespace pos::qml {

// The engine property under which `provide` keeps an object ("pos.qml.Theme" …).
QByteArray providedKey(const char* name);
// Must happen before the engine first uses the singleton (each engine makes it once).
void provide(QQmlEngine* engine, const char* name, QObject* object);
QObject* provided(QQmlEngine* engine, const char* name);

template <class T>
T* singleton(QQmlEngine* engine, const char* name, T* fallback) {
    T* object = qobject_cast<T*>(provided(engine, name));
    if (!object) object = fallback;
    // The engine must never delete an object that C++ owns.
    if (object) QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace pos::qml
