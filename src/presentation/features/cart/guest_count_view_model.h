#pragma once
// The guest-count sheet: the count typed on its keypad or picked from the suggestions, stored
// on the active cart on Confirm. A count that is not a positive whole number is refused with a
// message and changes nothing.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QList>
#include <memory>
#include <optional>

namespace pos {

class CartBloc;

namespace GuestCountRules {
inline constexpr int kMaxChars = 12;
// The suggested counts, in their order.
QList<int> suggestions();
// The text after a keypad key ("0"-"9", "00"): appended while the text holds at most 12
// characters.
QString afterKey(const QString& text, const QString& key);
QString afterRemove(const QString& text);
// The count a text gives: none unless it is a whole number above 0.
std::optional<qint64> countOf(const QString& text);
}  // namespace GuestCountRules

class GuestCountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(int start WRITE setStart READ start NOTIFY textChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(QList<int> suggestions READ suggestions CONSTANT FINAL)
    Q_PROPERTY(QStringList keys READ keys CONSTANT FINAL)
public:
    explicit GuestCountViewModel(QObject* parent = nullptr);
    GuestCountViewModel(std::shared_ptr<CartBloc> carts, QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    int start() const { return start_; }
    void setStart(int n);
    QString text() const { return text_; }
    QList<int> suggestions() const { return GuestCountRules::suggestions(); }
    // The keypad: 7 8 9, 4 5 6, 1 2 3, "00", 0, "remove".
    QStringList keys() const;

    Q_INVOKABLE void press(const QString& key);
    Q_INVOKABLE void suggest(int count);
    // Stores the count and answers true (QML closes the sheet), or shows why it is refused.
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    void toastsChanged();
    void textChanged();

private:
    std::shared_ptr<CartBloc> carts_;
    QPointer<QObject> toasts_;
    int start_ = 1;
    QString text_ = QStringLiteral("1");
};

}  // namespace pos
