#pragma once
// Registers the app-wide holders of sign-in and shared state, in their start-up order:
// LanguageCubit, AppConnectivityCubit, IdleDetectorCubit, UserCubit, PortalAddressHolder,
// AddressListHolder, AppInteractor,
// SettingCubit, NotificationInteractor, NotificationCubit, ShiftInteractor (eager singletons), then
// NotificationSoundInteractor and NotificationSoundCubit (factories), and finally the
// ShellSession the root view reads. The selling holders register between them in the
// lead's module; this function registers only ours.
//
// Needs registered before it: DataManager, NotificationVoiceService, NotificationSoundService,
// AuthRepository, ShiftRepository, OrderRepository, PaymentRepository; optional: NotificationBadgeService,
// AppInteractor (else one over net::HttpClient and CorvaskApi is registered here),
// ReachabilityProbe and ConnectivityChanges (else the back office is polled).
//
// It also installs the seams the lower layers read: the order session (current user and
// shop), the payment-provider name lookup and the HTTP client's sign-out / renewal hooks.
#include "common/core/service_locator.h"

namespace pos {

void registerSharedStateHolders(ServiceLocator& locator);

// Undoes the process-wide seams (tests).
void resetSharedStateSeams();

}  // namespace pos
