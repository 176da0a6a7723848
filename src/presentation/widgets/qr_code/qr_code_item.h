#pragma once
// A QR code of a text (a phone payment's link, an ingredient's SKU), drawn dark on white to
// fill the item's square; nothing for an empty text or one too long for a QR code.
#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <vector>

namespace pos {

class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY textChanged FINAL)
public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString& t);
    bool valid() const { return size_ > 0; }
    int modules() const { return size_; }
    bool dark(int x, int y) const { return size_ > 0 && cells_[size_t(y * size_ + x)]; }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString text_;
    int size_ = 0;
    std::vector<bool> cells_;
};

}  // namespace pos
