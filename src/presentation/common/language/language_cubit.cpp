#include "presentation/common/language/language_cubit.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "shell/wrappers/notification_voice_service.h"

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

namespace {
// The change itself; answers the failure's text, nothing on success.
QCoro::Task<std::optional<QString>> applyLanguageChange(std::shared_ptr<LanguageInteractor> interactor, QString code) {
    try {
        co_await interactor->changeLanguage(code);
        co_return std::nullopt;
    } catch (const std::exception& e) {
        logger().e(QStringLiteral("UpdateLanguage failed"), e);
        co_return QString::fromUtf8(e.what());
    } catch (...) {
        logger().e(QStringLiteral("UpdateLanguage failed"), std::current_exception());
    }
    co_return QStringLiteral("unknown error");
}
}  // namespace

QCoro::Task<> LanguageCubit::updateLanguage(QString code, Callback callback) {
    const auto finish = [this, code, callback](std::optional<QString> failure) {
        emitState(failure ? LanguageState{LanguageKind::error, startup_} : LanguageState{LanguageKind::success, code});
        if (callback) callback(std::move(failure));
    };
    QString current;
    try {
        current = interactor_->getCurrentLanguage();
    } catch (const std::exception& e) {
        logger(lcUi()).e(QStringLiteral("UpdateLanguage failed"), e);
        finish(QString::fromUtf8(e.what()));
        co_return;
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("UpdateLanguage failed"), std::current_exception());
        finish(QStringLiteral("unknown error"));
        co_return;
    }
    emitState(LanguageState{LanguageKind::loading, current});
    QCoro::Task<std::optional<QString>> changing = applyLanguageChange(interactor_, code);
    QCoro::Task<bool> applying = bound(this, std::move(changing), finish);
    co_await std::move(applying);
}

}  // namespace pos
