import QtQuick
import Pos.Shell

// The read-only amount display of keypad sheets: large type, no cursor.
Rectangle {
    id: root
    property string text
    property string hintText
    property string errorText
    property bool smallDevice: AppHandler.isSmallDevice
    implicitWidth: 320
    implicitHeight: label.implicitHeight + 24 + (err.visible ? err.implicitHeight + 4 : 0)
    radius: 8
    color: "white"
    border.width: 1
    border.color: errorText.length > 0 ? Theme.error : Theme.border
    Text {
        id: label
        x: 16; y: 12
        width: parent.width - 32
        text: root.text.length > 0 ? root.text : root.hintText
        color: root.text.length > 0 ? Theme.text : Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: root.smallDevice ? Theme.displaySmall : Theme.displayMedium
        font.weight: Font.DemiBold
        elide: Text.ElideLeft
    }
    Text {
        id: err
        visible: root.errorText.length > 0
        anchors.top: label.bottom
        anchors.topMargin: 4
        x: 16
        text: root.errorText
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
}
