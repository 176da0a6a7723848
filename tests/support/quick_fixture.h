#pragma once
// An offscreen Qt Quick fixture: loads a QML view (by URL or from text) with given context
// objects, finds items by objectName, clicks and types on the window, waits for conditions and
// saves PNG screenshots (a blank one fails the test) under POS_BINARY_DIR "/screenshots/<name>.png".
#include "support/condition.h"

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace pos::test {

class QuickFixture {
public:
    QuickFixture();
    ~QuickFixture();

    QQmlApplicationEngine& engine() { return *engine_; }
    // A fresh engine, as a new process of the application would start with: what the old one
    // made goes with it (call it once the window it loaded is gone). What it reported stays.
    void renewEngine();
    // Gives the view an object by name: as a context property, and as the engine's own object of
    // the application's QML singleton of that name (Theme, AppHandler, Toasts …).
    void setContextObject(const QString& name, QObject* object);

    // The root must be a Window (or ApplicationWindow); an Item root is put into a window of
    // the given size. Answers false (and records the errors) when loading fails.
    bool loadUrl(const QString& url, QSize itemWindowSize = QSize(1280, 900));
    bool loadString(const QString& qml, QSize itemWindowSize = QSize(1280, 900));
    // For a window that someone else loaded into engine().
    void adoptWindow(QQuickWindow* window);

    QQuickWindow* window() const { return window_; }
    QString errors() const { return errors_; }

    QQuickItem* find(const QString& objectName) const;
    // The first visible item with that objectName.
    QQuickItem* findVisible(const QString& objectName) const;
    bool click(const QString& objectName);
    void clickAt(QPointF windowPos);
    // Types as a person does: a key event through the window for each character, the event loop
    // running between keys ('\n' is Return, '\b' Backspace).
    void type(const QString& text);
    // Taps the visible field of that name, types the text and answers what the field shows then.
    QString typeInto(const QString& objectName, const QString& text);
    // The text the item with the keyboard focus shows.
    QString shownText() const;
    // The limits below only end a wait that already failed: a machine that stalls for some
    // seconds under the whole suite's load must not fail a test that would pass.
    bool waitFor(Condition condition, int timeoutMs = 10000);
    bool waitForFrame();
    // Waits until no page transition runs, then for a frame.
    bool settle(int timeoutMs = 10000);
    // Whether the loading overlay or a running spinner shows.
    bool loading() const;
    // Saves the window's content once loading has ended (a test fails when it never ends, and
    // when the picture is blank); answers the file path (empty on failure).
    QString screenshot(const QString& name);
    // The same without waiting: for a picture of the loading state itself.
    QString screenshotAsItIs(const QString& name);

private:
    void prepareEngine();
    bool finish(QObject* root, QSize itemWindowSize);
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<QQuickWindow> ownWindow_;
    // A root loaded from text: it goes before the engine, while the names it was given still hold.
    QPointer<QObject> textRoot_;
    QQuickWindow* window_ = nullptr;
    QString errors_;
};

// The "text" of every visible item named `objectName` below `within` (an item inside one that is
// hidden is not seen), in the order of the item tree.
QStringList visibleTexts(QQuickItem* within, const QString& objectName);

// The two canvases every screen is drawn and photographed on: the design size and a small device.
struct Canvas {
    const char* name;
    bool small;
    QSize size;
};
inline const Canvas kDesktopCanvas{"desktop", false, {1280, 900}};
inline const Canvas kSmallCanvas{"small", true, {375, 900}};
inline const std::vector<Canvas> kCanvases{kDesktopCanvas, kSmallCanvas};

}  // namespace pos::test
