#pragma once
// The pages of the routes that features own. Each feature module adds the builders of its routes
// at start-up; the route table asks the registry before falling back to its own pages, so a new
// feature needs no edit of the table. A builder answers the page for the settings it is given
// (the "Page not found" page for a wrong argument record).
#include "shell/routes/routes.h"

#include <QHash>
#include <QString>
#include <functional>

namespace pos {

using RouteBuilder = std::function<RoutePage(const RouteSettings&, const RouteEnvironment&)>;

class RouteRegistry {
public:
    // The application's registry (the one the route table reads).
    static RouteRegistry& instance();

    // Adding a name again replaces its builder, so registering a module twice is harmless.
    void add(const QString& name, RouteBuilder builder);
    bool contains(const QString& name) const { return builders_.contains(name); }
    const RouteBuilder* find(const QString& name) const;

private:
    QHash<QString, RouteBuilder> builders_;
};

}  // namespace pos
