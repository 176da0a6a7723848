#pragma once
// A camera that shows pictures read from files: a test installs the factory, opens a scanner and
// shows files (or pictures) one at a time, each delivered as one camera frame. Stands in for the
// device camera on machines without one; `refuse` makes every source report no camera.
#include "shell/wrappers/scanner/frame_source.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace pos::test {

struct ImageFrameSourceBook;

class ImageFrameSource final : public FrameSource {
public:
    ImageFrameSource() = default;
    explicit ImageFrameSource(std::shared_ptr<ImageFrameSourceBook> book) : book_(std::move(book)) {}
    ~ImageFrameSource() override;
    void start(FrameCallback onFrame, StatusCallback onStatus) override;
    void stop() override;
    FrameSourceStatus status() const override { return status_; }

    // One frame: the picture (or the file's), delivered at once; false while stopped or when the
    // file cannot be read.
    bool show(const QImage& picture);
    bool showFile(const QString& path);

    bool refuse = false;

private:
    FrameCallback onFrame_;
    StatusCallback onStatus_;
    FrameSourceStatus status_ = FrameSourceStatus::starting;
    bool running_ = false;
    std::shared_ptr<ImageFrameSourceBook> book_;
};

struct ImageFrameSourceBook {
    ImageFrameSource* current = nullptr;
    int made = 0;
    bool refuse = false;
};

// Installs itself as the scanners' frame source for its lifetime and keeps the sources it made.
class ImageFrameSources {
public:
    ImageFrameSources();
    ~ImageFrameSources();
    ImageFrameSources(const ImageFrameSources&) = delete;
    ImageFrameSources& operator=(const ImageFrameSources&) = delete;

    // The last source made (null before the first); it lives while its scanner does.
    ImageFrameSource* current() const { return book_->current; }
    int made() const { return book_->made; }
    // Sources made from now on report no camera.
    void refuseCamera(bool refuse) { book_->refuse = refuse; }

private:
    std::shared_ptr<ImageFrameSourceBook> book_ = std::make_shared<ImageFrameSourceBook>();
};

}  // namespace pos::test
