#pragma once
namespace pos {
class ServiceLocator;
// The order-edit holder and its interactor, made on first use after the cart holders.
void registerOrderEditHolders(ServiceLocator& l);
}  // namespace pos
