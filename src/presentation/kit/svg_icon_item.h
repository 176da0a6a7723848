#pragma once
// A vector icon from the assets drawn into its box (aspect kept, centred), optionally tinted: every
// painted pixel takes the colour.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace pos::qml {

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

private:
    QString source_;
    QColor color_;
    bool loaded_ = false;
};

}  // namespace pos::qml
