#include "presentation/features/payment/payment_module.h"

#include "common/core/service_locator.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "shell/routes/route_registry.h"

namespace pos::payment_feature {

void registerModule(RouteRegistry& routes) {
    auto& l = getIt();
    if (!l.isRegistered<PaymentInteractor>()) {
        l.registerLazySingleton<PaymentInteractor>([&l]() -> std::shared_ptr<PaymentInteractor> {
            PaymentInteractorImpl::Repositories r;
            r.payments = l.get<PaymentRepository>();
            r.auth = l.get<AuthRepository>();
            r.orders = l.get<OrderRepository>();
            r.discounts = l.get<DiscountRepository>();
            r.giftCards = l.get<GiftCardRepository>();
            r.customers = l.get<CustomerRepository>();
            return std::make_shared<PaymentInteractorImpl>(r);
        });
    }
    if (!l.isRegistered<PaymentBloc>())
        l.registerFactory<PaymentBloc>([&l] { return std::make_shared<PaymentBloc>(l.get<PaymentInteractor>()); });
    if (!l.isRegistered<SplitPaymentBloc>()) {
        l.registerFactory<SplitPaymentBloc>([&l] {
            std::weak_ptr<SettingCubit> settings = l.isRegistered<SettingCubit>() ? l.get<SettingCubit>() : nullptr;
            // An earlier payment shows as the shop's method of its type and provider.
            auto methodOf = [settings](const OrderTransaction& t) -> std::optional<PaymentMethodModel> {
                const auto s = settings.lock();
                if (!s) return std::nullopt;
                const auto m = OrderTransactionExt::method(t);
                return s->getPaymentModel(m ? m->provider : std::nullopt, t.paymentMethod);
            };
            return std::make_shared<SplitPaymentBloc>(l.get<PaymentInteractor>(), methodOf);
        });
    }
    // The payment screen of one order; any other argument record opens "Page not found".
    routes.add(QStringLiteral("/payment"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* args = routeArg<PaymentArgs>(s.arguments);
        if (!args) return Routes::errorPage(s.name);
        return RoutePage{s.name,
                         QStringLiteral("payment"),
                         Routes::qmlUrl(QStringLiteral("screen/PaymentScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("orderId"), args->orderId}, {QStringLiteral("isGiftCard"), args->isGiftCard}},
                         RouteTransition::standard};
    });
    // The gift cards on sale and their cart.
    routes.add(QStringLiteral("/giftCard"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("giftCard"),
                         Routes::qmlUrl(QStringLiteral("gift_card/GiftCardScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
    // The tenant's invoices in the embedded web view.
    routes.add(QStringLiteral("/invoice"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("invoice"),
                         Routes::qmlUrl(QStringLiteral("invoice/InvoiceScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
}

}  // namespace pos::payment_feature
