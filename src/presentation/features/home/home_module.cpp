#include "presentation/features/home/home_module.h"

#include "data/models/catalog/product.h"
#include "shell/routes/route_registry.h"

namespace pos::home_feature {

namespace {
// The opener gives the product (or the cart line) as the record itself or as its id / uuid.
Product productOf(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Product>()) return v.value<Product>();
    Product p;
    if (!v.toString().isEmpty()) p.id = p.uuid = v.toString();
    return p;
}
}  // namespace

void registerModule(RouteRegistry& routes) {
    // The holders are the shared ones (catalogue, carts, user) plus a home layout holder that
    // the screen's view model takes from the registry for itself. The home is made over the
    // frames before the change to it (it is the largest page, and the start goes to it).
    routes.add(QStringLiteral("/home"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("home"),
                         Routes::qmlUrl(QStringLiteral("HomeScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("checkPrinters"), routeArg<HomeArgs>(s.arguments) != nullptr}},
                         RouteTransition::standard,
                         /*madeAhead=*/true};
    });
    // Products picked for a table: the small-device home without its drawer. The second
    // generation is chosen by the version text "2" itself, as the table screens expect.
    routes.add(QStringLiteral("/chooseProduct"), [](const RouteSettings& s, const RouteEnvironment& env) {
        const QString version = env.homeVersion ? env.homeVersion() : QString();
        return RoutePage{s.name,
                         QStringLiteral("chooseProduct"),
                         Routes::qmlUrl(QStringLiteral("HomeScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("chooseProductMode"), true}, {QStringLiteral("homeV2"), version == QLatin1String("2")}},
                         RouteTransition::standard};
    });
    // The small-device product page: a new line of a catalogue product, or a cart line changed.
    routes.add(QStringLiteral("/product"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<ProductDetailArgs>(s.arguments);
        if (!a) return Routes::errorPage(s.name, RouteTransition::slide);
        const Product line = productOf(a->cartItem.isValid() ? a->cartItem : a->product);
        const Product product = productOf(a->product);
        return RoutePage{s.name,
                         QStringLiteral("product"),
                         Routes::qmlUrl(QStringLiteral("ProductDetailPage.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("productId"), product.id.value_or(QString())},
                          {QStringLiteral("lineUuid"), a->isEdit ? line.uuid.value_or(QString()) : QString()}},
                         RouteTransition::slide};
    });
}

}  // namespace pos::home_feature
