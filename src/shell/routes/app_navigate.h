#pragma once
// The root navigator and the navigation operations the whole system uses without a page
// context. The C++ navigator owns the stack of routes; the QML StackView of the root view obeys
// its signals (push, replace the top, replace everything, pop to a depth) and never navigates on
// its own. Route observers see every change as it is made.
#include "shell/routes/routes.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace pos {

struct RouteInfo {
    int id = 0;
    QString name;
    bool isPageRoute = true;  // dialogs, popups and sheets are not page routes
};

class RouteObserver {
public:
    virtual ~RouteObserver() = default;
    virtual void didPush(const RouteInfo& /*route*/, const std::optional<RouteInfo>& /*previous*/) {}
    virtual void didPop(const RouteInfo& /*route*/, const std::optional<RouteInfo>& /*previous*/) {}
    virtual void didReplace(const std::optional<RouteInfo>& /*newRoute*/, const std::optional<RouteInfo>& /*oldRoute*/) {}
};

// The result of a pushed route: completes when the route leaves the stack (with the value it was
// popped with, else an invalid QVariant).
class PendingRoute : public QObject {
    Q_OBJECT
public:
    bool isDone() const { return done_; }
    const QVariant& result() const { return result_; }
    void complete(const QVariant& value);
    QCoro::Task<QVariant> wait();

Q_SIGNALS:
    void completed(const QVariant& result);

private:
    bool done_ = false;
    QVariant result_;
};
using RouteResult = std::shared_ptr<PendingRoute>;

class Navigator : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RootNavigator)
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged FINAL)
    Q_PROPERTY(QString currentName READ currentName NOTIFY stackChanged FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static Navigator* create(QQmlEngine* engine, QJSEngine*);
    explicit Navigator(RouteEnvironment env, QObject* parent = nullptr);
    ~Navigator() override;

    // The process-wide root navigator (the root view installs it).
    static Navigator* root();
    static void setRoot(Navigator* navigator);

    void addObserver(std::shared_ptr<RouteObserver> observer);
    void clearObservers();

    RouteResult push(const QString& name, RouteArguments args = {});
    RouteResult replaceTop(const QString& name, RouteArguments args = {});
    RouteResult removeAllAndPush(const QString& name, RouteArguments args = {});
    void pop(const QVariant& result = {});
    // Pops until the top route has the name; keeps the bottom route when none has it.
    void popUntilNamed(const QString& name);

    int depth() const { return static_cast<int>(stack_.size()); }
    QString currentName() const;
    QStringList names() const;
    std::optional<RouteInfo> top() const;
    const RoutePage* topPage() const;
    // Whether the page of the route with this id, on the stack, is made ahead of its change.
    bool madeAhead(int id) const;

    // QML: the stack view calls these for the pages' own buttons (back arrow, links).
    Q_INVOKABLE void pushNamed(const QString& name) { push(name); }
    Q_INVOKABLE void popPage() { pop(); }
    Q_INVOKABLE bool canPop() const { return stack_.size() > 1; }

Q_SIGNALS:
    void pushRequested(int id, const QString& url, const QVariantMap& properties, const QString& transition);
    void replaceTopRequested(int id, const QString& url, const QVariantMap& properties, const QString& transition);
    void resetRequested(int id, const QString& url, const QVariantMap& properties, const QString& transition);
    void popRequested(int toDepth, const QString& transition);
    void stackChanged();

private:
    struct Entry {
        RouteInfo info;
        RoutePage page;
        RouteResult result;
    };
    Entry make(const QString& name, RouteArguments args);
    template <class F>
    void notify(F&& f);

    RouteEnvironment env_;
    std::vector<Entry> stack_;
    std::vector<std::shared_ptr<RouteObserver>> observers_;
    int nextId_ = 1;
};

// The static navigation operations on the root navigator.
struct AppNavigate {
    static RouteResult pushNamed(const QString& name, RouteArguments arguments = {}, bool forceRootNavigator = false);
    static RouteResult pushReplacementNamed(const QString& name, RouteArguments arguments = {});
    static void pushReplacementKds();
    static void pushKds();
    static void popUtilHome();
    static void popStartShift(bool newShift = false);
    static void popHome();
    static void popServingOrder();
    static void popOnboarding();
    static void pop();
    static Navigator* rootNavigator();
};

// Drops the edit and void state of the selling home whenever it stops being the visible page.
class HomeSellingHooks {
public:
    virtual ~HomeSellingHooks() = default;
    virtual bool isEditOrder() const = 0;
    virtual void resetOrder() = 0;        // ResetOrderEvent to the order holder
    virtual void clearAllCartVoid() = 0;  // ClearAllCartVoidEvent to the cart holder
};

class HomeRouteObserver final : public RouteObserver {
public:
    // The hooks are looked up at each change; none yet means nothing to reset.
    explicit HomeRouteObserver(std::function<std::shared_ptr<HomeSellingHooks>()> hooks) : hooks_(std::move(hooks)) {}
    void didPush(const RouteInfo& route, const std::optional<RouteInfo>& previous) override;
    void didPop(const RouteInfo& route, const std::optional<RouteInfo>& previous) override;
    void didReplace(const std::optional<RouteInfo>& newRoute, const std::optional<RouteInfo>& oldRoute) override;

private:
    void resetVoidOrder(const std::optional<RouteInfo>& route);
    std::function<std::shared_ptr<HomeSellingHooks>()> hooks_;
};

// Logs the page changes.
class MyRouteObserver final : public RouteObserver {
public:
    void didPush(const RouteInfo& route, const std::optional<RouteInfo>& previous) override;
    void didPop(const RouteInfo& route, const std::optional<RouteInfo>& previous) override;
    void didReplace(const std::optional<RouteInfo>& newRoute, const std::optional<RouteInfo>& oldRoute) override;
};

}  // namespace pos
