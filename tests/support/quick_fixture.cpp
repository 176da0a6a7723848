#include "support/quick_fixture.h"

#include "support/async_test.h"
#include "support/screen_check.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSet>
#include <QTest>

namespace pos::test {

QuickFixture::QuickFixture() : engine_(std::make_unique<QQmlApplicationEngine>()) { prepareEngine(); }

void QuickFixture::prepareEngine() {
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(engine_.get(), &QQmlApplicationEngine::warnings, [this](const QList<QQmlError>& list) {
        for (const auto& e : list) errors_ += e.toString() + QLatin1Char('\n');
    });
}

void QuickFixture::renewEngine() {
    if (window_) window_->hide();
    window_ = nullptr;
    delete textRoot_.data();
    ownWindow_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    prepareEngine();
}

QuickFixture::~QuickFixture() {
    if (window_) window_->hide();
    // The objects first, then the context that names their view models: an engine that goes
    // first takes those names away from live bindings (each would then read null).
    delete textRoot_.data();
    ownWindow_.reset();
    // Items the views let go of (a list's removed delegate, a closed popup's content) are deleted
    // later, and until then their animations keep writing to them: they go now, while the engine
    // that made them still stands, and not in the next test's event loop after it has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QuickFixture::setContextObject(const QString& name, QObject* object) {
    engine_->rootContext()->setContextProperty(name, object);
    // The application's QML singletons (Theme, AppHandler, Toasts …) show the object an engine was
    // given under "pos.qml.<name>" (src/shell/services/qml_instance.h).
    engine_->setProperty(QByteArray("pos.qml." + name.toUtf8()).constData(), QVariant::fromValue(object));
}

bool QuickFixture::finish(QObject* root, QSize size) {
    if (!root) return false;
    if (auto* w = qobject_cast<QQuickWindow*>(root)) {
        window_ = w;
    } else if (auto* item = qobject_cast<QQuickItem*>(root)) {
        ownWindow_ = std::make_unique<QQuickWindow>();
        ownWindow_->resize(size);
        item->setParentItem(ownWindow_->contentItem());
        item->setSize(size);
        window_ = ownWindow_.get();
    } else {
        errors_ += QStringLiteral("root is neither a window nor an item\n");
        return false;
    }
    window_->show();
    return waitForFrame();
}

bool QuickFixture::loadUrl(const QString& url, QSize size) {
    engine_->load(QUrl(url));
    if (engine_->rootObjects().isEmpty()) return false;
    return finish(engine_->rootObjects().constLast(), size);
}

bool QuickFixture::loadString(const QString& qml, QSize size) {
    QQmlComponent component(engine_.get());
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/test/Inline.qml")));
    // A text that does not compile is reported here; creating it would only have the engine say
    // that the component is not ready.
    if (component.isError()) {
        errors_ += component.errorString();
        return false;
    }
    QObject* root = component.create(engine_->rootContext());
    if (!root) {
        errors_ += component.errorString();
        return false;
    }
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    root->setParent(engine_.get());
    textRoot_ = root;
    return finish(root, size);
}

void QuickFixture::adoptWindow(QQuickWindow* window) {
    window_ = window;
    if (window_ && !window_->isVisible()) window_->show();
    waitForFrame();
}

namespace {
// Every item under `root`, by the visual tree and by object ownership: an item loaded from text
// is owned by the engine but shown in the window, and pages of a StackView are owned by it but
// shown in its content item, so neither tree alone finds everything.
// The web engine's own view items are left out, with what lies below them: nothing of ours is
// there, and their type information is not exported from the engine's library, so the undefined-
// behaviour checks cannot tell them from a stale pointer. Hence the class name is read without
// that check, and only our items go on to the calls that have it.
__attribute__((no_sanitize("vptr"))) bool isWebEngineInternal(QObject* o) {
    return qstrncmp(o->metaObject()->className(), "QtWebEngineCore::", 17) == 0;
}

QList<QQuickItem*> itemsUnder(QQuickItem* root) {
    QList<QQuickItem*> out;
    QSet<QObject*> seen;
    QList<QObject*> queue{root};
    while (!queue.isEmpty()) {
        QObject* o = queue.takeFirst();
        if (!o || seen.contains(o)) continue;
        seen.insert(o);
        if (isWebEngineInternal(o)) continue;
        if (auto* item = qobject_cast<QQuickItem*>(o)) {
            out << item;
            for (QQuickItem* c : item->childItems()) queue << c;
        }
        for (QObject* c : o->children()) queue << c;
    }
    return out;
}
}  // namespace

QQuickItem* QuickFixture::find(const QString& objectName) const {
    if (!window_) return nullptr;
    for (QQuickItem* i : itemsUnder(window_->contentItem()))
        if (i->objectName() == objectName) return i;
    return nullptr;
}

QStringList visibleTexts(QQuickItem* within, const QString& objectName) {
    QStringList out;
    if (!within) return out;
    for (QQuickItem* child : within->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == objectName) out << child->property("text").toString();
        out << visibleTexts(child, objectName);
    }
    return out;
}

