#include "presentation/features/inventory/shell/inventory_navigator.h"

#include <QPointer>

namespace pos::inventory {

namespace {
QPointer<InventoryNavigator>& currentInventoryNavigator() {
    static QPointer<InventoryNavigator> navigator;
    return navigator;
}
}  // namespace

InventoryNavigator::InventoryNavigator(std::function<bool()> isSmallDevice, QObject* parent)
    : QObject(parent), isSmallDevice_(std::move(isSmallDevice)) {}

InventoryNavigator::~InventoryNavigator() {
    // Pages that leave with the section answer nothing.
    for (auto& e : stack_) e.result->complete({});
}

InventoryNavigator* InventoryNavigator::current() { return currentInventoryNavigator().data(); }
void InventoryNavigator::makeCurrent() { currentInventoryNavigator() = this; }

InventoryNavigator::Entry InventoryNavigator::make(const QString& name, RouteArguments args) {
    const bool small = isSmallDevice_ && isSmallDevice_();
    Entry e;
    e.page = InventoryRoutes::generateRoute(RouteSettings{name, args}, small);
    e.arguments = std::move(args);
    e.result = std::make_shared<PendingRoute>();
    return e;
}

void InventoryNavigator::start(const QString& initialRoute) {
    if (!stack_.empty()) return;
    pushAndRemoveAll(initialRoute);
}

RouteResult InventoryNavigator::push(const QString& name, RouteArguments args) {
    stack_.push_back(make(name, std::move(args)));
    const Entry& top = stack_.back();
    const RouteResult result = top.result;
    Q_EMIT pushRequested(top.page.url, top.page.properties);
    Q_EMIT stackChanged();
    return result;
}

RouteResult InventoryNavigator::pushAndRemoveAll(const QString& name, RouteArguments args) {
    std::vector<Entry> removed;
    removed.swap(stack_);
    stack_.push_back(make(name, std::move(args)));
    const Entry& top = stack_.back();
    const RouteResult result = top.result;
    Q_EMIT resetRequested(top.page.url, top.page.properties);
    Q_EMIT stackChanged();
    for (auto& e : removed) e.result->complete({});
    return result;
}

bool InventoryNavigator::pop(const QVariant& result) {
    if (stack_.size() <= 1) return false;
    Entry gone = std::move(stack_.back());
    stack_.pop_back();
    Q_EMIT popRequested(depth());
    Q_EMIT stackChanged();
    gone.result->complete(result);
    return true;
}

QString InventoryNavigator::currentName() const { return stack_.empty() ? QString() : stack_.back().page.name; }

QStringList InventoryNavigator::names() const {
    QStringList out;
    for (const auto& e : stack_) out << e.page.name;
    return out;
}

const InventoryPage* InventoryNavigator::topPage() const { return stack_.empty() ? nullptr : &stack_.back().page; }
const RouteArguments* InventoryNavigator::topArguments() const {
    return stack_.empty() ? nullptr : &stack_.back().arguments;
}

RouteResult InventoryNavigate::navigateTo(const QString& name) {
    InventoryNavigator* n = InventoryNavigator::current();
    return n ? n->push(name) : nullptr;
}

RouteResult InventoryNavigate::pushNamedAndRemoveUntil(const QString& name) {
    InventoryNavigator* n = InventoryNavigator::current();
    return n ? n->pushAndRemoveAll(name) : nullptr;
}

RouteResult InventoryNavigate::pushNamed(const QString& name, RouteArguments arguments) {
    InventoryNavigator* n = InventoryNavigator::current();
    return n ? n->push(name, std::move(arguments)) : nullptr;
}

}  // namespace pos::inventory
