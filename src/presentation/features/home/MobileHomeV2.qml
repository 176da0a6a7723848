pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The second-generation small-device home: the bar, the search, the menu drill-down, the
// floating cart summary while the cart has lines, and the order and table shortcuts along the
// bottom.
Item {
    id: mobile
    property HomeViewModel screen
    property bool chooseProduct: false
    signal menuTapped()
    signal quickSaleTapped()
    signal backTapped()

    property bool printerBanner: false
    signal bannerClosed()
    signal bannerSettings()

    MobileAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        screen: mobile.screen
        chooseProduct: mobile.chooseProduct
        shortcuts: false
        onMenuTapped: mobile.menuTapped()
        onQuickSaleTapped: mobile.quickSaleTapped()
        onBackTapped: mobile.backTapped()
    }
    // Starts empty, whatever search the catalogue still holds.
    PrinterBanner {
        id: banner
        shown: mobile.printerBanner
        small: true
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; leftMargin: 16; rightMargin: 16; topMargin: shown ? 8 : 0 }
        onCloseTapped: mobile.bannerClosed()
        onSettingsTapped: mobile.bannerSettings()
    }
    CustomTextFormField {
        id: search
        objectName: "productSearch"
        anchors { left: parent.left; right: parent.right; top: banner.bottom; topMargin: banner.shown ? 8 : 0; leftMargin: 16; rightMargin: 16 }
        height: 48
        searchIcon: true
        hintText: S.searchProductHint
        onChanged: function (text) { mobile.screen.searchTyped(text) }
    }
    HomeMenuPanel {
        id: content
        anchors { left: parent.left; right: parent.right; top: search.bottom; bottom: bottomBar.top; topMargin: 12; leftMargin: 16; rightMargin: 16
                  bottomMargin: mobile.screen && mobile.screen.showsCartBar ? 0 : 12 }
        screen: mobile.screen
        compact: true
        onProductTapped: function (row) { mobile.screen.tapProduct(row) }
        onProductLongPressed: function (row) { mobile.screen.longPressProduct(row) }
    }
    CartSummaryBar {
        anchors { left: parent.left; right: parent.right; bottom: bottomBar.top }
        visible: mobile.screen !== null && mobile.screen.showsCartBar
        countText: mobile.screen ? mobile.screen.cartCountText : ""
        totalText: mobile.screen ? mobile.screen.cartTotalText : ""
        onTapped: mobile.screen.openCart(mobile.chooseProduct)
    }
    Rectangle {
        id: bottomBar
        objectName: "bottomNavigation"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 68
        color: "white"
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1; color: Theme.divider }
        Row {
            anchors.fill: parent
            anchors.topMargin: 4
            Repeater {
                model: mobile.screen ? mobile.screen.headerEntries : []
                HomeBarButton {
                    id: entry
                    required property homeHeaderEntry modelData
                    objectName: "bottomEntry_" + entry.modelData.key
                    width: bottomBar.width / 3
                    icon: entry.modelData.icon
                    label: entry.modelData.key === "onlineOrders" ? S.onlineOrders : entry.modelData.title
                    highlighted: entry.modelData.highlighted
                    badgeCount: entry.modelData.count
                    onTapped: mobile.screen.openEntry(entry.modelData.key)
                }
            }
        }
    }
}
