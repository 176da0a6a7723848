#include "shell/routes/routes.h"

#include "shell/routes/route_registry.h"

namespace pos {

namespace {
const QString kPlaceholder = QStringLiteral("routes/PlaceholderPage.qml");

RoutePage placeholder(const QString& name, QVariantMap props = {}) {
    props.insert(QStringLiteral("routeName"), name);
    return RoutePage{name, QStringLiteral("placeholder"), Routes::qmlUrl(kPlaceholder), props, RouteTransition::standard};
}

}  // namespace

QString toString(RouteTransition t) {
    switch (t) {
    case RouteTransition::standard: return QStringLiteral("standard");
    case RouteTransition::slide: return QStringLiteral("slide");
    case RouteTransition::fade: return QStringLiteral("fade");
    }
    return QStringLiteral("standard");
}

const QStringList& Routes::names() {
    static const QStringList n = {
        QStringLiteral("/"),
        QStringLiteral("init"),
        QStringLiteral("/home"),
        QStringLiteral("/onboarding"),
        QStringLiteral("/payment"),
        QStringLiteral("/table"),
        QStringLiteral("/tableOrder"),
        QStringLiteral("/servingOrder"),
        QStringLiteral("/kds"),
        QStringLiteral("/kdsSetting"),
        QStringLiteral("/splitOrder"),
        QStringLiteral("/posOrder"),
        QStringLiteral("/startShift"),
        QStringLiteral("/shift"),
        QStringLiteral("/shift-management"),
        QStringLiteral("/setting"),
        QStringLiteral("/cart"),
        QStringLiteral("/giftCard"),
        QStringLiteral("/editOrder"),
        QStringLiteral("/addNewOrderItem"),
        QStringLiteral("/chooseProduct"),
        QStringLiteral("/report"),
        QStringLiteral("/config"),
        QStringLiteral("/payout"),
        QStringLiteral("/inventory"),
        QStringLiteral("/invoice"),
    };
    return n;
}

QString Routes::qmlUrl(const QString& pathInModule, const QString& moduleUri) {
    QString module = moduleUri;
    module.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QStringLiteral("qrc:/qt/qml/") + module + QLatin1Char('/') + pathInModule;
}

RoutePage Routes::errorPage(const QString& name, RouteTransition t) {
    return RoutePage{name, QStringLiteral("error"), qmlUrl(QStringLiteral("routes/ErrorScreen.qml")), {}, t};
}

std::optional<RoutePage> Routes::getSlidePageWidget(const RouteSettings& s, const RouteEnvironment& env) {
    const bool small = env.isSmallDevice && env.isSmallDevice();
    const bool slides = s.name == QLatin1String("/product") || s.name == QLatin1String("/posOrderDetail") ||
                        (s.name == QLatin1String("/tableOrder") && small && routeArg<TableOrderArgs>(s.arguments));
    // A feature that builds one of these pages answers for it; it still slides up.
    if (slides) {
        if (const RouteBuilder* build = RouteRegistry::instance().find(s.name)) {
            RoutePage page = (*build)(s, env);
            page.transition = RouteTransition::slide;
            return page;
        }
    }
    if (s.name == QLatin1String("/product")) {
        RoutePage p = errorPage(s.name, RouteTransition::slide);
        if (const auto* a = routeArg<ProductDetailArgs>(s.arguments)) {
            p = placeholder(s.name, {{QStringLiteral("product"), a->product},
                                     {QStringLiteral("cartItem"), a->cartItem},
                                     {QStringLiteral("isEdit"), a->isEdit}});
            p.transition = RouteTransition::slide;
        }
        return p;
    }
    if (s.name == QLatin1String("/posOrderDetail")) {
        RoutePage p = errorPage(s.name, RouteTransition::slide);
        if (const auto* a = routeArg<PosOrderDetailNestedArgs>(s.arguments)) {
            p = placeholder(s.name, {{QStringLiteral("orderId"), a->orderId}, {QStringLiteral("title"), a->title}});
            p.transition = RouteTransition::slide;
        }
        return p;
    }
    if (s.name == QLatin1String("/tableOrder") && small) {
        if (const auto* a = routeArg<TableOrderArgs>(s.arguments)) {
            RoutePage p = placeholder(s.name, {{QStringLiteral("table"), a->table}});
            p.transition = RouteTransition::slide;
            return p;
        }
    }
    return std::nullopt;
}

std::optional<RoutePage> Routes::fromTable(const RouteSettings& s, const RouteEnvironment& env) {
    const QString& n = s.name;
    const bool small = env.isSmallDevice && env.isSmallDevice();
    if (!names().contains(n)) return std::nullopt;
    // Routes of the features and of the root view come from their modules.
    if (const RouteBuilder* build = RouteRegistry::instance().find(n)) return (*build)(s, env);
    if (n == QLatin1String("/"))
        return RoutePage{
            n, QStringLiteral("empty"), qmlUrl(QStringLiteral("routes/EmptyPage.qml")), {}, RouteTransition::standard};
    if (n == QLatin1String("/config")) return errorPage(n);
    if (n == QLatin1String("/home"))
        return placeholder(n, {{QStringLiteral("homeFlag"), routeArg<HomeArgs>(s.arguments) != nullptr},
                               {QStringLiteral("providesHomeConfig"), !small}});
    if (n == QLatin1String("/payment")) {
        const auto* a = routeArg<PaymentArgs>(s.arguments);
        if (!a) return errorPage(n);
        return placeholder(n, {{QStringLiteral("orderId"), a->orderId}, {QStringLiteral("isGiftCard"), a->isGiftCard}});
    }
    if (n == QLatin1String("/tableOrder")) {
        const auto* a = routeArg<TableOrderArgs>(s.arguments);
        if (!a) return errorPage(n);
        return placeholder(n, {{QStringLiteral("table"), a->table}});
    }
    if (n == QLatin1String("/servingOrder")) {
        const auto* a = routeArg<ServingOrderArgs>(s.arguments);
        if (!a) return errorPage(n);
        return placeholder(n, {{QStringLiteral("isRoot"), a->flag}});
    }
    if (n == QLatin1String("/kds")) {
        const auto* a = routeArg<ServingOrderArgs>(s.arguments);
        if (!a) return errorPage(n);
        return placeholder(n, {{QStringLiteral("isPushed"), !a->flag}});
    }
    if (n == QLatin1String("/splitOrder")) {
        const auto* a = routeArg<SplitOrderArgs>(s.arguments);
        if (!a) return errorPage(n);
        return placeholder(n, {{QStringLiteral("order"), a->order}, {QStringLiteral("mobileLayout"), small}});
    }
    if (n == QLatin1String("/cart")) {
        const auto* a = routeArg<CartArgs>(s.arguments);
        return placeholder(n, {{QStringLiteral("isGiftCardCart"), a ? a->isGiftCardCart : false},
                               {QStringLiteral("showBottomBar"), a ? a->showBottomBar : false}});
    }
    if (n == QLatin1String("/editOrder"))
        return placeholder(n, {{QStringLiteral("editFlag"), routeArg<OrderEditArgs>(s.arguments) != nullptr}});
    if (n == QLatin1String("/chooseProduct")) {
        const QString version = env.homeVersion ? env.homeVersion() : QString();
        return placeholder(
            n, {{QStringLiteral("homeV2"), version == QLatin1String("2")}, {QStringLiteral("chooseProductMode"), true}});
    }
    return placeholder(n);
}

RoutePage Routes::generateRoute(const RouteSettings& settings, const RouteEnvironment& env) {
#ifndef NDEBUG
    // Debug builds show the UI kit's gallery for checking components by eye.
    if (settings.name == QLatin1String("/gallery"))
        return RoutePage{settings.name,
                         QStringLiteral("gallery"),
                         QStringLiteral("qrc:/qt/qml/Pos/Widgets/Gallery.qml"),
                         {},
                         RouteTransition::standard};
#endif
    if (auto slide = getSlidePageWidget(settings, env)) return *slide;
    if (auto page = fromTable(settings, env)) return *page;
    return errorPage(settings.name);
}

}  // namespace pos
