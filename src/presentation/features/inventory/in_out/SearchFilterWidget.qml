import QtQuick
import Pos.Shell
import Pos.Widgets

// A labelled search field of the in-and-out filters: the accent label, then a white box with a
// search icon, the text and a clear button while the trimmed text is not empty; the border
// turns to the accent while the field has the focus. `edited(text)` follows every change of the
// field, cursor moves included, once the first text has been set.
Column {
    id: root
    property string label
    property string placeholder
    property string initialText
    property real fieldHeight: 48
    readonly property alias input: input
    signal edited(string text)
    spacing: 6
    property bool _ready: false
    Component.onCompleted: { input.text = root.initialText; root._ready = true }

    Text {
        width: parent.width
        visible: root.label.length > 0
        text: root.label
        color: Theme.primary
        font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Rectangle {
        width: root.width
        height: root.fieldHeight
        radius: 8
        color: "white"
        border.color: input.activeFocus ? Theme.primary : Theme.border
        MouseArea { anchors.fill: parent; onClicked: input.forceActiveFocus() }
        MaterialIcon {
            id: icon
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: "search"; size: 18; color: Theme.textSecondary
        }
        TextInput {
            id: input
            objectName: root.objectName + "Input"
            anchors.left: icon.right; anchors.leftMargin: 6
            anchors.right: clear.visible ? clear.left : parent.right; anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: 14
            selectByMouse: true
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            onTextChanged: if (root._ready) root.edited(input.text)
            onCursorPositionChanged: if (root._ready) root.edited(input.text)
            Text {
                anchors.fill: parent
                visible: input.text.length === 0
                text: root.placeholder
                color: Theme.disabledText
                font: input.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        Item {
            id: clear
            objectName: root.objectName + "Clear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 44
            visible: input.text.trim().length > 0
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 16; color: Theme.textSecondary }
            MouseArea { anchors.fill: parent; onClicked: input.text = "" }
        }
    }
}
