pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The create sheet of the lost-goods list: the warehouse, then (once one is chosen) its stock in
// the quick add beside the picked ingredients (from 600 px wide; above them on a narrower sheet),
// and Completed. While the stock loads or the losses are booked the sheet takes no tap and does
// not close.
Item {
    id: root
    objectName: "lostGoodsCreateSheet"
    required property QtObject cubit
    // The sheet this content stands in.
    required property BaseBottomSheet sheet
    // Every loss was booked (the list reloads).
    signal succeeded()
    readonly property alias model: create
    readonly property real margin: AppHandler.isSmallDevice ? 16 : 24
    // Side by side from 600 px wide.
    readonly property bool wide: !(root.width < 600)

    LostGoodsCreateModel {
        id: create
        cubit: root.cubit
        toasts: Toasts
        onCreated: {
            root.sheet.close()
            root.succeeded()
        }
    }
    Binding { target: root.sheet; property: "isDismissible"; value: !create.busy }

    // A tap beside the fields takes the keyboard away.
    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    SelectBottomSheetWidget {
        id: warehouse
        objectName: "lostCreateWarehouse"
        x: root.margin
        width: root.width - 2 * root.margin
        height: 44
        title: S.selectWarehouse
        searchHint: S.search
        showSearch: true
        options: create.warehouseOptions
        selectedValue: create.warehouseId
        clearable: true
    }
    Connections {
        target: warehouse
        function onChanged(value: var) { create.chooseWarehouse(value) }
    }
    Separator { id: rule; anchors.top: warehouse.bottom; anchors.topMargin: 12; width: root.width }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: rule.bottom; bottom: actions.top }

        Text {
            objectName: "lostCreateWarehouseHint"
            visible: !create.hasWarehouse
            anchors.centerIn: parent
            text: S.selectWarehouse
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }

        Flickable {
            id: quickPane
            objectName: "lostCreateQuickPane"
            visible: create.hasWarehouse
            width: root.wide ? Math.floor(content.width / 2) : content.width
            height: root.wide ? content.height : Math.min(quickAdd.height + 24, content.height / 2)
            contentHeight: quickAdd.height + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            AuditQuickAddWidget {
                id: quickAdd
                x: root.wide ? root.margin : 16
                y: 12
                width: quickPane.width - x - 16
                quickAdd: create.quickAdd
                showSearch: true
            }
        }
        Rectangle {
            id: divider
            visible: create.hasWarehouse
            color: Theme.divider
            x: root.wide ? quickPane.width : 0
            y: root.wide ? 0 : quickPane.height
            width: root.wide ? 1 : content.width
            height: root.wide ? content.height : 1
        }

        // The picked ingredients: the title and their search, then their cards.
        Item {
            id: picked
            objectName: "lostCreatePicked"
            visible: create.hasWarehouse
            x: root.wide ? divider.x + 1 : 0
            y: root.wide ? 0 : divider.y + 1
            width: content.width - x
            height: content.height - y
            Item {
                id: top
                width: picked.width
                height: 56
                Text {
                    anchors { left: parent.left; leftMargin: 16; right: search.visible ? search.left : parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: S.selectIngredient
                    elide: Text.ElideRight
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    font.weight: Font.Bold
                }
                SearchInputWidget {
                    id: search
                    objectName: "lostCreateSearch"
                    visible: create.pickedCount > 0
                    anchors { right: parent.right; rightMargin: root.wide ? root.margin : 16; verticalCenter: parent.verticalCenter }
                    width: 120
                    height: Math.round(0.8 * AppConstants.kIconButtonSmallSize)
                    hintText: S.search
                    text: create.searchText
                }
                Connections {
                    target: search
                    function onChanged(text: string) { create.setSearch(text) }
                }
            }
            Separator { id: pickedRule; anchors.top: top.bottom; width: picked.width }
            IngredientItemModifierList {
                id: cards
                objectName: "lostCreateCards"
                anchors { left: parent.left; right: parent.right; top: pickedRule.bottom; bottom: parent.bottom }
                rows: create.rows
                fieldLabel: S.invLostQuantity
                visible: cards.count > 0
            }
            Text {
                objectName: "lostCreatePickedHint"
                visible: cards.count === 0
                anchors.centerIn: cards
                text: S.selectIngredient
                color: Theme.disabledText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
            }
        }
    }

    Item {
        id: actions
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: completed.height + 12
        Separator { width: parent.width }
        ButtonContainer {
            id: completed
            objectName: "lostCreateCompleted"
            x: root.margin
            y: 12
            width: actions.width - 2 * root.margin
            height: Math.max(44, AppConstants.kIconButtonSmallSize)
            radius: 8
            text: S.completed
            backgroundColor: Theme.primary
            loading: create.busy
            onPressed: create.complete()
        }
    }

    // While the stock loads or the losses are booked every tap lands here.
    MouseArea {
        objectName: "lostCreateBusy"
        anchors.fill: parent
        z: 10
        visible: create.busy
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (w) => w.accepted = true
    }
}
