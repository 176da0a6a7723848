#include "shell/routes/app_navigate.h"

#include "shell/services/qml_instance.h"

#include <QCoreApplication>

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/routes/shell_switches.h"

#include <QCoroSignal>
#include <QPointer>
#include <stdexcept>

namespace pos {

void PendingRoute::complete(const QVariant& value) {
    if (done_) return;
    done_ = true;
    result_ = value;
    Q_EMIT completed(value);
}

QCoro::Task<QVariant> PendingRoute::wait() {
    if (done_) co_return std::as_const(result_);
    QPointer<PendingRoute> self(this);
    co_await qCoro(this, &PendingRoute::completed);
    co_return self ? self->result_ : QVariant();
}

namespace {
QPointer<Navigator>& rootSlot() {
    static QPointer<Navigator> n;
    return n;
}
}  // namespace

Navigator::Navigator(RouteEnvironment env, QObject* parent) : QObject(parent), env_(std::move(env)) {}

Navigator::~Navigator() {
    for (auto& e : stack_) e.result->complete({});
}

Navigator* Navigator::root() { return rootSlot().data(); }
void Navigator::setRoot(Navigator* navigator) { rootSlot() = navigator; }

void Navigator::addObserver(std::shared_ptr<RouteObserver> observer) { observers_.push_back(std::move(observer)); }
void Navigator::clearObservers() { observers_.clear(); }

template <class F>
void Navigator::notify(F&& f) {
    const auto snapshot = observers_;
    for (const auto& o : snapshot) {
        try {
            f(*o);
        } catch (...) {
            logger(lcApp()).e(QStringLiteral("route observer failed"), std::current_exception());
        }
    }
}

Navigator::Entry Navigator::make(const QString& name, RouteArguments args) {
    Entry e;
    e.info = RouteInfo{nextId_++, name, true};
    e.page = Routes::generateRoute(RouteSettings{name, std::move(args)}, env_);
    e.result = std::make_shared<PendingRoute>();
    return e;
}

QString Navigator::currentName() const { return stack_.empty() ? QString() : stack_.back().info.name; }

QStringList Navigator::names() const {
    QStringList n;
    for (const auto& e : stack_) n << e.info.name;
    return n;
}

std::optional<RouteInfo> Navigator::top() const {
    if (stack_.empty()) return std::nullopt;
    return stack_.back().info;
}

const RoutePage* Navigator::topPage() const { return stack_.empty() ? nullptr : &stack_.back().page; }

bool Navigator::madeAhead(int id) const {
    for (const Entry& e : stack_)
        if (e.info.id == id) return e.page.madeAhead;
    return false;
}

RouteResult Navigator::push(const QString& name, RouteArguments args) {
    const auto previous = top();
    Entry e = make(name, std::move(args));
    const RouteInfo info = e.info;
    const RoutePage page = e.page;
    RouteResult result = e.result;
    stack_.push_back(std::move(e));
    Q_EMIT pushRequested(info.id, page.url, page.properties, toString(page.transition));
    Q_EMIT stackChanged();
    notify([&](RouteObserver& o) { o.didPush(info, previous); });
    return result;
}

RouteResult Navigator::replaceTop(const QString& name, RouteArguments args) {
    if (stack_.empty()) return push(name, std::move(args));
    Entry old = std::move(stack_.back());
    stack_.pop_back();
    Entry e = make(name, std::move(args));
    const RouteInfo info = e.info;
    const RoutePage page = e.page;
    RouteResult result = e.result;
    stack_.push_back(std::move(e));
    Q_EMIT replaceTopRequested(info.id, page.url, page.properties, toString(page.transition));
    Q_EMIT stackChanged();
    old.result->complete({});
    notify([&](RouteObserver& o) { o.didReplace(info, old.info); });
    return result;
}

RouteResult Navigator::removeAllAndPush(const QString& name, RouteArguments args) {
    const auto previous = top();
    std::vector<Entry> removed = std::move(stack_);
    stack_.clear();
    Entry e = make(name, std::move(args));
    const RouteInfo info = e.info;
    const RoutePage page = e.page;
    RouteResult result = e.result;
    stack_.push_back(std::move(e));
    Q_EMIT resetRequested(info.id, page.url, page.properties, toString(page.transition));
    Q_EMIT stackChanged();
    for (auto& r : removed) r.result->complete({});
    notify([&](RouteObserver& o) { o.didPush(info, previous); });
    return result;
}

void Navigator::pop(const QVariant& result) {
    // The root page stays: a back action on it has nowhere to go.
    if (stack_.size() <= 1) return;
    Entry popped = std::move(stack_.back());
    stack_.pop_back();
    Q_EMIT popRequested(depth(), toString(popped.page.transition));
    Q_EMIT stackChanged();
    popped.result->complete(result);
    const auto previous = top();
    notify([&](RouteObserver& o) { o.didPop(popped.info, previous); });
}

void Navigator::popUntilNamed(const QString& name) {
    while (stack_.size() > 1 && stack_.back().info.name != name) pop();
}

RouteResult AppNavigate::pushNamed(const QString& name, RouteArguments arguments, bool) {
    return rootNavigator()->push(name, std::move(arguments));
}
RouteResult AppNavigate::pushReplacementNamed(const QString& name, RouteArguments arguments) {
    return rootNavigator()->replaceTop(name, std::move(arguments));
}
void AppNavigate::pushReplacementKds() {
    rootNavigator()->replaceTop(shellKdsEnabled() ? QStringLiteral("/kds") : QStringLiteral("/servingOrder"),
                                ServingOrderArgs{true});
}
void AppNavigate::pushKds() {
    rootNavigator()->push(shellKdsEnabled() ? QStringLiteral("/kds") : QStringLiteral("/servingOrder"), ServingOrderArgs{false});
}
void AppNavigate::popUtilHome() { rootNavigator()->popUntilNamed(QStringLiteral("/home")); }
void AppNavigate::popStartShift(bool newShift) {
    rootNavigator()->removeAllAndPush(QStringLiteral("/startShift"), StartShiftArgs{newShift});
}
void AppNavigate::popHome() {
    Navigator* n = rootNavigator();
    if (n->currentName() == QLatin1String("/home")) return;
    n->removeAllAndPush(QStringLiteral("/home"), HomeArgs{true});
}
void AppNavigate::popServingOrder() {
    rootNavigator()->removeAllAndPush(shellKdsEnabled() ? QStringLiteral("/kds") : QStringLiteral("/servingOrder"),
                                      ServingOrderArgs{true});
}
void AppNavigate::popOnboarding() { rootNavigator()->removeAllAndPush(QStringLiteral("/onboarding")); }
void AppNavigate::pop() { rootNavigator()->pop(); }

Navigator* AppNavigate::rootNavigator() {
    Navigator* n = Navigator::root();
    if (!n) throw std::logic_error("the root navigator does not exist yet");
    return n;
}

void HomeRouteObserver::resetVoidOrder(const std::optional<RouteInfo>& route) {
    if (!route || route->name != QLatin1String("/home")) return;
    auto hooks = hooks_ ? hooks_() : nullptr;
    if (!hooks) return;
    if (hooks->isEditOrder()) hooks->resetOrder();
    hooks->clearAllCartVoid();
}

void HomeRouteObserver::didPush(const RouteInfo& route, const std::optional<RouteInfo>& previous) {
    if (!route.isPageRoute) return;
    resetVoidOrder(previous && previous->isPageRoute ? previous : std::nullopt);
}

void HomeRouteObserver::didPop(const RouteInfo& route, const std::optional<RouteInfo>& previous) {
    if (route.isPageRoute && previous && previous->isPageRoute) resetVoidOrder(route);
}

void HomeRouteObserver::didReplace(const std::optional<RouteInfo>& newRoute, const std::optional<RouteInfo>& oldRoute) {
    if (newRoute && newRoute->isPageRoute) resetVoidOrder(oldRoute && oldRoute->isPageRoute ? oldRoute : std::nullopt);
}

namespace {
QString nameOf(const std::optional<RouteInfo>& r) { return r && !r->name.isNull() ? r->name : QStringLiteral("null"); }
}  // namespace

void MyRouteObserver::didPush(const RouteInfo& route, const std::optional<RouteInfo>&) {
    if (route.isPageRoute) logger(lcApp()).i(QStringLiteral("[ROUTE OBSERVER] didPush screenName ") + nameOf(route));
}

void MyRouteObserver::didPop(const RouteInfo& route, const std::optional<RouteInfo>& previous) {
    if (!route.isPageRoute || !previous || !previous->isPageRoute) return;
    logger(lcApp()).i(QStringLiteral("[ROUTE OBSERVER] didPop screenName ") + nameOf(route));
    logger(lcApp()).i(QStringLiteral("[ROUTE OBSERVER] didPop previousRoute ") + nameOf(previous));
}

void MyRouteObserver::didReplace(const std::optional<RouteInfo>& newRoute, const std::optional<RouteInfo>&) {
    if (newRoute && newRoute->isPageRoute)
        logger(lcApp()).i(QStringLiteral("[ROUTE OBSERVER] didReplace new screenName ") + nameOf(newRoute));
}

Navigator* Navigator::create(QQmlEngine* engine, QJSEngine*) {
    static Navigator* fallback = new Navigator(RouteEnvironment{}, QCoreApplication::instance());
    return qml::singleton<Navigator>(engine, "RootNavigator", root() ? root() : fallback);
}

}  // namespace pos
