import QtQuick
import Pos.Shell
import Pos.Widgets

// A button of the home bars: an icon on an orange square (filled), or on its own under a badge
// with the count while it is above 0; highlighted tints only the icon. With a label it stands
// as a bottom-navigation entry (icon on a light pill over one line of text).
Item {
    id: root
    property string icon
    property bool filled: false
    property bool highlighted: false
    property int badgeCount: 0
    property string label
    signal tapped()
    readonly property bool hasLabel: root.label.length > 0
    implicitWidth: root.hasLabel ? 88 : 48
    implicitHeight: root.hasLabel ? 60 : 48

    Rectangle {
        id: face
        width: root.hasLabel ? 56 : 40
        height: root.hasLabel ? 32 : 40
        radius: root.hasLabel ? 16 : 8
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: root.hasLabel ? 2 : 4 }
        color: root.filled ? Theme.primary : (root.hasLabel ? Theme.surfaceMuted : "transparent")
        MaterialIcon {
            objectName: "homeBarIcon"
            anchors.centerIn: parent
            name: root.icon
            size: 24
            color: root.highlighted ? Theme.alertAccent : (root.filled ? "white" : Theme.text)
        }
        Rectangle {
            objectName: "homeBarBadge"
            visible: !root.filled && root.badgeCount > 0
            width: Math.max(18, badgeText.implicitWidth + 8); height: 18; radius: 9
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -6 }
            color: Theme.danger
            Text { id: badgeText; anchors.centerIn: parent; text: root.badgeCount; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 11 }
        }
    }
    Text {
        visible: root.hasLabel
        anchors { top: face.bottom; topMargin: 4; left: parent.left; right: parent.right }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.label
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 10; font.weight: Font.DemiBold
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
