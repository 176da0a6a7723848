import QtQuick
import Pos.Shell
import Pos.Widgets

// One order or table action: icon over its label on a light orange face (a label wider than the
// face takes a second line); greyed out and deaf to taps while disabled.
Rectangle {
    id: root
    property string icon
    property string text
    property bool disabled: false
    signal tapped()
    implicitHeight: Math.max(AppHandler.isSmallDevice ? 48 : AppConstants.kButtonHight + 24, content.implicitHeight + 12)
    implicitWidth: Math.max(96, label.implicitWidth + 24)
    radius: 8
    color: root.disabled ? Theme.divider : Theme.primarySurface
    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 4
        MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: root.icon; size: 20; color: root.disabled ? Theme.icon : Theme.primary }
        Text {
            id: label
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.disabled ? Theme.icon : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
            font.weight: Font.Medium
        }
    }
    MouseArea { anchors.fill: parent; enabled: !root.disabled; onClicked: root.tapped() }
}
