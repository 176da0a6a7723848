import QtQuick
import Pos.Features.Onboarding
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets

// A labelled text field of the sign-in panels with its error line under it.
Column {
    id: root
    property alias field: input
    property string label
    property string placeholder
    property string error
    property Component trailing
    spacing: 6

    Text {
        text: root.label
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSmall
        font.weight: Font.DemiBold
        color: Theme.text
    }
    TextField {
        id: input
        width: root.width
        height: 52
        placeholderText: root.placeholder
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        color: Theme.text
        placeholderTextColor: Theme.placeholder
        leftPadding: 14
        rightPadding: trailingSlot.item ? trailingSlot.item.width + 8 : 14
        background: Rectangle {
            radius: 10
            color: "white"
            border.width: input.activeFocus ? 2 : 1
            border.color: root.error.length > 0 ? Theme.error : (input.activeFocus ? Theme.primary : Theme.fieldBorder)
        }
        ComponentSlot {
            id: trailingSlot
            sourceComponent: root.trailing
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    // The error line keeps its place when empty, so the fields below never move under a finger.
    Text {
        objectName: "fieldError"
        text: root.error.length > 0 ? root.error : " "
        width: root.width
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
        color: Theme.error
    }
}
