#include "shell/routes/route_registry.h"

namespace pos {

RouteRegistry& RouteRegistry::instance() {
    static RouteRegistry registry;
    return registry;
}

void RouteRegistry::add(const QString& name, RouteBuilder builder) {
    if (builder) builders_.insert(name, std::move(builder));
}

const RouteBuilder* RouteRegistry::find(const QString& name) const {
    auto it = builders_.constFind(name);
    return it == builders_.constEnd() ? nullptr : &it.value();
}

}  // namespace pos