QQuickItem* QuickFixture::findVisible(const QString& objectName) const {
    if (!window_) return nullptr;
    for (QQuickItem* i : itemsUnder(window_->contentItem()))
        if (i->objectName() == objectName && i->isVisible() && i->opacity() > 0) return i;
    return nullptr;
}

bool QuickFixture::settle(int timeoutMs) {
    if (!window_) return false;
    // Page changes animate; a click or a picture taken during one lands on a moving page.
    const bool still = waitUntil(
        [&]() {
            for (QQuickItem* i : itemsUnder(window_->contentItem()))
                if (i->inherits("QQuickStackView") && i->property("busy").toBool()) return false;
            return true;
        },
        timeoutMs);
    return waitForFrame() && still;
}

bool QuickFixture::click(const QString& objectName) {
    settle();
    QQuickItem* item = findVisible(objectName);
    if (!item) return false;
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    return true;
}

void QuickFixture::clickAt(QPointF pos) { QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, pos.toPoint()); }

namespace {
// The key a character is typed with: printable characters are their own key codes (Qt names the
// keys of Latin letters by their capitals), a few control characters have keys of their own.
int keyOfCharacter(QChar c) {
    switch (c.unicode()) {
    case '\n': return Qt::Key_Return;
    case '\b': return Qt::Key_Backspace;
    case '\t': return Qt::Key_Tab;
    default: return c.toUpper().unicode();
    }
}
}  // namespace

void QuickFixture::type(const QString& text) {
    // As a person types: one key at a time, and what each key changes (a field's validator, a
    // binding that rewrites its text, a handler that moves the focus) happens before the next.
    for (const QChar c : text) {
        const int key = keyOfCharacter(c);
        const QString typed = c == QLatin1Char('\b') ? QString() : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(window_, &press);
        QCoreApplication::processEvents();
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(window_, &release);
        QCoreApplication::processEvents();
    }
}

QString QuickFixture::typeInto(const QString& objectName, const QString& text) {
    if (!click(objectName)) {
        ADD_FAILURE() << "no visible field " << objectName.toStdString() << " to type into";
        return {};
    }
    type(text);
    waitForFrame();
    return shownText();
}

QString QuickFixture::shownText() const {
    QQuickItem* focus = window_ ? window_->activeFocusItem() : nullptr;
    if (!focus) return {};
    // A text input shows its display text (a password's dots); an edit shows its text.
    const QVariant display = focus->property("displayText");
    return display.isValid() ? display.toString() : focus->property("text").toString();
}

bool QuickFixture::waitFor(Condition condition, int timeoutMs) { return waitUntil(condition, timeoutMs); }

bool QuickFixture::waitForFrame() {
    if (!window_) return false;
    bool swapped = false;
    auto c = QObject::connect(window_, &QQuickWindow::frameSwapped, [&swapped]() { swapped = true; });
    window_->update();
    const bool ok = waitUntil([&]() { return swapped; }, 10000);
    QObject::disconnect(c);
    return ok;
}

bool QuickFixture::loading() const {
    if (!window_) return false;
    for (QQuickItem* i : itemsUnder(window_->contentItem())) {
        if (!i->isVisible() || i->opacity() <= 0) continue;
        // The root view's overlay, a screen's own ("paymentLoading", "shiftLoading" …) and the
        // kit's spinner wherever it turns.
        if (i->objectName() == QLatin1String("loadingOverlay") || i->objectName().endsWith(QLatin1String("Loading"))) return true;
        if (qstrncmp(i->metaObject()->className(), "KitSpinner", 10) == 0) return true;
        if (i->inherits("QQuickBusyIndicator") && i->property("running").toBool()) return true;
    }
    return false;
}

QString QuickFixture::screenshot(const QString& name) {
    if (!window_) return {};
    // What a person looks at is the screen once it has loaded: a picture of the overlay or a
    // spinner shows nothing of the screen.
    if (!waitUntil([&]() { return !loading(); }, 5000))
        ADD_FAILURE() << "screenshot " << name.toStdString() << " taken while the screen still loads";
    return screenshotAsItIs(name);
}

QString QuickFixture::screenshotAsItIs(const QString& name) {
    if (!window_) return {};
    settle();
    const QString dir = QStringLiteral(POS_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    const QImage image = window_->grabWindow();
    // A picture that shows nothing (one colour, or a scrim over a layer drawn outside the window)
    // fails the test; it is still written, for the one who looks into the failure.
    if (const std::string blank = blankPictureFault(window_, image); !blank.empty())
        ADD_FAILURE() << "screenshot " << name.toStdString() << ": " << blank;
    return !image.isNull() && image.save(path) ? path : QString();
}

}  // namespace pos::test
