pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell

// The group tabs of the table screen and the table chooser: a white strip of one tab per group,
// as wide as its content (scrolling when wider than the space); the selected group is white on
// dark. Nothing shows without groups.
Rectangle {
    id: root
    property var groups: []   // tableGroupTab values
    property real tabHeight: 48
    signal groupTapped(string groupId)
    visible: strip.count > 0
    color: "white"
    radius: 8
    implicitHeight: strip.count > 0 ? root.tabHeight + 8 : 0
    implicitWidth: strip.contentWidth + 8
    ListView {
        id: strip
        objectName: "groupTabs"
        anchors.fill: parent
        anchors.margins: 4
        orientation: ListView.Horizontal
        spacing: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.groups
        delegate: Rectangle {
            id: tab
            required property tableGroupTab modelData
            objectName: "group_" + tab.modelData.id
            height: strip.height
            width: Math.max(88, label.implicitWidth + 40)
            radius: 6
            color: tab.modelData.selected ? Theme.text : "white"
            Text {
                id: label
                anchors.centerIn: parent
                text: tab.modelData.name
                color: tab.modelData.selected ? "white" : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelLarge
                font.weight: Font.DemiBold
            }
            MouseArea { anchors.fill: parent; onClicked: root.groupTapped(tab.modelData.id) }
        }
    }
}
