#pragma once
// Where the barcode scanner's pictures come from: the device camera (in the scanner module, see
// scanner_module_api.h) or, in tests and on machines without a camera, pictures read from files.
// A source hands every frame to its owner on the UI thread; the owner decides which ones to decode.
#include <QImage>
#include <functional>
#include <memory>

namespace pos {

enum class FrameSourceStatus {
    starting,     // asked to start, no frame yet
    active,       // frames arrive
    unavailable,  // no camera on this machine, or access to it was refused
};

class FrameSource {
public:
    using FrameCallback = std::function<void(const QImage& frame)>;
    using StatusCallback = std::function<void(FrameSourceStatus status)>;

    virtual ~FrameSource() = default;
    // Starts the pictures: `onStatus` with each change of status, `onFrame` with each picture,
    // both on the UI thread and never after stop() or the source's end.
    virtual void start(FrameCallback onFrame, StatusCallback onStatus) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual FrameSourceStatus status() const = 0;
};

using FrameSourceFactory = std::function<std::unique_ptr<FrameSource>()>;

// A new source for a scanner that opens: the device camera of the scanner module (loaded on the
// first call), or whatever a test installed. Never null: without the module the source reports
// itself unavailable.
std::unique_ptr<FrameSource> makeFrameSource();
// Process-wide; tests install a source of pictures from files and restore the camera with
// resetFrameSourceFactory().
void setFrameSourceFactory(FrameSourceFactory factory);
void resetFrameSourceFactory();

// A source that never delivers a picture (no camera, no module).
class UnavailableFrameSource final : public FrameSource {
public:
    void start(FrameCallback, StatusCallback onStatus) override {
        if (onStatus) onStatus(FrameSourceStatus::unavailable);
    }
    void stop() override {}
    FrameSourceStatus status() const override { return FrameSourceStatus::unavailable; }
};

}  // namespace pos
