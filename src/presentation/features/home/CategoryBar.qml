pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The category chips under the grid with scroll arrows and "View all". A tap on the chosen chip
// shows every category again.
Rectangle {
    id: bar
    property HomeViewModel screen
    signal viewAll()
    radius: 12
    color: Theme.surfaceMuted

    function scrollBy(step) {
        const end = Math.max(0, chips.contentWidth - chips.width)
        if (step > 0 && chips.contentX >= end) return
        if (step < 0 && chips.contentX <= 0) return
        scroller.to = step > 0 ? Math.min(chips.contentX + step, end) : Math.max(chips.contentX + step, 0)
        scroller.restart()
    }
    NumberAnimation { id: scroller; target: chips; property: "contentX"; duration: 200; easing.type: Easing.InOutQuad }

    Item {
        id: left
        objectName: "categoryPrevious"
        width: 44; height: parent.height
        MaterialIcon { anchors.centerIn: parent; name: "chevron_left" }
        MouseArea { anchors.fill: parent; onClicked: bar.scrollBy(-300) }
    }
    ListView {
        id: chips
        objectName: "categoryChips"
        anchors { left: left.right; right: rule.left; top: parent.top; bottom: parent.bottom; topMargin: 8; bottomMargin: 8; rightMargin: 8 }
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: bar.screen ? bar.screen.categories : []
        delegate: Rectangle {
            id: chip
            required property categoryChip modelData
            objectName: "categoryChip_" + chip.modelData.id
            height: chips.height
            width: label.implicitWidth + 32
            radius: 8
            color: chip.modelData.selected ? Theme.text : "white"
            opacity: chip.modelData.unavailable ? 0.5 : 1
            Text {
                id: label
                anchors.centerIn: parent
                text: chip.modelData.name
                color: chip.modelData.selected ? "white" : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.weight: chip.modelData.selected ? Font.DemiBold : Font.Normal
            }
            MouseArea {
                anchors.fill: parent
                enabled: !chip.modelData.unavailable
                onClicked: bar.screen.selectCategory(chip.modelData.id)
            }
        }
    }
    Rectangle { id: rule; width: 1; height: 24; color: Theme.unselected; anchors { right: viewAllText.left; rightMargin: 12; verticalCenter: parent.verticalCenter } }
    Text {
        id: viewAllText
        objectName: "categoryViewAll"
        anchors { right: right.left; verticalCenter: parent.verticalCenter }
        text: S.viewAll
        color: Theme.primary
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Medium
        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: bar.viewAll() }
    }
    Item {
        id: right
        objectName: "categoryNext"
        anchors.right: parent.right
        width: 44; height: parent.height
        MaterialIcon { anchors.centerIn: parent; name: "chevron_right" }
        MouseArea { anchors.fill: parent; onClicked: bar.scrollBy(300) }
    }
}
