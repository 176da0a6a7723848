pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets

// A choice field of the stock reports: a leading icon, the chosen entry (the first one, "All …",
// while nothing is chosen) and an arrow; highlighted in the accent colour while a choice is set.
// A tap opens the entries below the field; `picked` gives the entry's place.
Rectangle {
    id: field
    property string icon
    property var entries: []
    property int current: 0
    readonly property color accent: Theme.primary
    signal picked(int index)
    height: 44
    radius: 8
    color: field.current > 0 ? Theme.primaryWash : "white"
    border.color: field.current > 0 ? field.accent : Theme.border
    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        MaterialIcon { name: field.icon; size: 18; color: field.current > 0 ? field.accent : Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: field.objectName + "Text"
            width: field.width - 64
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: field.entries.length > field.current ? field.entries[field.current] : ""
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
    MaterialIcon {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "expand_more"
        color: field.current > 0 ? field.accent : Theme.textSecondary
    }
    TapHandler { onTapped: menu.open() }
    // The entries in a list that makes only the rows in sight: a shop's thousands of ingredients
    // cost nothing until the list is opened, and then only a screenful.
    Popup {
        id: menu
        objectName: field.objectName + "Menu"
        y: field.height
        width: field.width
        height: Math.min(list.contentHeight, 8 * 40) + topPadding + bottomPadding
        padding: 4
        onOpened: list.positionViewAtIndex(field.current, ListView.Contain)
        background: Rectangle { radius: 8; color: "white"; border.color: Theme.border }
        contentItem: ListView {
            id: list
            clip: true
            model: menu.visible ? field.entries : []
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: ItemDelegate {
                id: entry
                required property string modelData
                required property int index
                objectName: field.objectName + "_" + entry.index
                width: list.width
                height: 40
                text: entry.modelData
                highlighted: entry.index === field.current
                font.family: Theme.fontFamily
                onClicked: {
                    menu.close()
                    field.picked(entry.index)
                }
            }
        }
    }
}
