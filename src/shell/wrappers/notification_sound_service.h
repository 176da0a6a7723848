#pragma once
// The short sound that draws the staff's attention to a new order or a help request. Wrappers of
// outside services never raise: a failure is logged and the call completes as if done.
#include <QCoroTask>
#include <QString>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace pos {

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
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace pos
