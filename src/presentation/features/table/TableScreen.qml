pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Table
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// "/table": the shop's tables group by group, with a name search, the status counters, clearing
// every table while some are done, and the help marks. Large screens draw a group marked for it
// on the floor map; small devices always show the sideways grid.
Item {
    id: page
    objectName: "tableScreen"
    property string routeName: "/table"
    readonly property bool small: AppHandler.isSmallDevice
    readonly property TableScreenViewModel model: vm

    TableScreenViewModel {
        id: vm
        smallDevice: page.small
        toasts: Toasts
    }
    Component.onCompleted: vm.start()

    Rectangle { anchors.fill: parent; color: page.small ? "white" : Theme.background }

    Component {
        id: clearGlyph
        MaterialIcon { name: "delete"; size: 20; color: Theme.primary }
    }

    Component {
        id: tabletBar
        TabletAppBar {
            title: S.tableManagement
            onBack: vm.back()
            trailing: Component {
                Row {
                    spacing: 12
                    CountListWidget { objectName: "tableCounters"; anchors.verticalCenter: parent.verticalCenter; items: vm.counters }
                    ButtonContainer {
                        objectName: "clearAllTables"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: vm.canClearAll
                        text: S.clearAll
                        textColor: Theme.primary
                        backgroundColor: Theme.primarySurface
                        leading: clearGlyph
                        onPressed: vm.clearAll()
                    }
                }
            }
        }
    }
    Component {
        id: phoneBar
        MainAppBar {
            title: S.tableManagement
            onBack: vm.back()
            trailing: Component {
                Rectangle {
                    objectName: "clearAllTables"
                    visible: vm.canClearAll
                    width: 44; height: 44; radius: 8
                    color: Theme.primarySurface
                    ComponentSlot { anchors.centerIn: parent; sourceComponent: clearGlyph }
                    MouseArea { anchors.fill: parent; onClicked: vm.clearAll() }
                }
            }
        }
    }

    ComponentSlot {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: item ? item.implicitHeight : 0
        fillWidth: true
        fillHeight: true
        sourceComponent: page.small ? phoneBar : tabletBar
    }

    // The search field and the group tabs: one row on large screens, a column on small devices.
    Item {
        id: filter
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: page.small ? 16 : 24; topMargin: 16 }
        height: page.small ? field.height + 12 + tabs.implicitHeight : Math.max(field.height, tabs.implicitHeight)
        CustomTextFormField {
            id: field
            objectName: "tableSearch"
            anchors { left: parent.left; top: parent.top }
            width: page.small ? parent.width : Math.max(200, parent.width - tabs.width - 16)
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
            anchors { right: page.small ? undefined : parent.right; left: page.small ? parent.left : undefined
                      top: page.small ? field.bottom : parent.top; topMargin: page.small ? 12 : 0 }
            width: Math.min(implicitWidth, page.small ? parent.width : parent.width * 0.6)
            tabHeight: 44
            groups: vm.groups
            onGroupTapped: function (groupId) { vm.selectGroup(groupId) }
        }
    }

    Component {
        id: mapCell
        TableTile {
            id: mapTile
            required property tableTileRow child
            required property string elementId
            tile: mapTile.child
            onTileTapped: vm.openTable(mapTile.child.id)
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: filter.bottom; bottom: bottomInfo.top
                  leftMargin: page.small ? 16 : 24; rightMargin: page.small ? 16 : 24; topMargin: 16; bottomMargin: page.small ? 8 : 0 }

        GridView {
            id: shimmer
            objectName: "tableShimmer"
            anchors.fill: parent
            visible: vm.showShimmer
            interactive: false
            flow: page.small ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
            cellWidth: grid.cell
            cellHeight: grid.cell
            model: vm.showShimmer ? (page.small ? 12 : 10) : 0
            delegate: Item {
                width: grid.cell; height: grid.cell
                ShimmerSkeleton { anchors.fill: parent; anchors.margins: 6; radius: 16 }
            }
        }

        MaterialIcon {
            objectName: "tablesEmpty"
            anchors.centerIn: parent
            visible: vm.showEmpty
            name: "inbox"
            size: 120
            color: Theme.placeholderIcon
        }

        FlowChart {
            id: map
            objectName: "tableMap"
            width: content.width
            height: content.height - 72
            visible: vm.showMap
            dashboard: vm.floorMap.dashboard
            delegate: mapCell
        }

        GridView {
            id: grid
            objectName: "tableGrid"
            anchors.fill: parent
            anchors.bottomMargin: page.small ? 0 : 72
            visible: !vm.showMap && !vm.showShimmer && !vm.showEmpty
            clip: true
            cacheBuffer: 2000
            flow: page.small ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
            readonly property real cell: page.small ? Math.floor(height / 4) : Math.floor(width / 6)
            cellWidth: cell
            cellHeight: cell
            model: vm.tables
            delegate: Item {
                id: cellItem
                required property tableTileRow tile
                width: grid.cell
                height: grid.cell
                TableTile {
                    anchors.fill: parent
                    anchors.margins: 6
                    tile: cellItem.tile
                    smallDevice: page.small
                    onTileTapped: vm.openTable(cellItem.tile.id)
                }
            }
        }

        Rectangle {
            objectName: "tableLegend"
            visible: !page.small
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: legend.implicitWidth + 40
            height: 44
            radius: 12
            color: Theme.surfaceMuted
            border.color: Theme.divider
            TableLegend { id: legend; anchors.centerIn: parent }
        }
    }

    // Small devices: the legend across the width above the counters, two to a row.
    Column {
        id: bottomInfo
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: page.small ? 16 : 0 }
        height: page.small ? implicitHeight : 0
        visible: page.small
        spacing: 12
        TableLegend { anchors.horizontalCenter: parent.horizontalCenter; spacing: 10 }
        Rectangle {
            width: parent.width
            height: counts.implicitHeight + 16
            radius: 8
            color: Theme.surfaceMuted
            Grid {
                id: counts
                objectName: "tableCounters"
                anchors { fill: parent; margins: 8 }
                columns: 2
                rowSpacing: 8
                Repeater {
                    model: vm.counters
                    Row {
                        id: counter
                        required property kitCount modelData
                        width: counts.width / 2
                        spacing: 8
                        Text { text: counter.modelData.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                        Text { text: "" + counter.modelData.count; color: counter.modelData.count > 0 ? Theme.primary : Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Bold }
                    }
                }
            }
        }
    }
}
