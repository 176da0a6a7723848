#pragma once
// Registers the selling holders shared by every screen: discounts, carts, the gift-card cart,
// and the extra-fee list made anew for each sheet. All are made on first use.
namespace pos {
class ServiceLocator;
void registerCartHolders(ServiceLocator& l);
}  // namespace pos
