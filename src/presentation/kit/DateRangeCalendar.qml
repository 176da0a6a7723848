pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// The calendar of the date picker laid out in place, in range mode (day view): a tap picks the
// first day, the next one the last; the days between are tinted. `changed(dates)` gives the
// selection as ISO days after every tap.
Column {
    id: root
    property date firstDate: new Date(1970, 0, 1)
    property date lastDate: new Date()
    readonly property alias model: rangeModel
    signal rangeChanged(var dates)
    width: 7 * 48 + 24

    DatePickerModel { id: rangeModel; rangeMode: true; firstDate: root.firstDate; lastDate: root.lastDate }
    // The range to start with ("yyyy-MM-dd" texts).
    function start(first: string, last: string) { rangeModel.setRangeDays(first, last) }

    Item {
        width: root.width; height: 48
        Text { x: 12; anchors.verticalCenter: parent.verticalCenter; text: rangeModel.monthTitle; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
        Row {
            anchors.right: parent.right; anchors.rightMargin: 4; anchors.verticalCenter: parent.verticalCenter; spacing: 0
            Item {
                objectName: "rangePreviousMonth"
                width: 44; height: 44
                MaterialIcon { anchors.centerIn: parent; name: "chevron_left"; color: Theme.text; opacity: rangeModel.canPrevious ? 1 : 0.3 }
                MouseArea { anchors.fill: parent; onClicked: rangeModel.previousMonth() }
            }
            Item {
                objectName: "rangeNextMonth"
                width: 44; height: 44
                MaterialIcon { anchors.centerIn: parent; name: "chevron_right"; color: Theme.text; opacity: rangeModel.canNext ? 1 : 0.3 }
                MouseArea { anchors.fill: parent; onClicked: rangeModel.nextMonth() }
            }
        }
    }
    Grid {
        x: 12; columns: 7
        Repeater {
            model: rangeModel.weekdayNames
            Text {
                id: weekday
                required property string modelData
                width: 48; height: 32
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                text: weekday.modelData
                color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium
            }
        }
        Repeater {
            model: rangeModel.days
            Item {
                id: cell
                required property calendarDay modelData
                objectName: "rangeDay_" + cell.modelData.iso
                width: 48; height: 44
                Rectangle {
                    anchors.fill: parent; anchors.topMargin: 2; anchors.bottomMargin: 2
                    visible: cell.modelData.inMonth && cell.modelData.inRange
                    color: Theme.primaryRange
                }
                Rectangle {
                    anchors.centerIn: parent; width: 40; height: 40; radius: 20
                    visible: cell.modelData.inMonth
                    color: cell.modelData.selected ? Theme.primary : "transparent"
                    border.width: cell.modelData.today && !cell.modelData.selected ? 1 : 0
                    border.color: Theme.primary
                }
                Text {
                    anchors.centerIn: parent
                    visible: cell.modelData.inMonth
                    text: cell.modelData.dayText
                    color: cell.modelData.selected ? "white" : (cell.modelData.enabled ? Theme.text : Theme.placeholderIcon)
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.modelData.inMonth && cell.modelData.enabled
                    onClicked: { rangeModel.select(cell.modelData.iso); root.rangeChanged(rangeModel.rangeDates) }
                }
            }
        }
    }
}
