pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The catalogue of the second-generation home: menus, then the chosen menu's categories, then
// a category's products; a search text shows the results instead. The desktop form has five
// columns of tiles and the chosen menu beside the category strip; the small-device form has two
// columns, titles, both strips and the breadcrumb.
Item {
    id: drill
    property HomeViewModel screen
    property bool compact: false
    readonly property string level: drill.screen ? drill.screen.panel : "nothing"
    readonly property int tileColumns: drill.compact ? 2 : 5
    signal productTapped(int row)
    signal productLongPressed(int row)

    // Menus, or categories (under the menu strip when menus exist).
    Flickable {
        id: levelScroll
        objectName: "drillLevel"
        visible: drill.level === "menus" || drill.level === "categories" || drill.level === "menuCategories"
        anchors.fill: parent
        clip: true
        contentHeight: levelColumn.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: levelColumn
            width: levelScroll.width
            spacing: drill.compact ? 12 : 24
            ListView {
                objectName: "menuStrip"
                visible: drill.level === "menuCategories"
                width: parent.width
                height: drill.compact ? 44 : 56
                orientation: ListView.Horizontal
                spacing: 12
                clip: true
                model: visible ? drill.screen.menuStrip : []
                delegate: MenuChip {
                    id: menuChip
                    required property homeCatalogTile modelData
                    required property int index
                    objectName: "menuChip_" + menuChip.modelData.id
                    compact: drill.compact
                    height: drill.compact ? 44 : 56
                    name: menuChip.modelData.name
                    selected: menuChip.modelData.selected
                    unavailable: menuChip.modelData.unavailable
                    position: menuChip.index
                    onTapped: drill.screen.selectMenu(menuChip.modelData.id)
                }
            }
            Text {
                visible: drill.compact
                text: drill.level === "menus" ? S.menuTitle : S.categoriesTitle
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 20; font.bold: true
            }
            Grid {
                id: tiles
                readonly property var entries: !levelScroll.visible ? [] : (drill.level === "menus" ? drill.screen.menuTiles : drill.screen.categoryTiles)
                width: parent.width
                columns: drill.tileColumns
                rowSpacing: 12
                columnSpacing: drill.compact && drill.level === "menus" ? 16 : 12
                // Whole pixels, so that the last column keeps its border inside the clip.
                readonly property real cell: Math.floor((width - (columns - 1) * columnSpacing) / columns)
                Repeater {
                    model: tiles.entries
                    CatalogueTile {
                        id: entry
                        required property homeCatalogTile modelData
                        required property int index
                        objectName: (drill.level === "menus" ? "menuTile_" : "categoryTile_") + entry.modelData.id
                        width: tiles.cell
                        height: tiles.cell
                        name: entry.modelData.name
                        imageUrl: entry.modelData.imageUrl
                        tileColor: entry.modelData.color
                        showImage: drill.screen.showImages
                        bordered: drill.level === "menus"
                        fallbackColor: drill.level === "menus" ? "white" : Theme.surfaceMuted
                        unavailable: entry.modelData.unavailable
                        position: entry.index
                        onTapped: {
                            if (drill.level === "menus") drill.screen.selectMenu(entry.modelData.id)
                            else drill.screen.selectCategory(entry.modelData.id)
                        }
                    }
                }
            }
            MaterialIcon {
                objectName: "emptyCatalogue"
                visible: tiles.entries.length === 0
                anchors.horizontalCenter: parent.horizontalCenter
                name: "inbox"; size: 96; color: Theme.unselected
            }
        }
    }

    // A category's products (or the search results).
    Item {
        id: productsLevel
        visible: drill.level === "products" || drill.level === "searchResults"
        anchors.fill: parent
        Column {
            id: strips
            visible: drill.level === "products"
            width: parent.width
            spacing: 12
            Row {
                width: parent.width
                spacing: drill.compact ? 0 : 32
                // Desktop: the chosen menu as one chip that goes back to the menus.
                MenuChip {
                    id: backChip
                    objectName: "menuBackChip"
                    visible: !drill.compact && drill.screen !== null && drill.screen.hasMenu
                    height: 64
                    name: visible ? drill.screen.menuStrip[0].name : ""
                    selected: true
                    onTapped: drill.screen.selectMenu(drill.screen.menuStrip[0].id)
                }
                ListView {
                    objectName: "categoryStrip"
                    width: parent.width - (backChip.visible ? backChip.width + 32 : 0)
                    height: drill.compact ? 44 : 64
                    orientation: ListView.Horizontal
                    spacing: 12
                    clip: true
                    model: strips.visible ? drill.screen.categoryStrip : []
                    delegate: CategoryTile {
                        id: categoryChip
                        required property homeCatalogTile modelData
                        required property int index
                        objectName: "categoryChip_" + categoryChip.modelData.id
                        implicitHeight: drill.compact ? 44 : 64
                        radius: drill.compact ? 8 : 12
                        name: categoryChip.modelData.name
                        imageUrl: categoryChip.modelData.imageUrl
                        selected: categoryChip.modelData.selected
                        unavailable: categoryChip.modelData.unavailable
                        showImage: !drill.compact && drill.screen.showImages
                        position: drill.compact ? 0 : categoryChip.index
                        onTapped: drill.screen.selectCategory(categoryChip.modelData.id)
                    }
                }
            }
            Text {
                objectName: "breadcrumb"
                visible: drill.compact
                text: drill.screen ? drill.screen.breadcrumb : ""
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 20
            }
        }
        GridView {
            id: productGrid
            objectName: "productGridV2"
            anchors { left: parent.left; right: parent.right; top: strips.visible ? strips.bottom : parent.top; bottom: parent.bottom; topMargin: strips.visible ? (drill.compact ? 12 : 24) : 0 }
            clip: true
            model: productsLevel.visible && drill.screen ? drill.screen.products : null
            readonly property int columns: drill.compact ? 2 : (drill.screen ? drill.screen.gridColumns + 1 : 4)
            readonly property bool largeTiles: drill.screen ? drill.screen.gridColumns !== 4 : true
            cellWidth: Math.floor(width / columns)
            cellHeight: drill.compact ? Math.floor(cellWidth / 2) : Math.floor(cellWidth / (largeTiles ? 1.43 : 1.0))
            cacheBuffer: cellHeight * 2
            boundsBehavior: Flickable.DragOverBounds
            // Room under the last row (a margin: Qt 6.4's item views do not make a bound file's footer).
            bottomMargin: drill.compact ? 120 : 12
            delegate: ProductTileV2 {
                width: productGrid.cellWidth
                height: productGrid.cellHeight
                compact: drill.compact
                larger: productGrid.largeTiles
                colourForm: drill.screen !== null && !drill.screen.showImages
                onTapped: function (row) { drill.productTapped(row) }
                onLongPressed: function (row) { drill.productLongPressed(row) }
            }
            onAtYEndChanged: if (productGrid.atYEnd && drill.screen) drill.screen.products.fetchMoreRows()
        }
        PullRefreshIndicator {
            flick: productGrid
            state_: drill.screen ? drill.screen.refreshState : "idle"
            onRefresh: drill.screen.refresh()
            onSeen: drill.screen.refreshSeen()
        }
        MaterialIcon {
            id: emptyIconV2
            objectName: "emptyProductsV2"
            visible: drill.screen !== null && drill.screen.showsEmpty
            anchors.centerIn: productGrid
            name: "inbox"; size: 96; color: Theme.unselected
        }
        Text {
            objectName: "emptyProductsV2Text"
            visible: drill.screen !== null && drill.screen.showsEmpty
            anchors { top: emptyIconV2.bottom; topMargin: 8; horizontalCenter: emptyIconV2.horizontalCenter }
            width: productGrid.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: drill.screen ? drill.screen.emptyText : ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
