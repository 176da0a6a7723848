import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The labelled date-range field of the in-and-out filters: a calendar icon and the range, or
// "Select date range" while an end is missing. A tap opens the range calendar over the
// application on the owner's days; two days picked go to the owner, Cancel or a tap outside
// change nothing. `owner` gives rangeText, pickerInitialRange(), pickerFirstDate(),
// pickerLastDate() and applyPickedRange(days).
Column {
    id: root
    property string label
    required property QtObject owner
    readonly property alias picker: picker
    spacing: 6

    CustomDatePicker {
        id: picker
        objectName: "inOutRangePicker"
        rangeMode: true
        onFinished: function (result) {
            if (result !== undefined && result !== null) root.owner.applyPickedRange(picker.model.rangeDates)
        }
    }
    function open() {
        const initial = root.owner.pickerInitialRange()
        picker.lastDate = root.owner.pickerLastDate()
        picker.model.firstDate = root.owner.pickerFirstDate()
        picker.openAt(new Date(initial[0] + "T00:00:00"))
        picker.model.setRange(new Date(initial[0] + "T00:00:00"), new Date(initial[1] + "T00:00:00"))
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
            text: root.owner.rangeText
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: 14
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TapHandler { onTapped: root.open() }
    }
}
