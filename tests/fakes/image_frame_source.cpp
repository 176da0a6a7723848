#include "fakes/image_frame_source.h"

namespace pos::test {

void ImageFrameSource::start(FrameCallback onFrame, StatusCallback onStatus) {
    onFrame_ = std::move(onFrame);
    onStatus_ = std::move(onStatus);
    running_ = !refuse;
    status_ = refuse ? FrameSourceStatus::unavailable : FrameSourceStatus::starting;
    if (onStatus_) onStatus_(status_);
}

void ImageFrameSource::stop() {
    running_ = false;
    onFrame_ = {};
    onStatus_ = {};
}

bool ImageFrameSource::show(const QImage& picture) {
    if (!running_ || picture.isNull()) return false;
    if (status_ != FrameSourceStatus::active) {
        status_ = FrameSourceStatus::active;
        if (onStatus_) onStatus_(status_);
    }
    // The callback may end this source (a scanner closed on a code).
    if (auto deliver = onFrame_) deliver(picture);
    return true;
}

bool ImageFrameSource::showFile(const QString& path) { return show(QImage(path)); }

ImageFrameSource::~ImageFrameSource() {
    if (book_ && book_->current == this) book_->current = nullptr;
}

ImageFrameSources::ImageFrameSources() {
    setFrameSourceFactory([book = book_]() -> std::unique_ptr<FrameSource> {
        auto source = std::make_unique<ImageFrameSource>(book);
        source->refuse = book->refuse;
        ++book->made;
        book->current = source.get();
        return source;
    });
}

ImageFrameSources::~ImageFrameSources() { resetFrameSourceFactory(); }

}  // namespace pos::test
