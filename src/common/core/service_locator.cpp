#include "common/core/service_locator.h"

namespace pos {

ServiceLocator& ServiceLocator::instance() {
    static ServiceLocator registry;
    return registry;
}

}  // namespace pos
