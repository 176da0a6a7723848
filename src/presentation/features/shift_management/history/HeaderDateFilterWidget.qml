import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The history's range: on the desktop the label "Select Date Range" above a framed box with
// the first and last day and a down arrow; a tap opens the date sheet.
Column {
    id: root
    objectName: "headerDateFilterWidget"
    required property ShiftClockHistoryViewModel model
    property bool small: AppHandler.isSmallDevice
    signal tapped()
    spacing: 4
    Text {
        visible: !root.small
        text: S.selectDateRange
        font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium
        color: Theme.textSecondary
    }
    Rectangle {
        objectName: "dateFilterBox"
        width: root.small ? root.width : range.implicitWidth + 56
        height: 44
        radius: 8
        border.width: 1
        border.color: Theme.border
        Text {
            id: range
            objectName: "dateFilterText"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: root.model.rangeText
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            color: Theme.text
        }
        MaterialIcon {
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            name: "expand_more"
            color: Theme.text
        }
        MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    }
}
