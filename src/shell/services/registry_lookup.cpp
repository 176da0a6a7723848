#include "shell/services/registry_lookup.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

namespace pos {

void logRegistryLookupFailure(const char* screen, std::exception_ptr failure) {
    const QString who = screen ? QString::fromUtf8(screen) : QStringLiteral("A screen");
    logger(lcUi()).e(who + QStringLiteral(": a holder could not be made"), failure);
}

}  // namespace pos
