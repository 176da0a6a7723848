#pragma once
// The nested navigator of the inventory section. It owns the stack of the section's pages; the
// QML stack view of the root screen obeys its signals and never navigates on its own. The root
// screen that is shown installs its navigator as the section's (`current()`, the one that
// InventoryNavigate moves on); both layouts, the desktop row and the small-device screen, use it.
//
// Pages come from InventoryRoutes with the device flag read at each navigation. A pushed page's
// result completes when the page leaves the stack, with the value it was popped with.
#include "presentation/features/inventory/routes/inventory_routes.h"
#include "shell/routes/app_navigate.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

namespace pos::inventory {

class InventoryNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inventory root screen makes its navigator")
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged FINAL)
    Q_PROPERTY(QString currentName READ currentName NOTIFY stackChanged FINAL)
    Q_PROPERTY(QStringList names READ names NOTIFY stackChanged FINAL)
public:
    explicit InventoryNavigator(std::function<bool()> isSmallDevice, QObject* parent = nullptr);
    ~InventoryNavigator() override;

    // The navigator of the inventory root screen being shown; none outside the section.
    static InventoryNavigator* current();
    void makeCurrent();

    // The first page (the stack must be empty): "/" on small devices, "/dashboard" otherwise.
    void start(const QString& initialRoute);

    RouteResult push(const QString& name, RouteArguments args = {});
    // Pushes the route and removes every route below it: it becomes the only one.
    RouteResult pushAndRemoveAll(const QString& name, RouteArguments args = {});
    // The page on top goes (never the last one); false when there is only one.
    bool pop(const QVariant& result = {});

    int depth() const { return static_cast<int>(stack_.size()); }
    QString currentName() const;
    QStringList names() const;
    const InventoryPage* topPage() const;
    // The argument record the page on top was opened with.
    const RouteArguments* topArguments() const;

    Q_INVOKABLE void pushNamed(const QString& name) { push(name); }
    Q_INVOKABLE void popPage() { pop(); }
    Q_INVOKABLE bool canPop() const { return stack_.size() > 1; }

Q_SIGNALS:
    void pushRequested(const QString& url, const QVariantMap& properties);
    void resetRequested(const QString& url, const QVariantMap& properties);
    void popRequested(int toDepth);
    void stackChanged();

private:
    struct Entry {
        InventoryPage page;
        RouteArguments arguments;
        RouteResult result;
    };
    Entry make(const QString& name, RouteArguments args);

    std::function<bool()> isSmallDevice_;
    std::vector<Entry> stack_;
};

// Moves on the section's navigator from anywhere inside the section; nothing happens when the
// section is not shown.
struct InventoryNavigate {
    static RouteResult navigateTo(const QString& name);
    static RouteResult pushNamedAndRemoveUntil(const QString& name);
    static RouteResult pushNamed(const QString& name, RouteArguments arguments);
};

}  // namespace pos::inventory
