pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The first-generation small-device home: the bar, a header with the chosen category and the
// search, the product rows, and the floating cart summary while the cart has lines. Focus in the
// search folds the category box away so the search takes the whole row.
Item {
    id: mobile
    property HomeViewModel screen
    property bool chooseProduct: false
    signal menuTapped()
    signal quickSaleTapped()
    signal categoriesTapped()
    signal backTapped()
    function clearSearch() { search.text = "" }

    property bool printerBanner: false
    signal bannerClosed()
    signal bannerSettings()

    MobileAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        screen: mobile.screen
        chooseProduct: mobile.chooseProduct
        onMenuTapped: mobile.menuTapped()
        onQuickSaleTapped: mobile.quickSaleTapped()
        onBackTapped: mobile.backTapped()
    }
    PrinterBanner {
        id: banner
        shown: mobile.printerBanner
        small: true
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; leftMargin: 16; rightMargin: 16; topMargin: shown ? 8 : 0 }
        onCloseTapped: mobile.bannerClosed()
        onSettingsTapped: mobile.bannerSettings()
    }
    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: banner.bottom; topMargin: 12; leftMargin: 16; rightMargin: 16 }
        height: 48
        readonly property bool searching: search.textInput.activeFocus
        // The category box's share of the row: two thirds at rest, none while searching.
        property real share: header.searching ? 0 : 100
        Behavior on share { NumberAnimation { duration: 300 } }
        readonly property real searchRoom: hintMetrics.advanceWidth + 56
        TextMetrics { id: hintMetrics; text: S.searchProductHint; font.family: Theme.fontFamily; font.pixelSize: 14 }
        Rectangle {
            id: categoryBox
            objectName: "categoryViewAll"
            visible: header.share > 20
            // The search keeps the room of its hint (icon, hint and margins), whatever the language.
            width: Math.min((header.width - 8) * header.share / (header.share + 50), header.width - 8 - header.searchRoom)
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            radius: 8
            color: Theme.surfaceMuted
            Text {
                objectName: "categoryBoxTitle"
                anchors { left: parent.left; leftMargin: 12; right: boxIcon.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                text: mobile.screen ? mobile.screen.categoryTitle : ""
                elide: Text.ElideRight
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
            }
            MouseArea { anchors.fill: parent; onClicked: mobile.categoriesTapped() }
            Item {
                id: boxIcon
                objectName: "categoryClear"
                width: 40; height: 40
                anchors.right: parent.right
                MaterialIcon { anchors.centerIn: parent; name: mobile.screen && mobile.screen.hasCategory ? "close" : "expand_more"; size: 20 }
                MouseArea {
                    anchors.fill: parent
                    enabled: mobile.screen && mobile.screen.hasCategory
                    onClicked: { mobile.clearSearch(); mobile.screen.clearCategory() }
                }
            }
        }
        CustomTextFormField {
            id: search
            objectName: "productSearch"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: categoryBox.visible ? header.width - categoryBox.width - 8 : header.width
            height: 48
            searchIcon: true
            hintText: S.searchProductHint
            onChanged: function (text) { mobile.screen.searchTyped(text) }
        }
    }

    ListView {
        id: list
        objectName: "productGrid"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 12; leftMargin: 16; rightMargin: 16 }
        clip: true
        spacing: 8
        model: mobile.screen ? mobile.screen.products : null
        cacheBuffer: 960
        reuseItems: true
        boundsBehavior: Flickable.DragOverBounds
        // The summary must not hide the last row. (Room kept by a margin: a bound file's own
        // header or footer component is not made by Qt 6.4's item views.)
        bottomMargin: mobile.screen && mobile.screen.showsCartBar ? 200 : 48
        delegate: MobileProductTile {
            width: list.width
            onTapped: function (row) { mobile.screen.tapProduct(row) }
            onLongPressed: function (row) { mobile.screen.longPressProduct(row) }
        }
        onAtYEndChanged: if (list.atYEnd && mobile.screen) mobile.screen.products.fetchMoreRows()
    }
    // Nothing to show (a search that finds nothing): the empty picture and what it means.
    Column {
        objectName: "emptyProductsSmall"
        visible: mobile.screen !== null && mobile.screen.showsEmpty
        anchors.centerIn: list
        width: list.width - 32
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120; height: 120; sourceSize.width: 120; sourceSize.height: 120
            source: "qrc:/assets/images/empty_product.svg"
        }
        Text {
            objectName: "emptyProductsText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: mobile.screen ? mobile.screen.emptyText : ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
    // Pulled down past its top: the catalogue is fetched anew.
    PullRefreshIndicator {
        flick: list
        state_: mobile.screen ? mobile.screen.refreshState : "idle"
        onRefresh: mobile.screen.refresh()
        onSeen: mobile.screen.refreshSeen()
    }

    CartSummaryBar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: mobile.screen !== null && mobile.screen.showsCartBar
        countText: mobile.screen ? mobile.screen.cartCountText : ""
        totalText: mobile.screen ? mobile.screen.cartTotalText : ""
        onTapped: mobile.screen.openCart(mobile.chooseProduct)
    }
}
