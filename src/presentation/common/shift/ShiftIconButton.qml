import QtQuick
import Pos.Shell
import Pos.Widgets

// A button of the shift screens: a Material icon and a label centred on a coloured face (or the
// icon alone when there is no label); grey icon and text on a grey face while disabled.
Rectangle {
    id: root
    property string icon
    property string text
    property color faceColor: Theme.primary
    property color contentColor: "white"
    property bool disabled: false
    property real fontSize: AppHandler.isSmallDevice ? Theme.bodyLarge : Theme.titleSmall
    property string throttleTag: "buttonContainer"
    signal pressed()

    implicitHeight: AppConstants.kIconButtonSize
    // Measured apart from the label, whose own width follows the button's: no binding loop.
    implicitWidth: text.length > 0 ? 22 + 8 + Math.ceil(natural.advanceWidth) + 32 : implicitHeight
    TextMetrics { id: natural; text: root.text; font: label.font }
    radius: 12
    color: disabled ? Theme.divider : faceColor
    Rectangle { anchors.fill: parent; radius: root.radius; color: "black"; opacity: area.pressed ? 0.08 : 0 }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 22
            color: root.disabled ? Theme.disabledText : root.contentColor
        }
        Text {
            id: label
            visible: root.text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(Math.ceil(natural.advanceWidth), root.width - 62))
            text: root.text
            elide: Text.ElideRight
            color: root.disabled ? Theme.disabledText : root.contentColor
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
            font.weight: Font.DemiBold
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.disabled
        onClicked: if (TapThrottle.tap(root.throttleTag)) root.pressed()
    }
}
