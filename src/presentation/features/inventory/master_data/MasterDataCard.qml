pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One card of a master-data list (warehouses, vendors, units). Consecutive cards form one framed
// block: the first draws the top edge and curved top corners, the last curved bottom corners. On
// desktop the card may carry edit and delete buttons at its right (delete grey and inert when the
// record cannot be deleted); on small devices a deletable card slides to reveal its delete action.
// The card's own content goes in its body, left of the buttons.
Item {
    id: root
    property bool first: false
    property bool last: false
    property bool smallDevice: AppHandler.isSmallDevice
    property SlideGroup slideGroup: null
    property string namePrefix: "masterData"
    // A tap on the card runs the edit action.
    property bool tappable: true
    property bool showButtons: true
    property bool deletable: true
    property real actionFraction: 0.2
    // The body's room on the card's face, which narrows beside the actions while they show.
    readonly property real bodyWidth: slider.faceWidth + 2 - 32 - (buttons.visible ? buttons.width + 12 : 0)
    default property alias body: holder.data
    signal editRequested()
    signal removeRequested()
    implicitWidth: 800
    implicitHeight: 76

    Rectangle {
        anchors.fill: parent
        color: "white"
        radius: root.first || root.last ? 12 : 0
        border.width: 1
        border.color: Theme.divider
        Rectangle {
            visible: !root.first && root.last
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 12; color: "white"
            Rectangle { width: 1; height: parent.height; color: Theme.divider }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }
        }
        Rectangle {
            visible: root.first && !root.last
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 12; color: "white"
            Rectangle { width: 1; height: parent.height; color: Theme.divider }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        }
    }

    SlidableRow {
        id: slider
        objectName: root.namePrefix + "Slide"
        anchors.fill: parent
        anchors.margins: 1
        group: root.slideGroup
        actionFraction: root.actionFraction
        actions: InventorySlideActions.masterData(root.smallDevice && root.deletable)
        faceColor: "white"
        onTapped: if (root.tappable) root.editRequested()
        onTriggered: (key) => root.removeRequested()

        Item {
            id: holder
            x: 16
            width: root.bodyWidth
            height: root.height - 2
        }
        Row {
            id: buttons
            visible: !root.smallDevice && root.showButtons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                objectName: root.namePrefix + "Edit"
                width: 44; height: 44; radius: 8
                color: Theme.primaryWashStrong
                MaterialIcon { anchors.centerIn: parent; name: "edit"; size: 20; color: Theme.primary }
                MouseArea { anchors.fill: parent; onClicked: root.editRequested() }
            }
            Rectangle {
                objectName: root.namePrefix + "Delete"
                width: 44; height: 44; radius: 8
                color: root.deletable ? Theme.negativeWashStrong : Theme.background
                MaterialIcon { anchors.centerIn: parent; name: "delete"; size: 20; color: root.deletable ? Theme.negative : Theme.disabledIcon }
                // Inert when the record cannot be deleted: the tap stops here and does not edit.
                MouseArea { anchors.fill: parent; onClicked: if (root.deletable) root.removeRequested() }
            }
        }
    }
}
