pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One ingredient of the list: icon badge, name with its status, the chips; on desktop the print,
// edit and delete buttons at the right, on small devices a row that slides to print or delete.
// Consecutive cards form one framed block: the first draws the top edge and curved top corners,
// the last curved bottom corners.
Item {
    id: root
    required property ingredientCard card
    property bool first: false
    property bool last: false
    property bool smallDevice: AppHandler.isSmallDevice
    property SlideGroup slideGroup: null
    signal tapped()
    signal removeRequested()
    signal printRequested()
    signal skuTapped()

    // A button of the desktop row at the right.
    component ActionButton: Rectangle {
        id: action
        required property string key
        required property string icon
        required property color tint
        property bool live: true
        signal clicked()
        objectName: "ingredientAction_" + action.key
        width: 44; height: 44; radius: 8
        color: Qt.rgba(action.tint.r, action.tint.g, action.tint.b, 0.12)
        MaterialIcon { anchors.centerIn: parent; name: action.icon; size: 20; color: action.tint }
        MouseArea {
            anchors.fill: parent
            enabled: action.live
            onClicked: action.clicked()
        }
    }
    implicitWidth: 800
    implicitHeight: Math.max(76, info.implicitHeight + 24)

    // The frame: white, the sides and the bottom edge of every card, the top edge of the first.
    Rectangle {
        id: frame
        anchors.fill: parent
        color: "white"
        radius: root.first || root.last ? 12 : 0
        border.width: 1
        border.color: Theme.divider
        // Square corners where the block goes on.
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
        // Inner cards share their top edge with the card above.
        Rectangle { visible: !root.first; width: parent.width; height: 1; color: "white"; x: 0; y: 0; z: -1 }
    }

    SlidableRow {
        id: slider
        objectName: "ingredientSlide"
        anchors.fill: parent
        anchors.margins: 1
        group: root.slideGroup
        actions: InventorySlideActions.ingredient(root.smallDevice, root.card.hasSku, root.card.canDelete)
        faceColor: "white"
        onTapped: root.tapped()
        onTriggered: (key) => { if (key === "print") root.printRequested(); else root.removeRequested() }
    
        Row {
            id: content
            x: 16
            height: root.height - 2
            spacing: 12
            Rectangle {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                width: 44; height: 44; radius: 10
                color: root.card.active ? Theme.primarySurface : Theme.background
                MaterialIcon { anchors.centerIn: parent; name: "inventory_2"; size: 24; color: root.card.active ? Theme.warning : Theme.controlBorder }
            }
            Column {
                id: info
                anchors.verticalCenter: parent.verticalCenter
                width: slider.faceWidth + 2 - 32 - badge.width - 12 - (root.smallDevice ? 0 : rightSide.width + 12)
                spacing: 6
                // The name beside its status while enough of it fits there (96 px, or the whole
                // name); else the status goes to the next line and the name takes this one.
                Flow {
                    id: heading
                    width: parent.width
                    spacing: 8
                    readonly property real besideStatus: heading.width - status.width - 8
                    Item {
                        width: Math.min(nameText.implicitWidth,
                                        heading.besideStatus >= Math.min(nameText.implicitWidth, 96) ? heading.besideStatus : heading.width)
                        height: Math.max(22, nameText.implicitHeight)
                        Text {
                            id: nameText
                            objectName: "ingredientName"
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.card.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleSmall
                            font.weight: Font.DemiBold
                        }
                    }
                    Rectangle {
                        id: status
                        width: statusRow.implicitWidth + 12; height: 22; radius: 11
                        color: root.card.active ? Theme.primarySurface : Theme.background
                        Row {
                            id: statusRow
                            anchors.centerIn: parent
                            spacing: 4
                            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.card.active ? "check_circle" : "cancel"; size: 14; color: root.card.active ? Theme.warning : Theme.controlBorder }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                objectName: "ingredientStatusText"
                                text: root.card.active ? S.invWarehousesStatusActive : S.invWarehousesStatusInactive
                                color: root.card.active ? Theme.warning : Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelSmall
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 6
                    visible: root.card.chips.length > 0
                    Repeater {
                        model: root.card.chips
                        // A chip that opens something is a finger's height.
                        delegate: Rectangle {
                            id: chip
                            required property ingredientCardChip modelData
                            objectName: "chip_" + chip.modelData.kind
                            width: Math.max(chipRow.implicitWidth + 12, chip.modelData.tappable ? 44 : 0)
                            height: chip.modelData.tappable ? 44 : 24
                            radius: 6
                            color: Theme.surfaceSubtle
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 4
                                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: chip.modelData.icon; size: 14; color: Theme.toneInk(chip.modelData.tone) }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.modelData.text
                                    color: Theme.toneInk(chip.modelData.tone)
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.labelMedium
                                }
                            }
                            MouseArea {
                                enabled: chip.modelData.tappable
                                anchors.fill: parent
                                onClicked: root.skuTapped()
                            }
                        }
                    }
                }
            }
        }

        Row {
            id: rightSide
            visible: !root.smallDevice
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ActionButton { key: "print"; icon: "print"; tint: Theme.warning; visible: root.card.hasSku; onClicked: root.printRequested() }
            ActionButton { key: "edit"; icon: "edit"; tint: Theme.warning; onClicked: root.tapped() }
            ActionButton { key: "delete"; icon: "delete"; tint: root.card.canDelete ? Theme.requiredMark : Theme.disabledIcon; live: root.card.canDelete; onClicked: root.removeRequested() }
        }
    }
}
