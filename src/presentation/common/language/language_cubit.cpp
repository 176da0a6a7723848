#include "presentation/common/language/language_cubit.h"

#include "app/wrappers/notification_voice_service.h"
#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "data/local/manager/data_manager.h"

#include <QPointer>

namespace pos {

LanguageInteractorImpl::LanguageInteractorImpl(std::shared_ptr<DataManager> dataManager,
                                               std::shared_ptr<NotificationVoiceService> voice)
    : dataManager_(std::move(dataManager)), voice_(std::move(voice)) {}

QString LanguageInteractorImpl::getCurrentLanguage() { return dataManager_->getLanguage(); }

QCoro::Task<> LanguageInteractorImpl::changeLanguage(QString code) {
    if (voice_) spawn(voice_->setLanguage(code), QStringLiteral("LanguageInteractor.voice"));
    try {
        dataManager_->saveLanguage(code);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Saving the language failed"), std::current_exception());
    }
    co_return;
}

LanguageCubit::LanguageCubit(std::shared_ptr<LanguageInteractor> interactor, QString startupLanguage)
    : Cubit<LanguageState>(LanguageState{LanguageKind::initial, startupLanguage}, QStringLiteral("LanguageCubit")),
      interactor_(std::move(interactor)),
      startup_(std::move(startupLanguage)) {}

QString LanguageCubit::getCurrentLanguage() { return interactor_->getCurrentLanguage(); }

QCoro::Task<> LanguageCubit::updateLanguage(QString code, Callback callback) {
    QPointer<LanguageCubit> self(this);
    std::exception_ptr failure;
    try {
        emitState(LanguageState{LanguageKind::loading, interactor_->getCurrentLanguage()});
        co_await interactor_->changeLanguage(code);
        if (!self) co_return;
        emitState(LanguageState{LanguageKind::success, code});
        if (callback) callback(std::nullopt);
        co_return;
    } catch (const std::exception& e) {
        failure = std::current_exception();
        if (self) {
            emitState(LanguageState{LanguageKind::error, startup_});
            if (callback) callback(QString::fromUtf8(e.what()));
        }
    } catch (...) {
        failure = std::current_exception();
        if (self) {
            emitState(LanguageState{LanguageKind::error, startup_});
            if (callback) callback(QStringLiteral("unknown error"));
        }
    }
    logger(lcUi()).e(QStringLiteral("UpdateLanguage failed"), failure);
}

}  // namespace pos
