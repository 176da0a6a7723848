#pragma once
// The object a QML engine shows for one of the application's QML singletons (Theme, Toasts …).
// The root view gives the engine of its window its own shell objects; a test gives the engine of
// the view it loads its own (tests/support/quick_fixture.h uses the same property names). An
// engine given none shows the application's default object.
#include <QObject>
#include <QQmlEngine>
#include <type_traits>

namespace pos::qml {

// The engine property under which `provide` keeps an object ("pos.qml.Theme" …).
QByteArray providedKey(const char* name);
// Must happen before the engine first uses the singleton (each engine makes it once).
void provide(QQmlEngine* engine, const char* name, QObject* object);
QObject* provided(QQmlEngine* engine, const char* name);

template <class T>
T* singleton(QQmlEngine* engine, const char* name, T* fallback) {
    // Qt 6.4 builds a default-constructible singleton with `new T` and never calls T::create, so
    // the engine would show an object of its own that nobody drives.
    static_assert(!std::is_default_constructible_v<T>, "a QML singleton with create() must not be default-constructible");
    T* object = qobject_cast<T*>(provided(engine, name));
    if (!object) object = fallback;
    // The engine must never delete an object that C++ owns.
    if (object) QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace pos::qml
