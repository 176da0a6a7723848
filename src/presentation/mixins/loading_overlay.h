#pragma once
// The application-wide loading overlay: one per application, hosted by the root view above
// every route. Screens show and hide it through their base (`BaseStatefulWidget` behaviour):
// showing twice shows one overlay; hiding from a screen that is gone does nothing.
#include <QtQml/qqmlregistration.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace pos {

class LoadingOverlay : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingOverlay)
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static LoadingOverlay* create(QQmlEngine* engine, QJSEngine*);
    static LoadingOverlay& instance();
    bool isVisible() const { return visible_; }
    void show();
    void hide();

Q_SIGNALS:
    void visibleChanged();

private:
    // Not default-constructible: QML must take the one instance through create().
    explicit LoadingOverlay(QObject* parent) : QObject(parent) {}
    bool visible_ = false;
};

// What a screen state does with the overlay; `mounted` is whether the screen is still shown.
class BaseStatefulWidget {
public:
    virtual ~BaseStatefulWidget() = default;
    virtual bool mounted() const { return true; }
    bool loaderVisible() const { return LoadingOverlay::instance().isVisible(); }
    void showLoading() const {
        if (mounted() && !loaderVisible()) LoadingOverlay::instance().show();
    }
    void hideLoading() const {
        if (mounted() && loaderVisible()) LoadingOverlay::instance().hide();
    }
};

}  // namespace pos
