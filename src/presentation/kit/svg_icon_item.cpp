#include "svg_icon_item.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <cmath>

namespace pos::qml {

namespace {

QString filePathOf(const QString& source) {
    if (source.startsWith(QLatin1String("qrc:"))) return source.mid(3);
    if (source.startsWith(QLatin1String("file://"))) return source.mid(7);
    return source;
}

// What the kept pictures may hold at most; past it they are let go and made again when asked for
// (the icons of a whole day's screens stay far below it).
constexpr qsizetype kMaxKeptBytes = 32 * 1024 * 1024;

}  // namespace

size_t qHash(const SvgPictures::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.file, key.box.width(), key.box.height(), key.ratio, key.tint);
}

SvgPictures& SvgPictures::instance() {
    // Never destroyed: a picture being made when the process ends needs nothing of the
    // application's (the icons are paths), and the worker ends with the process.
    static SvgPictures* pictures = new SvgPictures;
    return *pictures;
}

SvgPictures::SvgPictures() {
    worker_.setMaxThreadCount(1);
    worker_.setObjectName(QStringLiteral("icon pictures"));
}

QImage SvgPictures::draw(const Key& key) {
    QSvgRenderer renderer(key.file);
    if (!renderer.isValid()) return {};
    const qreal width = key.box.width(), height = key.box.height();
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) size = key.box;
    size.scale(width, height, Qt::KeepAspectRatio);
    const QRectF box((width - size.width()) / 2, (height - size.height()) / 2, size.width(), size.height());
    QImage image(QSize(int(std::ceil(width * key.ratio)), int(std::ceil(height * key.ratio))), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(key.ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, box);
    if (qAlpha(key.tint) != 0) {
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(0, 0, width, height), QColor::fromRgba(key.tint));
    }
    return image;
}

void SvgPictures::keep(const Key& key, const QImage& image) {
    if (pictures_.contains(key)) return;
    if (keptBytes_ + image.sizeInBytes() > kMaxKeptBytes) {
        pictures_.clear();
        keptBytes_ = 0;
    }
    pictures_.insert(key, image);
    keptBytes_ += image.sizeInBytes();
}

QImage SvgPictures::make(const Key& key) {
    QImage image = draw(key);
    drawn_.fetch_add(1);
    QMutexLocker lock(&mutex_);
    keep(key, image);
    preparing_.remove(key);
    made_.wakeAll();
    return image;
}

QImage SvgPictures::picture(const Key& key) {
    QMutexLocker lock(&mutex_);
    for (;;) {
        if (const auto it = pictures_.constFind(key); it != pictures_.constEnd()) return *it;
        const auto job = preparing_.constFind(key);
        if (job == preparing_.constEnd() || !(*job)->claimed.exchange(true)) break;
        // The worker is making it: it is done in one picture's time.
        made_.wait(&mutex_);
    }
    lock.unlock();
    return make(key);
}

void SvgPictures::prepare(const Key& key) {
    std::shared_ptr<Job> job;
    {
        // Asked again for every box an icon is laid out in: a picture made or being made costs
        // only this look.
        QMutexLocker lock(&mutex_);
        if (pictures_.contains(key) || preparing_.contains(key)) return;
        job = std::make_shared<Job>();
        preparing_.insert(key, job);
    }
    worker_.start([this, key, job] {
        if (!job->claimed.exchange(true)) make(key);
    });
}

void SvgPictures::waitForPrepared() { worker_.waitForDone(); }

SvgIconItem::SvgIconItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SvgIconItem::setSource(const QString& source) {
    if (source == source_) return;
    source_ = source;
    file_ = filePathOf(source);
    loaded_ = QFile::exists(file_);
    Q_EMIT sourceChanged();
    askForPicture();
    update();
}

void SvgIconItem::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    askForPicture();
    update();
}

void SvgIconItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) askForPicture();
}

void SvgIconItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && value.boolValue))
        askForPicture();
}

SvgPictures::Key SvgIconItem::key() const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : (qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    const QRgb tint = color_.isValid() ? color_.rgba() : 0;
    return SvgPictures::Key{file_, size(), ratio, qAlpha(tint) == 0 ? QRgb(0) : tint};
}

void SvgIconItem::askForPicture() {
    if (asking_) return;
    asking_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            asking_ = false;
            // An icon not shown (a placeholder's fallback while the picture loads) waits until it is.
            if (!loaded_ || width() <= 0 || height() <= 0 || !isVisible()) return;
            SvgPictures::instance().prepare(key());
        },
        Qt::QueuedConnection);
}

void SvgIconItem::paint(QPainter* painter) {
    if (!loaded_ || width() <= 0 || height() <= 0) return;
    const QImage image = SvgPictures::instance().picture(key());
    if (image.isNull()) return;
    painter->drawImage(QRectF(0, 0, width(), height()), image);
}

}  // namespace pos::qml
