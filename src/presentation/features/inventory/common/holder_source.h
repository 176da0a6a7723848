#pragma once
// Where an inventory screen's view model takes a holder: from the registry, unless a test has
// given that view model (`Owner`) a source of its own for that kind of holder.
#include "shell/services/registry_lookup.h"

#include <functional>
#include <memory>

namespace pos::inventory {

template <class Owner, class Holder>
struct HolderSource {
    using Make = std::function<std::shared_ptr<Holder>()>;
    // The test's source; empty: the registry's holder.
    static Make& override() {
        static Make make;
        return make;
    }
    static std::shared_ptr<Holder> get(const char* screen) {
        if (const auto& make = override()) return make();
        return fromRegistry<Holder>(screen);
    }
};

}  // namespace pos::inventory
