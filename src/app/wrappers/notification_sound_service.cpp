#include "app/wrappers/notification_sound_service.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QMediaPlayer>
#include <QUrl>
#include <stdexcept>

namespace pos {

NotificationSoundServiceImpl::NotificationSoundServiceImpl(QString source) : source_(std::move(source)) {}
NotificationSoundServiceImpl::~NotificationSoundServiceImpl() = default;

bool NotificationSoundServiceImpl::hasSource() const {
    return player_ && !player_->source().isEmpty() && player_->mediaStatus() != QMediaPlayer::InvalidMedia;
}

QCoro::Task<> NotificationSoundServiceImpl::init() {
    try {
        player_ = std::make_unique<QMediaPlayer>();
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
        QMediaPlayer* player = player_.get();
        player->setSource(QUrl(source_));
        // Loaded ahead of the first request so the first sound is not late.
        if (player->mediaStatus() == QMediaPlayer::LoadingMedia) {
            co_await qCoro(player, &QMediaPlayer::mediaStatusChanged, std::chrono::milliseconds(3000));
        }
        if (player_.get() != player) co_return;
        if (player->mediaStatus() == QMediaPlayer::InvalidMedia)
            throw std::runtime_error("cannot load the notification sound: " + player->errorString().toStdString());
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationSoundService.init failed"), std::current_exception());
    }
}

QCoro::Task<> NotificationSoundServiceImpl::playNotiSound() {
    try {
        if (!player_) throw std::logic_error("playNotiSound called before init");
        if (player_->playbackState() == QMediaPlayer::PlayingState) player_->pause();
        player_->setPosition(0);
        player_->play();
        if (player_->error() != QMediaPlayer::NoError)
            throw std::runtime_error(player_->errorString().toStdString());
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationSoundService.playNotiSound failed"), std::current_exception());
    }
    co_return;
}

}  // namespace pos
