#pragma once
// The root navigator's requests as the root stack carries them out, in their order. A page whose
// route is made ahead (RoutePage::madeAhead) is made first, over the window's frames, in a hidden
// holder at the stack's size, and the request goes out once it is there: the change then only
// shows it, instead of holding the window while the page is made in one piece. Requests that
// come meanwhile wait behind it. A made page that leaves the stack is deleted, and follows the
// stack's size while it is on it.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <deque>
#include <memory>

class QQmlComponent;

namespace pos {

class Navigator;
class AheadIncubator;

class PageRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The root navigator whose requests are carried out.
    Q_PROPERTY(QObject* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged FINAL)
    // Where pages are made ahead: a hidden item at the stack's size, inside the stack.
    Q_PROPERTY(QQuickItem* holder READ holder WRITE setHolder NOTIFY holderChanged FINAL)
    // True while a page is being made ahead.
    Q_PROPERTY(bool making READ making NOTIFY makingChanged FINAL)
public:
    explicit PageRequests(QObject* parent = nullptr);
    ~PageRequests() override;

    QObject* navigator() const;
    void setNavigator(QObject* navigator);
    QQuickItem* holder() const { return holder_; }
    void setHolder(QQuickItem* holder);
    bool making() const { return bool(making_); }

Q_SIGNALS:
    void navigatorChanged();
    void holderChanged();
    void makingChanged();
    // What the stack does: each names the page's address, or gives the page made ahead (then
    // with its properties set); `made` is null for a page the stack makes itself.
    void push(const QString& url, QQuickItem* made, const QVariantMap& properties, const QString& transition);
    void replaceTop(const QString& url, QQuickItem* made, const QVariantMap& properties, const QString& transition);
    void reset(const QString& url, QQuickItem* made, const QVariantMap& properties, const QString& transition);
    void popTo(int toDepth, const QString& transition);

private:
    enum class Kind { push, replaceTop, reset, pop };
    struct Request {
        Kind kind = Kind::push;
        QString url;
        QVariantMap properties;
        QString transition;
        int toDepth = 0;
        bool ahead = false;
    };
    void take(Request r);
    void carryOut(Request r);
    void makeAhead(Request r);
    void made();
    void send(const Request& r, QQuickItem* page);
    void adopt(QQuickItem* page);

    QPointer<Navigator> navigator_;
    QPointer<QQuickItem> holder_;
    std::deque<Request> waiting_;
    // The page being made ahead and its request.
    std::unique_ptr<QQmlComponent> component_;
    std::unique_ptr<AheadIncubator> making_;
    Request madeFor_;
};

}  // namespace pos
