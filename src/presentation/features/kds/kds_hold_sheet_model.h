#pragma once
// The hold sheet for QML: the three ways, the preset wheel, the hours-and-minutes wheels and the
// date, hour and minute wheels of the custom date-time. Every limit is the KdsHoldSheet's: a
// wheel turned past a limit, or to a moment already gone, springs back to the kept value.
#include "presentation/features/kds/kds_hold_sheet.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

namespace pos {

class KdsHoldSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // 0 preset, 1 custom timer, 2 custom date-time.
    Q_PROPERTY(int type READ type WRITE setType NOTIFY changed FINAL)
    Q_PROPERTY(int presetIndex READ presetIndex WRITE setPresetIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList presetLabels READ presetLabels CONSTANT FINAL)
    Q_PROPERTY(int hours READ hours NOTIFY changed FINAL)
    Q_PROPERTY(int minutes READ minutes NOTIFY changed FINAL)
    // The date wheel: one row per day from the floor's day to the ceiling's.
    Q_PROPERTY(QStringList dayLabels READ dayLabels NOTIFY changed FINAL)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY changed FINAL)
    Q_PROPERTY(int dayHour READ dayHour NOTIFY changed FINAL)
    Q_PROPERTY(int dayMinute READ dayMinute NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
public:
    explicit KdsHoldSheetModel(QObject* parent = nullptr);
    ~KdsHoldSheetModel() override;

    int type() const { return int(sheet_.type()); }
    void setType(int type);
    int presetIndex() const { return sheet_.presetIndex(); }
    void setPresetIndex(int index);
    QStringList presetLabels() const;
    int hours() const { return sheet_.hours(); }
    int minutes() const { return sheet_.minutes(); }
    QStringList dayLabels() const;
    int dayIndex() const;
    int dayHour() const;
    int dayMinute() const;
    QString title() const;
    QString summary() const { return sheet_.summary(); }
    bool canConfirm() const { return sheet_.validateHoldTime(); }

    Q_INVOKABLE void setCustomTime(int hours, int minutes);
    Q_INVOKABLE void setDateParts(int dayIndex, int hour, int minute);

    // The hold date-time at this moment; nothing while Confirm is disabled.
    std::optional<DateTime> holdTime() const { return sheet_.onConfirm(); }
    const KdsHoldSheet& sheet() const { return sheet_; }

Q_SIGNALS:
    void changed();

private:
    QDate firstDay() const;

    KdsHoldSheet sheet_;
};

}  // namespace pos
