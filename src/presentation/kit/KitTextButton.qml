import QtQuick
import Pos.Shell

// A flat text button in the kit's orange (at least 48 high).
Item {
    id: root
    property string text
    property color color: Theme.primary
    signal tapped()
    implicitWidth: Math.max(64, label.implicitWidth + 24)
    implicitHeight: 48
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.enabled ? root.color : Theme.unselected
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelLarge
        font.weight: Font.DemiBold
    }
    MouseArea { anchors.fill: parent; enabled: root.enabled; onClicked: root.tapped() }
}
