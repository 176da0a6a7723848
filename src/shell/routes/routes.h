#pragma once
// The route table: a route name and its argument record become a page for the root navigator.
// The page is a QML file with the properties its screen reads. Features give the pages of their
// routes through the route registry (shell/routes/route_registry.h); screens not built yet open
// a plain page named after the route. Names the table lacks, and wrong argument records, open the
// "Page not found" page.
#include "shell/routes/route_args.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace pos {

enum class RouteTransition { standard, slide, fade };
QString toString(RouteTransition t);

struct RouteSettings {
    QString name;
    RouteArguments arguments;
};

struct RoutePage {
    QString name;            // the route's name, as the observers read it
    QString pageKind;        // "splash", "empty", "error", "placeholder", or a screen's own kind
    QString url;             // the QML file of the page
    QVariantMap properties;  // initial properties of the page
    RouteTransition transition = RouteTransition::standard;
    // Made in the window's frames before the change shows it, so that a large page does not hold
    // the window while it is made (the root stack then changes once it is there).
    bool madeAhead = false;
};

// What the table reads of the rest of the system when it builds a page.
struct RouteEnvironment {
    std::function<bool()> isSmallDevice;
    std::function<QString()> homeVersion;  // version text of the home configuration
};

class Routes {
public:
    static const QStringList& names();  // the 26 names of the table, in table order
    // The resource address of a QML file of a module ("qrc:/qt/qml/Pos/Shell/routes/…").
    static QString qmlUrl(const QString& pathInModule, const QString& moduleUri = QStringLiteral("Pos.Shell"));

    static RoutePage generateRoute(const RouteSettings& settings, const RouteEnvironment& env);
    // The slide-up pages: "/product", "/posOrderDetail", and "/tableOrder" on small devices.
    static std::optional<RoutePage> getSlidePageWidget(const RouteSettings& settings, const RouteEnvironment& env);
    static RoutePage errorPage(const QString& name, RouteTransition t = RouteTransition::standard);

private:
    static std::optional<RoutePage> fromTable(const RouteSettings& settings, const RouteEnvironment& env);
};

}  // namespace pos
