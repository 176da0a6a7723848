#pragma once
// The service registry: one per process, lookup by interface type. Three kinds of
// registration: eager singleton (the object itself), lazy singleton (made at first lookup and
// kept) and factory (a new object per lookup, owned by the caller). A type is registered at
// most once; a lookup of an unregistered type throws.
#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace pos {

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ServiceLocator {
public:
    static ServiceLocator& instance();

    template <class T>
    void registerSingleton(std::shared_ptr<T> object) {
        add<T>(Entry{Kind::Singleton, std::any(std::move(object)), {}});
    }
    template <class T>
    void registerLazySingleton(std::function<std::shared_ptr<T>()> maker) {
        add<T>(Entry{Kind::Lazy, {}, [m = std::move(maker)]() { return std::any(m()); }});
    }
    template <class T>
    void registerFactory(std::function<std::shared_ptr<T>()> maker) {
        add<T>(Entry{Kind::Factory, {}, [m = std::move(maker)]() { return std::any(m()); }});
    }

    template <class T>
    std::shared_ptr<T> get() {
        auto it = entries_.find(std::type_index(typeid(T)));
        if (it == entries_.end()) throw RegistryError(std::string("no registration for ") + typeid(T).name());
        Entry& e = it->second;
        switch (e.kind) {
        case Kind::Singleton: return std::any_cast<std::shared_ptr<T>>(e.object);
        case Kind::Lazy:
            if (!e.object.has_value()) e.object = e.maker();
            return std::any_cast<std::shared_ptr<T>>(e.object);
        case Kind::Factory: return std::any_cast<std::shared_ptr<T>>(e.maker());
        }
        return nullptr;
    }

    template <class T>
    bool isRegistered() const {
        return entries_.count(std::type_index(typeid(T))) > 0;
    }
    // Whether a lazy singleton has been made yet (tests of what start-up constructs).
    template <class T>
    bool isMade() const {
        auto it = entries_.find(std::type_index(typeid(T)));
        return it != entries_.end() && it->second.object.has_value();
    }

    // Only tests reset the registry; the running system never unregisters anything.
    void reset() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    enum class Kind { Singleton, Lazy, Factory };
    struct Entry {
        Kind kind;
        std::any object;
        std::function<std::any()> maker;
    };
    template <class T>
    void add(Entry entry) {
        const auto key = std::type_index(typeid(T));
        if (entries_.count(key)) throw RegistryError(std::string("already registered: ") + typeid(T).name());
        entries_.emplace(key, std::move(entry));
    }
    std::unordered_map<std::type_index, Entry> entries_;
};

// The top-level accessor.
inline ServiceLocator& getIt() { return ServiceLocator::instance(); }

}  // namespace pos
