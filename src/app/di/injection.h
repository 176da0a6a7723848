#pragma once
// Fills the service registry once at start-up: components (storage and platform services),
// interface classes (the two HTTP clients and one class per back-end area), repositories, then
// state holders — each module after the previous one, each looking up what the earlier ones
// registered.
#include <QCoroTask>
#include <QString>
#include <memory>

namespace pos {

class PreferenceStore;

struct InjectionOptions {
    // The folder of the preference file and the box store (the application-support folder).
    QString dataDirectory;
    // The preference store already opened for the configuration step (opened here when absent).
    std::shared_ptr<PreferenceStore> preferences;
    // The name under which tokens are kept in the system's credential store.
    QString credentialService = QStringLiteral("pos-terminal");
};

struct ComponentsModule {
    static QCoro::Task<> provides(const InjectionOptions& options);
};
struct ApiModule {
    static QCoro::Task<> provides();
};
struct RepositoryModule {
    static QCoro::Task<> provides();
};
struct BlocModule {
    static QCoro::Task<> provides();
};

struct Injection {
    // Raises when a module fails; what was registered before the failure stays.
    static QCoro::Task<> inject(InjectionOptions options);
};

}  // namespace pos
