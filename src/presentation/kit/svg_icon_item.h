#pragma once
// A vector icon from the assets drawn into its box (aspect kept, centred), optionally tinted: every
// painted pixel takes the colour.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace pos::qml {

// The icons' pictures, made once for each file, box, pixel ratio and tint and kept for every icon
// that shows the same: a grid of tiles shows one placeholder many times over, and each icon used
// to read its file and draw it again in the frame that showed it, while the UI thread waited for
// that frame. An icon asks for its picture as soon as it knows its box, and a worker of the icons'
// own makes it meanwhile (the frame then only copies it); a frame that needs a picture the worker
// has not begun makes it itself, and one the worker is making waits for it (one picture's time).
class SvgPictures {
public:
    struct Key {
        QString file;   // a file path (":/…" for the resources)
        QSizeF box;     // the icon's box, in its own units
        qreal ratio;    // device pixels per unit
        QRgb tint;      // 0: drawn in its own colours

        bool operator==(const Key& other) const {
            return file == other.file && box == other.box && ratio == other.ratio && tint == other.tint;
        }
    };

    static SvgPictures& instance();

    // The picture for `key` (made on the calling thread when it is not made yet); null when the
    // file is not a picture.
    QImage picture(const Key& key);
    // Has the worker make the picture for `key` unless it is made or being made.
    void prepare(const Key& key);
    // Waits until the worker has made what it was asked for.
    void waitForPrepared();
    // How many pictures were drawn from their files so far.
    int drawn() const { return drawn_.load(); }

    // The picture of `file` in a box of `box` units at `ratio` device pixels a unit, the icon centred
    // with its aspect kept, every painted pixel in `tint` unless it is 0.
    static QImage draw(const Key& key);

private:
    // A picture asked of the worker: whoever claims it first (the worker, or a frame that needs it
    // before the worker began) makes it.
    struct Job {
        std::atomic<bool> claimed{false};
    };

    SvgPictures();
    // Makes the picture of a claimed job and hands it to whoever waits for it.
    QImage make(const Key& key);
    void keep(const Key& key, const QImage& image);

    QMutex mutex_;
    QWaitCondition made_;
    QHash<Key, QImage> pictures_;
    qsizetype keptBytes_ = 0;
    QHash<Key, std::shared_ptr<Job>> preparing_;
    QThreadPool worker_;
    std::atomic<int> drawn_{0};
};

size_t qHash(const SvgPictures::Key& key, size_t seed = 0) noexcept;

class SvgIconItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SvgIconItem)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sourceChanged FINAL)
public:
    explicit SvgIconItem(QQuickItem* parent = nullptr);
    QString source() const { return source_; }
    void setSource(const QString& source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool loaded() const { return loaded_; }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    SvgPictures::Key key() const;
    // Asks for the picture once the changes of this turn are in (a box being laid out changes
    // several times in a row).
    void askForPicture();

    QString source_;
    QString file_;
    QColor color_;
    bool loaded_ = false;
    bool asking_ = false;
};

}  // namespace pos::qml
