import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The labelled date-range field of the in-and-out filters: a calendar icon and `rangeText` (the
// range, or "Select date range" while an end is missing). A tap asks the owner to open the range
// calendar over the application (openRequested), which it does with open() on its days; two days
// picked go to the owner (picked), Cancel or a tap outside change nothing.
Column {
    id: root
    property string label
    property string rangeText
    readonly property alias picker: picker
    signal openRequested()
    signal picked(var days)
    spacing: 6

    CustomDatePicker {
        id: picker
        objectName: "inOutRangePicker"
        rangeMode: true
        onFinished: function (result) {
            if (result !== undefined && result !== null) root.picked(picker.model.rangeDates)
        }
    }
    // Opens the calendar on `initial` (["yyyy-MM-dd", "yyyy-MM-dd"]), the days from `first` to
    // `last` to choose from.
    function open(initial: var, first: var, last: var) {
        picker.lastDate = last
        picker.model.firstDate = first
        picker.openAt(new Date(initial[0] + "T00:00:00"))
        picker.model.setRangeDays(initial[0], initial[1])
    }

    Text {
        width: parent.width
        visible: root.label.length > 0
        text: root.label
        color: Theme.primary
        font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Rectangle {
        objectName: root.objectName + "Box"
        width: root.width
        height: 48
        radius: 8
        color: "white"
        border.color: Theme.border
        MaterialIcon {
            id: calendarIcon
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar_today"; size: 18; color: Theme.primary
        }
        Text {
            objectName: root.objectName + "Text"
            anchors.left: calendarIcon.right; anchors.leftMargin: 8
            anchors.right: parent.right; anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.rangeText
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: 14
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TapHandler { onTapped: root.openRequested() }
    }
}
