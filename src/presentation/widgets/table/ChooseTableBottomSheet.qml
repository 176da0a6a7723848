pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// The one table picker: search over every group, group tabs, and the tables of the group on a
// grid or, on large screens for a group marked for it, on the floor map. A tap on an available
// table is the choice (`tableChosen`); the opener closes the sheet.
BaseBottomSheet {
    id: sheet
    objectName: "chooseTableSheet"
    property string disableId
    property string selectedId
    signal tableChosen(string tableId)
    readonly property ChooseTableViewModel model: vm
    title: S.chooseTable

    ChooseTableViewModel {
        id: vm
        disableId: sheet.disableId
        selectedId: sheet.selectedId
        smallDevice: sheet.smallDevice
        onChosen: function (tableId) { sheet.tableChosen(tableId) }
    }
    Component.onCompleted: vm.start()

    Component {
        id: mapCell
        TableItemBasic {
            id: mapTile
            required property tableChoiceRow child
            required property string elementId
            tile: mapTile.child
            onTileTapped: vm.choose(mapTile.child.id)
        }
    }

    content: Component {
        Item {
            id: body
            width: sheet.width
            implicitHeight: sheet.smallDevice ? Math.max(sheet.screenHeight * 0.5, Math.min(sheet.screenHeight * 0.8 - 64, 560))
                                              : sheet.screenHeight * 0.7
            readonly property bool noGroups: vm.groups.length === 0

            MaterialIcon {
                objectName: "chooseTableEmpty"
                anchors.centerIn: parent
                visible: body.noGroups || vm.tables.length === 0
                name: "inbox"
                size: 96
                color: Theme.placeholderIcon
            }

            CustomTextFormField {
                id: field
                objectName: "chooseTableSearch"
                visible: !body.noGroups
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }
                hintText: S.searchProductHint
                searchIcon: true
                onChanged: function (text) { vm.search(text) }
            }
            Connections {
                target: vm
                function onSearchCleared() { if (field.text.length > 0) field.text = "" }
            }
            TableGroupTabs {
                id: tabs
                visible: !body.noGroups
                anchors { left: parent.left; top: field.bottom; topMargin: 12; leftMargin: 24 }
                width: Math.min(implicitWidth, body.width - 48)
                groups: vm.groups
                onGroupTapped: function (groupId) { vm.selectGroup(groupId) }
            }
            Item {
                id: area
                visible: !body.noGroups && vm.tables.length > 0
                anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; margins: 24; topMargin: 12 }

                FlowChart {
                    objectName: "chooseTableMap"
                    width: area.width
                    height: area.height
                    visible: vm.showMap
                    dashboard: vm.showMap ? vm.floorMap.dashboard : null
                    delegate: mapCell
                }

                GridView {
                    id: grid
                    objectName: "chooseTableGrid"
                    anchors.fill: parent
                    visible: !vm.showMap
                    clip: true
                    flow: sheet.smallDevice ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
                    readonly property real cell: sheet.smallDevice ? Math.floor(height / 4) : Math.floor(width / 5)
                    cellWidth: cell
                    cellHeight: cell
                    model: vm.showMap ? [] : vm.tables
                    delegate: Item {
                        id: cellItem
                        required property tableChoiceRow modelData
                        width: grid.cellWidth
                        height: grid.cellHeight
                        TableItemBasic {
                            anchors.fill: parent
                            anchors.margins: 6
                            tile: cellItem.modelData
                            onTileTapped: vm.choose(cellItem.modelData.id)
                        }
                    }
                }
            }
        }
    }
}
