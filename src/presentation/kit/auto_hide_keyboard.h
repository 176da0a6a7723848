#pragma once
// The tap-outside wrapper of a screen: laid over the screen, it takes the keyboard away when the
// user taps anywhere in it but on the text field that has the keyboard. It watches the window's
// taps before they are delivered and never takes one: a tap on a product still adds it, and a
// later scanned code then reaches the screen's scanner, not the field the cashier last searched
// in. A tap on the focused field, or on another field (which takes the focus itself), keeps the
// keyboard; so does a field of a sheet or dialog over the screen. With `keepOnOverlay` a tap on
// anything drawn above the screen (a bar of shortcut keys for the field, a sheet) keeps it too.
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

namespace pos::qml {

class AutoHideKeyboard : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AutoHideKeyboard)
    Q_PROPERTY(bool keepOnOverlay MEMBER keepOnOverlay_ NOTIFY keepOnOverlayChanged FINAL)
public:
    explicit AutoHideKeyboard(QQuickItem* parent = nullptr);
    ~AutoHideKeyboard() override;

Q_SIGNALS:
    void keepOnOverlayChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void tappedAt(QPointF scenePos);
    QPointer<QQuickWindow> window_;
    bool keepOnOverlay_ = false;
};

}  // namespace pos::qml
