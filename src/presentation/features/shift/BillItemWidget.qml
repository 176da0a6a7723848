import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The desktop sold-items panel: the title and print button, the selected body (sold items,
// sold add-ons or the stock tables; all three stay built) and the tab bar at the bottom. On the
// stock tab the button prints the stock report, elsewhere it opens the shift printout popup.
Rectangle {
    id: root
    objectName: "billItemWidget"
    required property ShiftScreenViewModel vm
    property string tab: "0"
    readonly property bool stockTab: tab === "2"
    signal printSummary()
    color: "white"
    radius: 16

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        height: Math.max(AppConstants.kIconButtonSize, title.implicitHeight)
        Text {
            id: title
            objectName: "billItemTitle"
            anchors { left: parent.left; right: printButton.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            text: root.stockTab ? S.stockManagement : S.billItemTopping
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
            color: Theme.text
        }
        ShiftIconButton {
            id: printButton
            objectName: "billItemPrintButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            // Read from the panel's own width, not the header's: the header's height follows the
            // title, whose width follows this button, and a width read back from it loops.
            width: Math.min(implicitWidth, (root.width - 48) * 0.55)
            icon: "print"
            text: root.stockTab ? S.printStock : S.printSummary
            faceColor: Theme.primarySurface
            contentColor: Theme.primary
            disabled: root.stockTab ? !root.vm.canPrintStock : !root.vm.hasShift
            onPressed: root.stockTab ? root.vm.printStock() : root.printSummary()
        }
    }
    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: tabs.top; margins: 24; topMargin: 16 }
        SoldItemList {
            objectName: "soldProducts"
            anchors.fill: parent
            visible: root.tab === "0"
            small: false
            items: root.vm.products
            loading: root.vm.loading
        }
        SoldItemList {
            objectName: "soldToppings"
            anchors.fill: parent
            visible: root.tab === "1"
            small: false
            items: root.vm.toppings
            loading: root.vm.loading
        }
        StockManagementWidget {
            anchors.fill: parent
            visible: root.stockTab
            small: false
            vm: root.vm
        }
    }
    // The tabs scroll sideways when their titles are wider than the panel.
    Flickable {
        id: tabs
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: 48
        contentWidth: tabRow.implicitWidth
        contentHeight: height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        TabPrimaryWidget {
            id: tabRow
            objectName: "billItemTabs"
            height: 48
            width: Math.max(implicitWidth, tabs.width)
            rowHeight: 48
            smallDevice: false
            items: root.vm.tabs
        }
        Connections {
            target: tabRow
            function onTabChanged(key: string) { root.tab = key }
        }
    }
}
