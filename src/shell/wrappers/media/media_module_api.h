#pragma once
// The seam between the terminal and its media module (libpos_media.so): the notification sound
// (Qt Multimedia, and below it GStreamer and PulseAudio) and the speech engine (Qt
// TextToSpeech). The terminal does not link them: the module is loaded when the sound and the
// voice start, after the first frame, so start-up does not wait for their libraries. Both sides
// are built together by the same compiler, so the table may use C++, Qt and QCoro types.
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <memory>

namespace pos {

class SpeechEngine;

// One short sound, loaded once and played from its start on every request.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Loads `source`, waiting at most `timeoutMs` for it; throws when it cannot be played.
    virtual QCoro::Task<> load(QUrl source, int timeoutMs) = 0;
    // Whether a source is set and did not fail to load.
    virtual bool hasSource() const = 0;
    // Plays from the start, restarting a sound under way; throws the player's error.
    virtual void play() = 0;
};

struct MediaModuleApi {
    int version = 0;  // kMediaModuleApiVersion of the module's build
    SoundPlayer* (*makeSoundPlayer)() = nullptr;
    // The named speech engine, or null when it is not installed.
    SpeechEngine* (*makeSpeechEngine)(const QString& engineName) = nullptr;
};

inline constexpr int kMediaModuleApiVersion = 1;
// The module's one exported symbol: `const MediaModuleApi* pos_media_module_api()`.
inline constexpr char kMediaModuleEntry[] = "pos_media_module_api";
inline constexpr char kMediaModule[] = "pos_media";

// The module, loaded on the first call (next to the executable, else from this build tree);
// null when it cannot be loaded, which is logged once.
const MediaModuleApi* mediaModule();
// Whether the module has been loaded into this process.
bool mediaModuleLoaded();

}  // namespace pos
