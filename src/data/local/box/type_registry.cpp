#include "data/local/box/type_registry.h"

#include <string>

namespace pos::box {

void TypeRegistry::registerAdapter(std::shared_ptr<const TypeAdapterBase> adapter) {
    if (!adapter) throw RegistryError("no stored form given");
    const int id = adapter->typeId();
    if (id < 0 || id > 0xFFFF) throw RegistryError("type identifier out of range: " + std::to_string(id));
    if (byId_.count(id)) throw RegistryError("there is already a stored form for type identifier " + std::to_string(id));
    if (byType_.count(adapter->type()))
        throw RegistryError(std::string("there is already a stored form for ") + adapter->type().name());
    byType_[adapter->type()] = adapter.get();
    byId_[id] = std::move(adapter);
}

const TypeAdapterBase* TypeRegistry::byId(int typeId) const {
    auto it = byId_.find(typeId);
    return it == byId_.end() ? nullptr : it->second.get();
}

const TypeAdapterBase* TypeRegistry::byType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<int> TypeRegistry::typeIds() const {
    std::vector<int> out;
    for (const auto& [id, a] : byId_) out.push_back(id);
    return out;
}

}  // namespace pos::box
