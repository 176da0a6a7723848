pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// The start and end of a time-billed line, each a field that opens the time picker (with its
// "Select Date" calendar). Without the right to change them the fields only show the times.
Rectangle {
    id: editor
    required property orderEditLineRow line
    // A field picked a new local date and time.
    signal picked(bool end, date value)
    readonly property bool editable: editor.line.timeEditable
    implicitHeight: 44
    radius: 8
    color: editor.editable ? "transparent" : Theme.surfaceMuted
    border.width: 1
    border.color: editor.editable ? Theme.border : Theme.divider

    // The field being changed, and the date its time goes on.
    property bool editingEnd: false
    property var workingDate

    function openField(end: bool) {
        if (!editor.editable) return
        editor.editingEnd = end
        const value = end ? editor.line.endValue : editor.line.startValue
        editor.workingDate = value ? new Date(value) : new Date()
        timePicker.title = end ? S.enterEndTime : S.enterStartTime
        timePicker.openAt(editor.workingDate.getHours(), editor.workingDate.getMinutes())
    }

    // Taps on the editor outside its fields stay here.
    MouseArea { anchors.fill: parent }

    component Field: Item {
        id: field
        property string text
        signal tapped()
        Text {
            objectName: field.objectName + "Text"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: field.text
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium
        }
        MouseArea { anchors.fill: parent; onClicked: field.tapped() }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 2
        Field {
            objectName: "timeStart"
            width: (parent.width - arrow.width) / 2
            height: parent.height
            text: editor.line.startText
            onTapped: editor.openField(false)
        }
        MaterialIcon { id: arrow; anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward"; size: 18; color: Theme.hint }
        Field {
            objectName: "timeEnd"
            width: (parent.width - arrow.width) / 2
            height: parent.height
            text: editor.line.endText
            onTapped: editor.openField(true)
        }
    }

    InputTimePicker {
        id: timePicker
        objectName: "billableTimePicker"
        onSelectDate: {
            const value = editor.editingEnd ? editor.line.endValue : editor.line.startValue
            // The end never starts before the start's day.
            datePicker.model.firstDate = editor.editingEnd ? new Date(editor.line.startValue) : new Date(1900, 0, 1)
            datePicker.openAt(value ? new Date(value) : editor.workingDate)
        }
        onFinished: (result) => {
            if (result === undefined) return
            const d = editor.workingDate
            editor.picked(editor.editingEnd, new Date(d.getFullYear(), d.getMonth(), d.getDate(), result.hour, result.minute, 0))
        }
    }
    CustomDatePicker {
        id: datePicker
        objectName: "billableDatePicker"
        lastDate: new Date(2100, 0, 1)
        onFinished: (result) => { if (result !== undefined) editor.workingDate = result }
    }
}
