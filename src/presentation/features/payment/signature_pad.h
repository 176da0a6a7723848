#pragma once
// The signature pad of the signature sheet: strokes drawn with a finger or the mouse, undo of
// the last stroke, and the drawing as a PNG image in Base64 for the back end: the strokes'
// bounds with a margin of the pen width on every side, in the pad's own units, black on a
// transparent background. The image lives only in memory: it is never logged nor written.
#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>
#include <vector>

namespace pos {

class SignaturePad : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY changed FINAL)
public:
    explicit SignaturePad(QQuickItem* parent = nullptr);

    bool empty() const { return strokes_.empty(); }
    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor& c);
    void paint(QPainter* painter) override;

    Q_INVOKABLE void undo();
    Q_INVOKABLE void clear();
    // The drawing as PNG bytes in Base64 (standard alphabet, padded); empty without a stroke.
    Q_INVOKABLE QString toBase64Png() const;
    // The exported drawing; a null image without a stroke.
    QImage toImage() const;
    static constexpr qreal kPenWidth = 4.0;

    // For tests and the keyboard-less desktop: a stroke through the given points (item units).
    void addStroke(std::vector<QPointF> points);

Q_SIGNALS:
    void changed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void touchEvent(QTouchEvent* e) override;

private:
    void begin(QPointF p);
    void extend(QPointF p);
    void drawStrokes(QPainter& p, const QColor& color) const;
    std::vector<std::vector<QPointF>> strokes_;
    QColor penColor_{Qt::black};
    bool drawing_ = false;
};

}  // namespace pos
