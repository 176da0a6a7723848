#pragma once
// The typed 24-hour time of the time picker: the last valid hour and minute, and whether the box
// edited last holds an invalid number.
#include <QObject>
#include <QVariantMap>
#include <optional>

namespace pos {

class TimePickerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int hour READ hour NOTIFY changed FINAL)
    Q_PROPERTY(int minute READ minute NOTIFY changed FINAL)
    Q_PROPERTY(bool invalid READ invalid NOTIFY changed FINAL)
    Q_PROPERTY(QString hourText READ hourText NOTIFY changed FINAL)
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY changed FINAL)
public:
    using QObject::QObject;

    static std::optional<int> parse(const QString& text, int max);

    Q_INVOKABLE void setInitial(int hour, int minute);
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    bool invalid() const { return invalid_; }
    QString hourText() const { return QString::number(hour_).rightJustified(2, u'0'); }
    QString minuteText() const { return QString::number(minute_).rightJustified(2, u'0'); }

    // Answers whether the focus moves on to the minute box.
    Q_INVOKABLE bool hourEdited(const QString& text, bool submitted = false);
    // Answers whether the focus is dropped.
    Q_INVOKABLE bool minuteEdited(const QString& text, bool submitted = false);
    // Confirm: answers false (and the picker stays open) while the mark is shown.
    Q_INVOKABLE bool canConfirm() const { return !invalid_; }
    // The time confirmed: {hour, minute}.
    Q_INVOKABLE QVariantMap chosenTime() const {
        return {{QStringLiteral("hour"), hour()}, {QStringLiteral("minute"), minute()}};
    }

Q_SIGNALS:
    void changed();

private:
    void setInvalid(bool invalid);
    int hour_ = 12;
    int minute_ = 0;
    bool invalid_ = false;
};

}  // namespace pos
