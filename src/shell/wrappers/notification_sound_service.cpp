#include "shell/wrappers/notification_sound_service.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/wrappers/media/media_module_api.h"

#include <QUrl>
#include <stdexcept>

namespace pos {

NotificationSoundServiceImpl::NotificationSoundServiceImpl(QString source) : source_(std::move(source)) {}
NotificationSoundServiceImpl::~NotificationSoundServiceImpl() = default;

bool NotificationSoundServiceImpl::hasSource() const { return player_ && player_->hasSource(); }

QCoro::Task<> NotificationSoundServiceImpl::init() {
    try {
        const MediaModuleApi* media = mediaModule();
        if (!media) throw std::runtime_error("the media module is not available");
        player_.reset(media->makeSoundPlayer());
        // Held here as well: a second init replaces the player while this one is loading.
        const std::shared_ptr<SoundPlayer> player = player_;
        try {
            // Loaded ahead of the first request so the first sound is not late.
            co_await player->load(QUrl(source_), 3000);
        } catch (...) {
            if (player_ != player) co_return;
            throw;
        }
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationSoundService.init failed"), std::current_exception());
    }
}

QCoro::Task<> NotificationSoundServiceImpl::playNotiSound() {
    try {
        if (!player_) throw std::logic_error("playNotiSound called before init");
        player_->play();
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationSoundService.playNotiSound failed"), std::current_exception());
    }
    co_return;
}

}  // namespace pos
