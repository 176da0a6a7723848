pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The date sheet of the history: "Select Date Range", a calendar in range mode (1 January 1970
// to today) starting on the shown range, and the button naming the days picked; it reports them
// and closes. Fewer than two days cannot be confirmed.
BaseBottomSheet {
    id: sheet
    objectName: "selectDateFilterSheet"
    required property ShiftClockHistoryViewModel model
    property var days: [model.rangeStart, model.rangeEnd]
    signal chosen(var days)
    title: S.selectDateRange
    content: Component {
        Column {
            width: sheet.width
            spacing: 16
            bottomPadding: 24
            DateRangeCalendar {
                id: calendar
                objectName: "dateRangeCalendar"
                anchors.horizontalCenter: parent.horizontalCenter
                lastDate: sheet.model.today
                Component.onCompleted: calendar.start(sheet.days[0], sheet.days[1])
            }
            Connections {
                target: calendar
                function onRangeChanged(dates: var) { sheet.days = dates }
            }
            ButtonContainer {
                objectName: "selectDatesButton"
                x: 24
                width: parent.width - 48
                text: sheet.model.buttonLabel(sheet.days)
                disabled: sheet.days.length < 2
                onPressed: { sheet.chosen(sheet.days); sheet.closeWith(sheet.days) }
            }
        }
    }
}
