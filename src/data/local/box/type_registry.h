#pragma once
// The stored forms known to one box store, by type identifier and by C++ type. Each identifier
// and each type is registered once.
#include "data/local/box/type_adapter.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace pos::box {

class RegistryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TypeRegistry : public std::enable_shared_from_this<TypeRegistry> {
public:
    // The registry for a reader that keeps stored bytes to decode later: null unless a shared
    // pointer owns it (a box store's does).
    std::shared_ptr<const TypeRegistry> shared() const { return weak_from_this().lock(); }

    // Throws RegistryError when the identifier or the type already has a stored form, or the
    // identifier is outside 0..65535.
    void registerAdapter(std::shared_ptr<const TypeAdapterBase> adapter);
    template <class A, class... Args>
    void add(Args&&... args) {
        registerAdapter(std::make_shared<A>(std::forward<Args>(args)...));
    }

    const TypeAdapterBase* byId(int typeId) const;
    const TypeAdapterBase* byType(std::type_index type) const;
    bool isRegistered(int typeId) const { return byId(typeId) != nullptr; }
    template <class T>
    bool isRegistered() const {
        return byType(std::type_index(typeid(T))) != nullptr;
    }
    std::size_t size() const { return byId_.size(); }
    // Identifiers in ascending order.
    std::vector<int> typeIds() const;

private:
    std::map<int, std::shared_ptr<const TypeAdapterBase>> byId_;
    std::unordered_map<std::type_index, const TypeAdapterBase*> byType_;
};

}  // namespace pos::box
