pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Home
import Pos.Features.Payment
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets
import Pos.Shared

// "/home" (and "/chooseProduct"): the catalogue beside the active cart, the side menu, and the
// sheets opened from here (product, quick sale, categories, sign-out). A narrow window puts the
// cart summary under the catalogue. Small devices get their own homes, with the product page
// over the home and the floating cart summary; the home version picks the menu drill-down.
Item {
    id: home
    objectName: "homeScreen"
    property string routeName: "/home"
    property bool checkPrinters: false
    // Picking products for a table: no side menu; the version text alone picks the generation.
    property bool chooseProductMode: false
    property bool homeV2: false
    readonly property bool compact: width < 760
    readonly property bool small: AppHandler.isSmallDevice
    readonly property bool v2: home.chooseProductMode ? home.homeV2 : vm.isV2

    HomeViewModel {
        id: vm
        toasts: Toasts
        checkPrinters: home.checkPrinters
        onOpenProductDetail: function (productId) { home.openProduct(productId) }
        onOpenItemsAdded: function (productId) { home.openItemsAdded(productId) }
        onShiftReceiptsWanted: function (shiftId) { home.openShiftReceipts(shiftId) }
    }

    // The gift-card cart of the gift-card mode (its lines, their sheet, placing the sale).
    GiftCardSaleViewModel {
        id: giftSale
        toasts: Toasts
        smallDevice: home.small
    }

    Component.onCompleted: vm.start()

    // How far the side menu is open (0 to 1).
    readonly property real drawerPosition: drawer.position
    // The product sheet on show (null when none).
    property QtObject openSheet: null
    function openProduct(productId) {
        if (home.small) {
            home.openPage({ productId: productId })
            return
        }
        const sheet = productSheet.createObject(home, { productId: productId })
        home.openSheet = sheet
        sheet.finished.connect(function () {
            if (home.openSheet === sheet) home.openSheet = null
            sheet.destroy()
        })
        sheet.show()
    }
    // The product page over the small-device home, for a new line or a cart line.
    function openPage(props) {
        props.overHome = true
        const page = productPage.createObject(home, props)
        home.openSheet = page
        page.finished.connect(function () {
            if (home.openSheet === page) home.openSheet = null
            page.destroy()
        })
    }
    function openItemsAdded(productId) {
        const sheet = itemsAddedSheet.createObject(home, { productId: productId, productName: vm.productName(productId) })
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.editLine.connect(function (uuid) { home.openPage({ lineUuid: uuid }) })
        sheet.chooseAgain.connect(function () { home.openPage({ productId: productId }) })
        sheet.show()
    }
    function openQuickSale() {
        const sheet = quickSaleSheet.createObject(home)
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.show()
    }
    function openCategories() {
        if (home.small) {
            const list = mobileCategorySheet.createObject(home)
            list.categories = Qt.binding(function () { return vm.categories })
            list.finished.connect(function () { list.destroy() })
            list.picked.connect(function () { const m = mobileHome.item as MobileHome; if (m) m.clearSearch() })
            list.categoryChosen.connect(function (id) { vm.selectCategory(id) })
            list.show()
            return
        }
        const sheet = categorySheet.createObject(home, { screen: vm })
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.show()
    }
    function openLogout() {
        const popup = logoutPopup.createObject(home, { screen: vm })
        popup.finished.connect(function () { popup.destroy() })
        popup.show()
    }

    Component { id: productSheet; ProductDetailSheet {} }
    Component { id: quickSaleSheet; QuickSaleSheet {} }
    Component { id: categorySheet; CategorySheet {} }
    Component { id: mobileCategorySheet; CategoryListSheet {} }
    Component { id: itemsAddedSheet; ItemsAddedSheet {} }
    Component { id: productPage; ProductDetailPage { anchors.fill: parent; z: 10 } }
    Component { id: logoutPopup; LogoutPopup {} }
    Component { id: shiftPrintPopup; ShiftPrintDialog {} }
    // The shift is closed: its receipts are offered, and the cashier is signed out once the
    // popup closes, however it closes.
    function openShiftReceipts(shiftId) {
        const popup = shiftPrintPopup.createObject(home, { shiftId: shiftId })
        popup.finished.connect(function () {
            popup.destroy()
            vm.shiftReceiptsDone()
        })
        popup.show()
    }

    // The small-device homes are white pages; the desktop sets its white panels on grey.
    Rectangle { anchors.fill: parent; color: home.small ? "white" : Theme.background }

    // Scanner: the characters of a code arrive as key presses and end with Enter. A focused text
    // field takes them itself, so only what reaches the screen counts.
    property string scanBuffer: ""
    Timer { id: scanGap; interval: 100; onTriggered: home.scanBuffer = "" }
    focus: true
    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            vm.scanCode(home.scanBuffer, false, !home.visible || drawer.opened || home.openSheet !== null)
            home.scanBuffer = ""
            event.accepted = true
            return
        }
        if (event.text.length > 0) {
            home.scanBuffer += event.text
            scanGap.restart()
        }
    }

    Item {
        id: body
        visible: !home.small
        anchors.fill: parent
        anchors.margins: home.compact ? 8 : 16

        Rectangle {
            id: catalogue
            objectName: "catalogueColumn"
            readonly property bool besidePanel: !home.compact && vm.canCreateOrder
            anchors { left: parent.left; top: parent.top; bottom: home.compact ? cartSummary.top : parent.bottom
                      right: catalogue.besidePanel ? (vm.mode === "cart" ? cartPanel.left : giftCardPanel.left) : parent.right
                      rightMargin: catalogue.besidePanel ? 16 : 0; bottomMargin: home.compact ? 8 : 0 }
            radius: 16
            color: "white"

            HomeHeader {
                id: header
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: home.compact ? 8 : 16 }
                screen: vm
                compact: home.compact
                onMenuTapped: drawer.open()
                onQuickSaleTapped: home.openQuickSale()
            }

            PrinterBanner {
                id: printerBanner
                shown: vm.printerBanner
                anchors { left: parent.left; right: parent.right; top: header.bottom; margins: home.compact ? 8 : 16
                          topMargin: shown ? 12 : 0 }
                onCloseTapped: vm.hidePrinterBanner()
                onSettingsTapped: vm.openPrinterSettings()
            }

            // Second generation: the menu drill-down in place of the grid and the category bar
            // (made only while it is shown, as every piece of one layout or mode below).
            ComponentSlot {
                anchors { left: parent.left; right: parent.right; top: printerBanner.bottom; bottom: parent.bottom
                          leftMargin: home.compact ? 8 : 32; rightMargin: home.compact ? 8 : 32; topMargin: 24; bottomMargin: 16 }
                fillWidth: true
                fillHeight: true
                sourceComponent: !home.small && home.v2 && vm.mode === "cart" ? menuPanel : null
            }
            Component {
                id: menuPanel
                HomeMenuPanel {
                    screen: vm
                    onProductTapped: function (row) { vm.tapProduct(row) }
                    onProductLongPressed: function (row) { vm.longPressProduct(row) }
                }
            }

            Item {
                id: gridArea
                visible: !home.v2 && vm.mode === "cart"
                anchors { left: parent.left; right: parent.right; top: printerBanner.bottom; bottom: categoryBar.top
                          leftMargin: home.compact ? 8 : 16; rightMargin: home.compact ? 8 : 16 }

                // A load that failed is said above the grid, which keeps the products it had
                // and takes the pull that tries again.
                Rectangle {
                    id: catalogueFailure
                    objectName: "catalogueFailure"
                    visible: vm.status === "failure"
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
                    height: visible ? failureText.implicitHeight + 16 : 0
                    radius: 8
                    color: Theme.dangerSurface
                    MaterialIcon {
                        id: failureIcon
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        name: "error_outline"; size: 20; color: Theme.danger
                    }
                    Text {
                        id: failureText
                        objectName: "catalogueFailureText"
                        anchors { left: failureIcon.right; leftMargin: 8; right: parent.right; rightMargin: 12
                                  verticalCenter: parent.verticalCenter }
                        wrapMode: Text.Wrap
                        text: S.catalogueReloadFailed
                        color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    }
                }

                GridView {
                    id: grid
                    objectName: "productGrid"
                    anchors { left: parent.left; right: parent.right; top: catalogueFailure.bottom; bottom: parent.bottom
                              topMargin: 8; bottomMargin: 8 }
                    // Empty, it still takes the pull that reads the catalogue again.
                    clip: true
                    model: vm.products
                    readonly property int columns: Math.max(1, home.compact ? 2 : vm.gridColumns)
                    cellWidth: Math.floor(width / columns)
                    // Tiles are 0.76 as wide as high, with room kept for two name lines and the price.
                    cellHeight: Math.floor(Math.max((cellWidth - 16) / 0.76 + 16, cellWidth + 76))
                    cacheBuffer: cellHeight * 2
                    reuseItems: true
                    boundsBehavior: Flickable.DragOverBounds
                    delegate: ProductTile {
                        width: grid.cellWidth
                        height: grid.cellHeight
                        larger: vm.largerGrid
                        onTapped: function (row) { vm.tapProduct(row) }
                        onLongPressed: function (row) { vm.longPressProduct(row) }
                    }
                    onAtYEndChanged: if (grid.atYEnd) vm.products.fetchMoreRows()
                }
                // Pulled down past its top: the catalogue is fetched anew.
                PullRefreshIndicator {
                    flick: grid
                    state_: vm.refreshState
                    onRefresh: vm.refresh()
                    onSeen: vm.refreshSeen()
                }
                Image {
                    objectName: "emptyProducts"
                    visible: vm.showsEmpty
                    anchors.centerIn: parent
                    width: 160; height: 160; sourceSize.width: 160; sourceSize.height: 160
                    source: "qrc:/assets/images/empty_product.svg"
                }
            }

            CategoryBar {
                id: categoryBar
                visible: !home.v2 && vm.mode === "cart"
                height: visible ? 60 : 0
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: home.compact ? 8 : 16 }
                screen: vm
                onViewAll: home.openCategories()
            }

            ComponentSlot {
                anchors { left: parent.left; right: parent.right; top: printerBanner.bottom; bottom: parent.bottom
                          margins: home.compact ? 8 : 16 }
                fillWidth: true
                fillHeight: true
                sourceComponent: !home.small && vm.mode === "gift_card" ? giftCardList : null
            }
            Component {
                id: giftCardList
                GiftCardList { screen: vm; sale: giftSale }
            }
        }

        // Gift-card mode: the gift-card cart beside the cards.
        ComponentSlot {
            id: giftCardPanel
            width: cartPanel.width
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            fillWidth: true
            fillHeight: true
            sourceComponent: !home.small && catalogue.besidePanel && vm.mode === "gift_card" ? giftCardPanelPart : null
        }
        Component {
            id: giftCardPanelPart
            GiftCardPanel { sale: giftSale }
        }

        // The cart panel of the cart screens' module, made only while it is shown.
        Loader {
            id: cartPanel
            objectName: "cartPanelSlot"
            active: !home.compact && vm.canCreateOrder && vm.mode === "cart"
            visible: active
            width: Math.min(440, Math.max(340, body.width * 0.33))
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            // Made over the next frames, piece by piece: the catalogue is drawn first.
            asynchronous: true
            // The cart panel, or the order-edit panel while an order is being edited.
            source: "qrc:/qt/qml/Pos/Features/OrderEdit/OrderEditSidePanel.qml"
        }

        // Narrow windows: the cart's count and total under the catalogue.
        Rectangle {
            id: cartSummary
            objectName: "cartSummary"
            visible: home.compact && vm.canCreateOrder && vm.mode === "cart"
            height: visible ? 64 : 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            radius: 16
            color: Theme.primary
            MouseArea { anchors.fill: parent; onClicked: RootNavigator.pushNamed("/cart") }
            Row {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 8
                MaterialIcon { name: "shopping_cart"; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "cartSummaryCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: S.itemValue(vm.cartQuantity)
                    color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
                }
            }
            Text {
                objectName: "cartSummaryTotal"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: vm.cartTotalText
                color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
            }
        }
    }

    // Small devices: the home of the generation in use.
    ComponentSlot {
        id: mobileHome
        anchors.fill: parent
        fillWidth: true
        fillHeight: true
        sourceComponent: home.small ? (home.v2 ? mobileHomeV2 : mobileHomeV1) : null
    }
    Component {
        id: mobileHomeV1
        MobileHome {
            screen: vm
            chooseProduct: home.chooseProductMode
            printerBanner: vm.printerBanner
            onBannerClosed: vm.hidePrinterBanner()
            onBannerSettings: vm.openPrinterSettings()
            onMenuTapped: if (!drawer.opened) drawer.open()
            onQuickSaleTapped: home.openQuickSale()
            onCategoriesTapped: home.openCategories()
            onBackTapped: RootNavigator.popPage()
        }
    }
    Component {
        id: mobileHomeV2
        MobileHomeV2 {
            screen: vm
            chooseProduct: home.chooseProductMode
            printerBanner: vm.printerBanner
            onBannerClosed: vm.hidePrinterBanner()
            onBannerSettings: vm.openPrinterSettings()
            onMenuTapped: if (!drawer.opened) drawer.open()
            onQuickSaleTapped: home.openQuickSale()
            onBackTapped: RootNavigator.popPage()
        }
    }

    Drawer {
        id: drawer
        interactive: !home.chooseProductMode
        objectName: "homeDrawer"
        edge: Qt.LeftEdge
        width: home.compact ? home.width * 0.85 : Math.max(340, home.width * 0.3)
        height: home.height
        background: Rectangle { color: "white" }
        // While it slides away the screen is the finger's again: the next tap acts.
        ClosingLayer { layer: drawer }
        HomeDrawer {
            anchors.fill: parent
            screen: vm
            onClose: drawer.close()
            onLogoutTapped: { drawer.close(); home.openLogout() }
        }
        // Beside the open menu, at its top: closes it (small devices close it by a tap beside).
        Rectangle {
            objectName: "drawerClose"
            visible: !home.small
            x: parent.width + 12
            y: 16
            width: 48; height: 48; radius: 12
            color: "white"
            MaterialIcon { anchors.centerIn: parent; name: "close"; color: Theme.text }
            TapHandler { onTapped: drawer.close() }
        }
    }

    // A tap outside the search or a note field takes its keyboard away (and a scanned code then
    // reaches the cart, not the field).
    AutoHideKeyboard { anchors.fill: parent; z: 1000 }
}
