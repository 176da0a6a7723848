#include "svg_icon_item.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace pos::qml {

namespace {
QString filePathOf(const QString& source) {
    if (source.startsWith(QLatin1String("qrc:"))) return source.mid(3);
    if (source.startsWith(QLatin1String("file://"))) return source.mid(7);
    return source;
}
}  // namespace

SvgIconItem::SvgIconItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SvgIconItem::setSource(const QString& source) {
    if (source == source_) return;
    source_ = source;
    loaded_ = QFile::exists(filePathOf(source));
    Q_EMIT sourceChanged();
    update();
}

void SvgIconItem::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT colorChanged();
    update();
}

void SvgIconItem::paint(QPainter* painter) {
    if (!loaded_ || width() <= 0 || height() <= 0) return;
    QSvgRenderer renderer(filePathOf(source_));
    if (!renderer.isValid()) return;
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) size = QSizeF(width(), height());
    size.scale(width(), height(), Qt::KeepAspectRatio);
    const QRectF box((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    if (!color_.isValid() || color_.alpha() == 0) {
        renderer.render(painter, box);
        return;
    }
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage image((QSizeF(width(), height()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, box);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(0, 0, width(), height()), color_);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), image);
}

}  // namespace pos::qml
