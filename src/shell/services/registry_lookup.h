#pragma once
// How a screen's view model takes its holders from the registry. Screens are made by QML, so a
// missing or failing registration must not escape a constructor: the view model gets nothing
// (and shows its empty state) and the failure is logged under the screen's name.
#include "common/core/service_locator.h"

#include <exception>
#include <memory>

namespace pos {

void logRegistryLookupFailure(const char* screen, std::exception_ptr failure);

template <class T>
std::shared_ptr<T> fromRegistry(const char* screen = nullptr) {
    try {
        return getIt().isRegistered<T>() ? getIt().get<T>() : nullptr;
    } catch (...) {
        logRegistryLookupFailure(screen, std::current_exception());
    }
    return nullptr;
}

}  // namespace pos
