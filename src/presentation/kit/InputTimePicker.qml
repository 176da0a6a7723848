import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.Widgets
import Pos.Shell

// The typed 24-hour time picker: hour and minute boxes, "Invalid time!" while the last edited
// box is out of range, Cancel and Confirm. finished({hour, minute}) or finished(undefined).
Popup {
    id: root
    property string title
    readonly property alias model: timeModel
    readonly property alias hourInput: hourBox.input
    readonly property alias minuteInput: minuteBox.input
    property var _result
    signal finished(var result)
    signal selectDate()
    parent: T.Overlay.overlay
    modal: true
    dim: true
    padding: 24
    width: Math.min((parent ? parent.width : 1280) - 32, 420)
    height: column.implicitHeight + 48
    x: ((parent ? parent.width : 1280) - width) / 2
    y: ((parent ? parent.height : 900) - height) / 2
    background: Rectangle { color: "white"; radius: 12 }
    TimePickerModel { id: timeModel }
    function openAt(hour: int, minute: int) {
        timeModel.setInitial(hour, minute)
        hourBox.input.text = timeModel.hourText
        minuteBox.input.text = timeModel.minuteText
        root._result = undefined
        root.open()
        hourBox.input.forceActiveFocus()
    }
    function confirm() { if (timeModel.canConfirm()) { root._result = timeModel.chosenTime(); root.close() } }
    onClosed: finished(_result)

    component TimeBox: Rectangle {
        id: box
        property alias input: field
        signal edited(string text)
        signal submitted(string text)
        width: 120; height: 80; radius: 4
        color: field.activeFocus ? "transparent" : Theme.primarySurface
        border.width: field.activeFocus ? 2 : 0
        border.color: Theme.primary
        TextInput {
            id: field
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            maximumLength: 2
            validator: IntValidator { bottom: 0; top: 99 }
            inputMethodHints: Qt.ImhDigitsOnly
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 40
            // A box that takes the focus holds its whole text selected, so the digits typed
            // replace the time shown instead of being refused by the two-character limit.
            onActiveFocusChanged: if (field.activeFocus) field.selectAll()
            onTextEdited: box.edited(field.text)
            onAccepted: box.submitted(field.text)
            Text { anchors.centerIn: parent; visible: field.text.length === 0 && !field.activeFocus; text: "00"; color: Theme.hint; font.pixelSize: 40 }
        }
    }

    contentItem: Column {
        id: column
        spacing: 0
        Row {
            width: parent.width
            Text {
                width: parent.width - selectButton.width
                anchors.verticalCenter: parent.verticalCenter
                text: root.title; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
            }
            KitTextButton { id: selectButton; text: S.selectDate; onTapped: root.selectDate() }
        }
        Item { width: 1; height: 24 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            TimeBox { id: hourBox }
            Text { text: ":"; leftPadding: 12; rightPadding: 12; anchors.verticalCenter: parent.verticalCenter; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 40 }
            TimeBox { id: minuteBox }
            // An hour that is whole moves on to the minutes; minutes submitted leave the box.
            Connections {
                target: hourBox
                function onEdited(t: string) { if (timeModel.hourEdited(t, false)) minuteBox.input.forceActiveFocus() }
                function onSubmitted(t: string) { if (timeModel.hourEdited(t, true)) minuteBox.input.forceActiveFocus() }
            }
            Connections {
                target: minuteBox
                function onEdited(t: string) { timeModel.minuteEdited(t, false) }
                function onSubmitted(t: string) { if (timeModel.minuteEdited(t, true)) minuteBox.input.focus = false }
            }
        }
        Item { width: 1; height: timeModel.invalid ? 8 : 12 }
        Text {
            objectName: "timeInvalid"
            visible: timeModel.invalid
            text: S.timeInvalid
            color: Theme.warning; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge
        }
        Item { width: 1; height: 24 }
        Row {
            anchors.right: parent.right
            spacing: 24
            KitTextButton { objectName: "timeCancel"; text: S.cancel; onTapped: root.close() }
            KitTextButton { objectName: "timeConfirm"; text: S.confirm; onTapped: root.confirm() }
        }
    }
}
