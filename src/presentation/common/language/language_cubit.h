#pragma once
// The language of the user interface ("en", "es", "vi"). The root view rebuilds with the
// state's code on every new state. One app-wide holder.
//
// API for the screens (language settings):
//   state()                          LanguageState {kind, selectedLanguage}
//   getCurrentLanguage()             the stored code
//   updateLanguage(code, cb)         loading → success (cb(nothing)) or error (cb(text)); an
//                                    error state carries the start-up language
// QML: `LanguageQml` (shared_state_qml.h): property `language`, `loading`; invokable update(code).
#include "common/core/state_holder.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class DataManager;
class NotificationVoiceService;

enum class LanguageKind { initial, loading, success, error };

struct LanguageState {
    LanguageKind kind = LanguageKind::initial;
    QString selectedLanguage;
    bool operator==(const LanguageState&) const = default;
};

class LanguageInteractor {
public:
    virtual ~LanguageInteractor() = default;
    virtual QString getCurrentLanguage() = 0;
    virtual QCoro::Task<> changeLanguage(QString code) = 0;
};

// Stores the code and hands it to the voice service; neither is awaited.
class LanguageInteractorImpl final : public LanguageInteractor {
public:
    LanguageInteractorImpl(std::shared_ptr<DataManager> dataManager, std::shared_ptr<NotificationVoiceService> voice);
    QString getCurrentLanguage() override;
    QCoro::Task<> changeLanguage(QString code) override;

private:
    std::shared_ptr<DataManager> dataManager_;
    std::shared_ptr<NotificationVoiceService> voice_;
};

class LanguageCubit final : public Cubit<LanguageState> {
public:
    using Callback = std::function<void(std::optional<QString> error)>;
    LanguageCubit(std::shared_ptr<LanguageInteractor> interactor, QString startupLanguage);

    QString getCurrentLanguage();
    QCoro::Task<> updateLanguage(QString code, Callback callback = {});
    const QString& startupLanguage() const { return startup_; }

private:
    std::shared_ptr<LanguageInteractor> interactor_;
    QString startup_;
};

}  // namespace pos
