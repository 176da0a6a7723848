import QtQuick
import Pos.Widgets
import Pos.Shell
import Pos.Shared

// The PIN field of the verification views: label "PIN", the hint, "•" per digit while hidden,
// the eye control, and the required-PIN error once the field was emptied. `readOnly` (the keypad
// sheet) takes input only from the keypad.
FormContainer {
    id: root
    property PinEntry entry
    property bool readOnly: false
    property bool smallDevice: false
    label: S.loginPasswordTitle
    isRequired: false
    focused: input.activeFocus
    hasError: root.entry ? !root.entry.valid : false
    errorText: S.passwordRequired
    onFrameTapped: if (!root.readOnly) input.forceActiveFocus()

    TextInput {
        id: input
        objectName: "pinInput"
        width: parent.width
        readOnly: root.readOnly
        clip: true
        echoMode: root.entry && root.entry.hidden ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        selectByMouse: !(root.entry && root.entry.hidden)
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.smallDevice ? Theme.labelLarge : Theme.bodyLarge
        text: root.entry ? root.entry.pin : ""
        onTextEdited: if (root.entry) root.entry.pin = text
        Text {
            anchors.fill: parent
            visible: input.text.length === 0
            text: root.entry ? root.entry.hint : ""
            color: Theme.hint
            font: input.font
            elide: Text.ElideRight
        }
    }
    suffix: Item {
        objectName: "pinEye"
        width: 28; height: 28
        // Eye: open while shown, crossed while hidden.
        Rectangle {
            anchors.centerIn: parent
            width: 20; height: 12; radius: 6
            color: "transparent"; border.width: 2; border.color: Theme.icon
            Rectangle { anchors.centerIn: parent; width: 6; height: 6; radius: 3; color: Theme.icon }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 24; height: 2; rotation: -35; color: Theme.icon
            opacity: root.entry && root.entry.hidden ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        }
        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: if (root.entry) root.entry.toggleHidden() }
    }
}
