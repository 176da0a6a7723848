pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// "/splitOrder": the order's units in split orders. Tablets show the split orders side by side
// in a sideways grid of two rows (the first spans both); small devices stack them. Tap units of
// one split order, then tap the drop zone of another to move them there; save after confirming.
Item {
    id: page
    objectName: "splitOrderScreen"
    property string routeName: "/splitOrder"
    property var order
    readonly property bool small: AppHandler.isSmallDevice
    readonly property SplitOrderScreenViewModel model: vm
    readonly property real cardWidth: Math.max(page.width * 0.2875, 280)

    SplitOrderScreenViewModel { id: vm; order: page.order; toasts: Toasts }
    Component.onCompleted: vm.start()

    Rectangle { anchors.fill: parent; color: page.small ? "white" : Theme.background }

    Component {
        id: saveLeading
        MaterialIcon { name: "save"; size: 20; color: vm.canSave ? "white" : Theme.text }
    }
    Component {
        id: tabletHeader
        Row {
            spacing: 32
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text { text: S.splitOrder; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.DemiBold }
                Text { text: S.desSplitOrder; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            }
            Text { objectName: "splitCount"; anchors.verticalCenter: parent.verticalCenter; text: vm.countText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
            ButtonContainer {
                objectName: "saveSplit"
                anchors.verticalCenter: parent.verticalCenter
                text: S.saveChange
                disabled: !vm.canSave
                textColor: vm.canSave ? "white" : Theme.text
                leading: saveLeading
                throttleTag: "saveSplit"
                onPressed: vm.save()
            }
        }
    }
    Component {
        id: phoneCount
        Text { objectName: "splitCount"; text: vm.countText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold }
    }

    TabletAppBar {
        id: tabletBar
        visible: !page.small
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.back
        onBack: vm.back()
        trailing: tabletHeader
    }
    MainAppBar {
        id: phoneBar
        visible: page.small
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.splitOrder
        onBack: vm.back()
        trailing: phoneCount
    }

    // One unit: its check box, name and price; half seen and deaf while it may not be taken.
    component UnitRow: Rectangle {
        id: unit
        required property splitUnitRow modelData
        required property string splitOrderId
        required property SplitOrderScreenViewModel vm
        property bool small: false
        objectName: "unit_" + unit.modelData.splitId
        height: unit.small ? 60 : 80
        radius: 12
        color: unit.small ? "white" : Theme.surfaceMuted
        opacity: unit.modelData.enabled ? 1 : 0.5
        MaterialIcon {
            id: box
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            name: unit.modelData.selected ? "check_box" : "check_box_outline_blank"
            size: 24
            color: unit.modelData.selected ? Theme.primary : Theme.unselected
        }
        Column {
            anchors { left: box.right; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            Text { width: parent.width; text: unit.modelData.name; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            Text { text: unit.modelData.priceText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        }
        MouseArea { anchors.fill: parent; enabled: unit.modelData.enabled; onClicked: unit.vm.tapUnit(unit.modelData.splitId, unit.splitOrderId) }
    }

    // One split order: its number, the delete button of an empty extra one, its units, and the
    // drop zone while units of another split order are selected.
    component SplitCard: Rectangle {
        id: card
        required property splitOrderRow modelData
        required property SplitOrderScreenViewModel vm
        property bool small: false
        property real bodyHeight: -1  // < 0: as tall as its units
        objectName: "split_" + card.modelData.title
        radius: card.small ? 16 : 24
        color: card.small ? Theme.surfaceMuted : "white"
        implicitHeight: header.height + 12 + units.height + 24
        Item {
            id: header
            x: 12; y: 12
            width: card.width - 24
            height: card.small ? 32 : 52
            Text {
                anchors { left: parent.left; right: del.left; verticalCenter: parent.verticalCenter }
                text: card.modelData.title
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: del
                objectName: "deleteSplit"
                visible: card.modelData.canDelete
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: card.small ? 32 : 42; height: width; radius: 8
                color: card.small ? "transparent" : Theme.warning
                MaterialIcon { anchors.centerIn: parent; name: "delete"; size: 20; color: card.small ? Theme.warning : "white" }
                MouseArea { anchors.fill: parent; onClicked: card.vm.deleteSplitOrder(card.modelData.id) }
            }
        }
        Item {
            id: units
            x: 12
            anchors.top: header.bottom
            anchors.topMargin: 12
            width: card.width - 24
            height: card.bodyHeight >= 0 ? card.bodyHeight : Math.max(unitList.implicitHeight, 96)
            Text {
                visible: card.modelData.units.length === 0
                anchors.centerIn: parent
                text: S.orderEmpty
                color: Theme.unselected
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
            }
            Flickable {
                anchors.fill: parent
                contentHeight: unitList.implicitHeight
                clip: true
                interactive: card.bodyHeight >= 0
                Column {
                    id: unitList
                    width: units.width
                    spacing: 12
                    Repeater {
                        model: card.modelData.units
                        UnitRow { width: unitList.width; splitOrderId: card.modelData.id; vm: card.vm; small: card.small }
                    }
                }
            }
            DropZone {
                objectName: "dropZone_" + card.modelData.title
                anchors.fill: parent
                visible: card.modelData.dropZone
                onTapped: card.vm.drop(card.modelData.id)
            }
        }
    }

    // Tablets: two rows scrolling sideways; the first card spans both.
    Flickable {
        id: grid
        visible: !page.small
        anchors { left: parent.left; right: parent.right; top: tabletBar.bottom; bottom: parent.bottom; topMargin: 20; bottomMargin: 16 }
        contentWidth: cells.width + 64
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        readonly property real rowHeight: (grid.height - 8) / 2
        Item {
            id: cells
            x: 32
            height: grid.height
            readonly property int others: Math.max(0, vm.splitOrders.length - 1) + 1  // the add tile too
            width: page.cardWidth + 8 + Math.ceil(cells.others / 2) * (page.cardWidth + 8)
            Repeater {
                model: vm.splitOrders
                SplitCard {
                    id: gridCard
                    vm: vm
                    small: page.small
                    required property int index
                    readonly property int slot: gridCard.index - 1
                    width: page.cardWidth
                    x: gridCard.index === 0 ? 0 : page.cardWidth + 8 + Math.floor(gridCard.slot / 2) * (page.cardWidth + 8)
                    y: gridCard.index === 0 ? 0 : (gridCard.slot % 2) * (grid.rowHeight + 8)
                    height: gridCard.index === 0 ? grid.height : grid.rowHeight
                    bodyHeight: gridCard.height - 12 - (page.small ? 32 : 52) - 12 - 12
                }
            }
            Rectangle {
                objectName: "addSplit"
                readonly property int slot: vm.splitOrders.length - 1
                x: page.cardWidth + 8 + Math.floor(slot / 2) * (page.cardWidth + 8)
                y: (slot % 2) * (grid.rowHeight + 8)
                width: Math.max(180, addRow.implicitWidth + 32); height: 80
                radius: 24
                color: "white"
                Row {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: 8
                    MaterialIcon { name: "add"; size: 24; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: S.addSplitOrder; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
                }
                MouseArea { anchors.fill: parent; onClicked: vm.addSplitOrder() }
            }
        }
    }

    // Small devices: stacked cards, the add row last, Save at the foot.
    Flickable {
        id: list
        visible: page.small
        anchors { left: parent.left; right: parent.right; top: phoneBar.bottom; bottom: saveBar.top; topMargin: 12 }
        contentHeight: stack.implicitHeight + 16
        clip: true
        Column {
            id: stack
            x: 16
            width: list.width - 32
            spacing: 16
            Repeater {
                model: vm.splitOrders
                SplitCard { width: stack.width; vm: vm; small: page.small }
            }
            Rectangle {
                objectName: "addSplit"
                width: stack.width
                height: Math.max(44, AppConstants.kIconButtonSmallSize)
                radius: 12
                color: Theme.primarySurface
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    MaterialIcon { name: "add"; size: 20; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: S.addSplitOrder; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
                }
                MouseArea { anchors.fill: parent; onClicked: vm.addSplitOrder() }
            }
        }
    }
    ButtonContainer {
        id: saveBar
        objectName: "saveSplit"
        visible: page.small
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: visible ? Math.max(44, AppConstants.kIconButtonSmallSize) : 0
        text: S.saveChange
        disabled: !vm.canSave
        textColor: vm.canSave ? "white" : Theme.text
        leading: saveLeading
        throttleTag: "saveSplit"
        onPressed: vm.save()
    }
}
