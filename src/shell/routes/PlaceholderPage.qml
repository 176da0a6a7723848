import QtQuick
import Pos.Shell

// The page of a route whose screen is not built yet: it shows the route's name. The properties
// the route hands over (flags, ids) are kept in `routeProperties` for the screen that replaces it.
Rectangle {
    id: page
    objectName: "placeholderPage"
    property string routeName: ""
    property var homeFlag
    property var providesHomeConfig
    property var orderId
    property var isGiftCard
    property var table
    property var isRoot
    property var isPushed
    property var order
    property var mobileLayout
    property var isOnlineOrder
    property var newShift
    property var firstIndex
    property var secondIndex
    property var isGiftCardCart
    property var showBottomBar
    property var editFlag
    property var homeV2
    property var chooseProductMode
    property var product
    property var cartItem
    property var isEdit
    property var title
    // Off when the page lies under a bar of its own (a feature's nested page).
    property bool showAppBar: true
    color: Theme.background

    ShellAppBar { visible: page.showAppBar; anchors { left: parent.left; right: parent.right; top: parent.top } }
    Text {
        objectName: "routeNameText"
        anchors.centerIn: parent
        text: page.routeName
        font.family: Theme.fontFamily
        font.pixelSize: Theme.displayMedium
        font.bold: true
        color: Theme.text
    }
}
