import QtQuick
import Pos.Shell
import Pos.Widgets

// A menu of the menu strip: the name in a grey box; the chosen one in orange with the return
// arrow before its name. Unavailable menus are dimmed and ignore taps.
Rectangle {
    id: root
    property string name
    property bool selected: false
    property bool unavailable: false
    property bool compact: false
    property int position: 0
    signal tapped()
    implicitHeight: root.compact ? 44 : 56
    implicitWidth: nameRow.implicitWidth + (root.compact ? 32 : 48)
    radius: 12
    color: "white"
    border.width: 1
    border.color: root.selected ? Theme.primary : Theme.border
    opacity: 0
    Rectangle {
        anchors { fill: parent; margins: 4 }
        radius: 9
        color: root.selected ? Theme.primarySoft : Theme.border
        Row {
            id: nameRow
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon { visible: root.selected; anchors.verticalCenter: parent.verticalCenter; name: "arrow_back"; size: 20; color: Theme.primary }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.name
                color: root.selected ? Theme.primary : Theme.text
                font.family: Theme.fontFamily; font.pixelSize: root.compact ? 14 : 16
                font.weight: root.selected || !root.compact ? Font.Bold : Font.Medium
            }
        }
    }
    MouseArea { anchors.fill: parent; enabled: !root.unavailable; onClicked: root.tapped() }
    transform: Translate { id: drop; y: -20 }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: 50 * root.position }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: root.unavailable ? 0.5 : 1; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: drop; property: "y"; to: 0; duration: 400; easing.type: Easing.OutBack }
        }
    }
}
