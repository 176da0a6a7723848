#include "app/ui_tick_probe.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>

namespace pos {

namespace {

long long nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QQuickItem* findVisible(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findVisible(child, name)) return found;
    return nullptr;
}

}  // namespace

std::unique_ptr<UiTickProbe> UiTickProbe::fromEnvironment() {
    if (!qEnvironmentVariableIsSet("POS_MEASURE_UI_TICKS")) return nullptr;
    return std::unique_ptr<UiTickProbe>(new UiTickProbe(qEnvironmentVariable("POS_MEASURE_KEY_FIELD")));
}

void UiTickProbe::mark(const char* what) {
    std::fprintf(stderr, "measure: %s %lld\n", what, nowUs());
    std::fflush(stderr);
}

UiTickProbe::UiTickProbe(QString keyField) : keyField_(std::move(keyField)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start();
    if (!keyField_.isEmpty()) qApp->installEventFilter(this);
}

void UiTickProbe::tick() {
    mark("tick");
    if (!keyField_.isEmpty() && !keyTaken_) feed();
}

void UiTickProbe::feed() {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        auto* window = qobject_cast<QQuickWindow*>(w);
        if (!window || !window->isVisible() || window->objectName() != QLatin1String("mainWindow")) continue;
        QQuickItem* field = findVisible(window->contentItem(), keyField_);
        if (!field) return;
        // The window a person types into is the active one (a window manager activates it).
        if (!window->isActive()) window->requestActivate();
        // Tab until the field has the keyboard, then a digit.
        const bool inField = window->activeFocusItem() == field;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            if (!inField) QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
        return;
    }
}

bool UiTickProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!keyTaken_ && event->type() == QEvent::KeyPress) {
        for (auto* item = qobject_cast<QQuickItem*>(watched); item; item = item->parentItem()) {
            if (item->objectName() == keyField_) {
                keyTaken_ = true;
                mark("key in field");
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pos
