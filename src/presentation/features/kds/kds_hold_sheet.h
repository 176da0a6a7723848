#pragma once
// The choice of until when an order is held: a preset of 5 to 60 minutes, a timer of hours and
// minutes, or a date and time up to 30 days ahead. The wheels' limits live here: the timer keeps
// to 0-23 hours and 0-59 minutes, the date-time stays between the moment its way was chosen and
// 30 days after the sheet opened, and a date-time not after now is ignored.
#include "common/core/date_time.h"

#include <QString>
#include <array>
#include <optional>

namespace pos {

enum class KDSOrderOnHoldType { preset, custom_time, custom_date_time };

inline constexpr std::array<int, 12> kdsOrderOnHoldPresetTimes{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};

class KdsHoldSheet {
public:
    // Opened now (of appClock()).
    KdsHoldSheet();

    KDSOrderOnHoldType type() const { return type_; }
    int presetIndex() const { return presetIndex_; }
    int hours() const { return hours_; }
    int minutes() const { return minutes_; }
    std::optional<DateTime> selectedDateTime() const { return selected_; }
    std::optional<DateTime> earliestDateTime() const { return earliest_; }
    DateTime latestDateTime() const { return latest_; }

    // Choosing the date-time way, each time, starts it at now + 5 minutes with now as its floor.
    void choose(KDSOrderOnHoldType type);
    void setPresetIndex(int index);              // kept within the presets
    void setCustomTime(int hours, int minutes);  // kept within 0-23 and 0-59
    // Taken only when after now; kept within the floor and the 30-day ceiling.
    void setDateTime(const DateTime& value);

    bool validateHoldTime() const;
    // The value beside the chosen way's title: "15:00", "01:30", "24/03/2024 18:05".
    QString summary() const;
    // The hold date-time at the moment of confirming; nothing while Confirm is disabled.
    std::optional<DateTime> onConfirm() const;

private:
    KDSOrderOnHoldType type_ = KDSOrderOnHoldType::preset;
    int presetIndex_ = 0;
    int hours_ = 0;
    int minutes_ = 0;
    std::optional<DateTime> selected_;
    std::optional<DateTime> earliest_;
    DateTime latest_;
};

}  // namespace pos
