pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Shared
import Pos.Widgets
import Pos.Features.Inventory

// The warehouses page ("/warehouses"): search, Sync and Add on top (desktop), the summary bar,
// the cards of the current server page (skeletons while loading) and the page selector; on small
// devices the search, the summary grid, the cards with pull to refresh and the floating add button.
MasterDataListFrame {
    id: page
    objectName: "inventoryWarehouseScreen"
    property string routeName: ""
    // The page's view model; a test hands in its own.
    property WarehouseListViewModel model: WarehouseListViewModel { toasts: Toasts }
    namePrefix: "warehouse"
    color: Theme.surfaceSubtle
    title: S.invWarehousesTitle
    searchHint: S.invWarehousesSearchPlaceholder
    searchText: page.model.searchText
    addText: S.invWarehousesAddWarehouse
    showPager: true
    currentPage: page.model.page
    totalItems: page.model.total
    pageSize: page.model.pageSize
    pagerDisabled: page.model.loading
    empty: !page.model.loading && page.model.cardCount === 0
    failed: page.model.failed
    emptyIcon: "warehouse"
    emptyTitle: page.model.emptyText
    emptyHint: page.model.emptyHint
    Connections {
        target: page
        function onSearchEdited(text: string) { page.model.searchText = text }
    }
    onAddRequested: { page.model.openForm(-1); formSheet.show() }
    onRetryRequested: page.model.load()
    Connections {
        target: page
        function onPageRequested(p: int) { page.model.setPage(p) }
    }
    Connections {
        target: page
        function onPageSizeRequested(n: int) { page.model.setPageSize(n) }
    }
    trailingAction: Component {
        ButtonOutline {
            objectName: "warehouseSyncButton"
            width: Math.min(160, implicitWidth + 24)
            height: 44
            text: S.invWarehousesSync
            fontSize: Theme.titleSmall
            leading: Component { MaterialIcon { name: "sync"; size: 20; color: Theme.primary } }
            onPressed: page.model.sync()
        }
    }
    header: Component {
        Item {
            width: page.width
            height: summary.visible ? summary.height + 16 : 0
            Rectangle {
                id: summary
                objectName: "warehouseSummary"
                visible: page.model.summary.length > 0
                x: 16
                width: parent.width - 32
                height: grid.height + 24
                radius: 12
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.primarySurface }
                    GradientStop { position: 1; color: Theme.warmWhite }
                }
                Grid {
                    id: grid
                    x: 12; y: 12
                    width: parent.width - 24
                    columns: page.small ? 2 : 4
                    columnSpacing: 12
                    rowSpacing: 12
                    Repeater {
                        model: page.model.summary
                        delegate: Rectangle {
                            id: cell
                            required property inventoryFigure modelData
                            required property int index
                            objectName: "warehouseSummary_" + cell.index
                            width: (grid.width - grid.columnSpacing * (grid.columns - 1)) / grid.columns
                            height: page.small ? Math.max(width / 2.75, cellRow.implicitHeight + 16) : 64
                            radius: 10
                            color: "white"
                            Row {
                                id: cellRow
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 36; height: 36; radius: 8
                                    color: Theme.toneTint(cell.modelData.tone, 0.12)
                                    MaterialIcon { anchors.centerIn: parent; name: cell.modelData.icon; size: 20; color: Theme.toneInk(cell.modelData.tone) }
                                }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: cell.width - 64
                                    Text { width: parent.width; text: cell.modelData.label; wrapMode: Text.Wrap; maximumLineCount: page.small ? 4 : 2; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
                                    Text { objectName: "warehouseSummaryValue"; width: parent.width; text: cell.modelData.value; elide: Text.ElideRight; maximumLineCount: 1; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11; color: Theme.toneInk(cell.modelData.tone); font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    SlideGroup { id: slides; tag: "warehouse_list" }

    ListView {
        id: list
        objectName: "warehouseList"
        anchors.fill: parent
        clip: true
        visible: !page.model.loading && page.model.cardCount > 0
        model: page.model.cardModel
        boundsBehavior: page.small ? Flickable.DragOverBounds : Flickable.StopAtBounds
        onMovementStarted: slides.closeAll()
        onDragEnded: if (page.small && contentY < -72) page.model.refresh()
        bottomMargin: page.small ? 100 : 16
        delegate: WarehouseItemWidget {
            id: cardItem
            required property int index
            objectName: "warehouseCard_" + cardItem.index
            width: list.width
            first: cardItem.index === 0
            last: cardItem.index === page.model.cardCount - 1
            slideGroup: slides
            opacity: 0
            Component.onCompleted: fadeIn.start()
            NumberAnimation { id: fadeIn; target: cardItem; property: "opacity"; from: 0; to: 1; duration: 200 }
            onEditRequested: { page.model.openForm(cardItem.index); formSheet.show() }
            onRemoveRequested: page.model.remove(cardItem.index)
        }
    }

    // Skeleton cards while a page loads.
    Column {
        objectName: "warehouseSkeleton"
        visible: page.model.loading && !page.model.refreshing
        anchors.fill: parent
        Repeater {
            model: page.small ? 6 : 8
            delegate: Rectangle {
                width: parent ? parent.width : 0
                height: 76
                color: "white"
                border.width: 1; border.color: Theme.rowDivider
                Rectangle { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; radius: 10; color: Theme.rowDivider }
                Rectangle { x: 72; y: 20; width: parent.width * 0.35; height: 12; radius: 6; color: Theme.rowDivider }
                Rectangle { x: 72; y: 42; width: parent.width * 0.22; height: 10; radius: 5; color: Theme.background }
                Rectangle { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } width: 48; height: 12; radius: 6; color: Theme.rowDivider }
            }
        }
    }

    WarehouseFormSheet {
        id: formSheet
        form: page.model.form as WarehouseFormViewModel
        onFinished: page.model.formClosed()
    }
}
