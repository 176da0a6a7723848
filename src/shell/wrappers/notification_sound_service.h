#pragma once
// The short sound that draws the staff's attention to a new order or a help request. Wrappers of
// outside services never raise: a failure is logged and the call completes as if done.
#include <QCoroTask>
#include <QString>
#include <memory>

namespace pos {

class SoundPlayer;

class NotificationSoundService {
public:
    virtual ~NotificationSoundService() = default;
    virtual QCoro::Task<> init() = 0;
    // Always plays from the start; a request during playback restarts the sound.
    virtual QCoro::Task<> playNotiSound() = 0;
};

class NotificationSoundServiceImpl final : public NotificationSoundService {
public:
    static constexpr const char* kSoundAsset = "qrc:/assets/sounds/notification.wav";

    explicit NotificationSoundServiceImpl(QString source = QString::fromLatin1(kSoundAsset));
    ~NotificationSoundServiceImpl() override;
    QCoro::Task<> init() override;
    QCoro::Task<> playNotiSound() override;

    bool hasPlayer() const { return player_ != nullptr; }
    bool hasSource() const;

private:
    QString source_;
    // Made by the media module (loaded by init); shared with a load under way.
    std::shared_ptr<SoundPlayer> player_;
};

}  // namespace pos
