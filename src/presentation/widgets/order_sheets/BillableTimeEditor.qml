pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The billed time of a line charged by the time spent: the start and the end field side by side,
// each opening the time picker (with "Select Date" for the day). Without the right to change it
// the editor is greyed and ignores taps; taps beside the fields never reach the line below.
// `picked` gives the field, the day the picker worked on and the typed time; the owner turns them
// into the line's new times.
Rectangle {
    id: editor
    property string startText: "--:--"
    property string endText: "--:--"
    // The fields' values as dates (undefined for none): where the pickers start.
    property var startValue
    property var endValue
    property bool usable: true
    signal picked(bool isEnd, var day, int hour, int minute)
    implicitHeight: 44
    radius: 8
    color: editor.usable ? "transparent" : Theme.surfaceMuted
    border.width: 1
    border.color: editor.usable ? Theme.border : Theme.divider

    // Swallows the taps that hit no field.
    MouseArea { anchors.fill: parent }

    property bool _end: false
    property var _day
    function _open(isEnd: bool) {
        if (!editor.usable) return
        editor._end = isEnd
        const value = isEnd ? editor.endValue : editor.startValue
        editor._day = value ? value : new Date()
        timePicker.title = isEnd ? S.enterEndTime : S.enterStartTime
        timePicker.openAt(editor._day.getHours(), editor._day.getMinutes())
    }

    component Field: Item {
        id: field
        property string text
        signal tapped()
        height: editor.height
        Text {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: field.text
            color: editor.usable ? Theme.text : Theme.unselected
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium
        }
        MouseArea { anchors.fill: parent; onClicked: field.tapped() }
    }
    Row {
        anchors.fill: parent
        Field { objectName: "billableStart"; width: (editor.width - arrow.width) / 2; text: editor.startText; onTapped: editor._open(false) }
        MaterialIcon { id: arrow; anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward"; size: 16; color: Theme.unselected }
        Field { objectName: "billableEnd"; width: (editor.width - arrow.width) / 2; text: editor.endText; onTapped: editor._open(true) }
    }

    InputTimePicker {
        id: timePicker
        objectName: "billableTimePicker"
        onSelectDate: datePicker.openAt(editor._day)
        onFinished: (result) => { if (result !== undefined) editor.picked(editor._end, editor._day, result.hour, result.minute) }
    }
    CustomDatePicker {
        id: datePicker
        lastDate: new Date(2100, 0, 1)
        onFinished: (result) => { if (result !== undefined) editor._day = result }
    }
}
