import QtQuick
import Pos.Widgets
import Pos.Shell
import Pos.Shared

// The manager-PIN sheet's content: the read-only PIN field, the on-screen keypad, Confirm.
Column {
    id: root
    property PinEntry entry
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property real side: smallDevice ? 16 : 64
    width: parent ? parent.width : 600
    spacing: 32
    topPadding: 8

    PinField {
        entry: root.entry; readOnly: true; smallDevice: root.smallDevice
        x: root.side; width: root.width - 2 * root.side
    }
    Rectangle {
        x: root.side; width: root.width - 2 * root.side
        height: keypad.implicitHeight + 24
        radius: 12
        color: Theme.surfaceMuted
        CustomNumericKeyboard {
            id: keypad
            anchors.fill: parent
            anchors.margins: 12
            controller: NumericKeyboardController {
                id: keys
                isMoney: false
                functionKey: 0
            }
        }
        Connections {
            target: keys
            function onTextChanged() { if (root.entry && root.entry.pin !== keys.text) root.entry.pin = keys.text }
        }
        Connections {
            target: root.entry
            function onPinChanged() { if (keys.text !== root.entry.pin) keys.text = root.entry.pin }
        }
    }
    ButtonContainer {
        objectName: "sheetConfirm"
        x: root.side; width: root.width - 2 * root.side
        height: AppConstants.kIconButtonSize
        text: S.confirm
        fontSize: Theme.headlineMedium
        textColor: "white"
        disabled: !(root.entry && root.entry.canConfirm)
        onPressed: root.entry.confirm()
    }
}
