import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// The small-device sold-items panel: the tab bar on top, the title ("Stock management" on the
// stock tab) and the selected body; every tab change is reported with whether it is the stock
// tab.
Item {
    id: root
    objectName: "billItemMobileWidget"
    required property ShiftScreenViewModel vm
    property string tab: "0"
    readonly property bool stockTab: tab === "2"
    signal tabPicked(bool isStock)

    // The tabs scroll sideways when their titles are wider than the screen.
    Flickable {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 40
        contentWidth: tabRow.implicitWidth
        contentHeight: height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        TabPrimaryMobileWidget {
            id: tabRow
            objectName: "billItemTabs"
            rowHeight: 40
            selectedKey: root.tab
            items: root.vm.tabs
            onTabChanged: function (key) {
                root.tabPicked(key === "2")
                root.tab = key
            }
        }
    }
    Text {
        id: title
        objectName: "billItemTitle"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: 16 }
        text: root.stockTab ? S.stockManagement : S.billItemTopping
        elide: Text.ElideRight
        font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Bold
        color: Theme.text
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; topMargin: 12 }
        SoldItemList {
            objectName: "soldProducts"
            anchors.fill: parent
            visible: root.tab === "0"
            small: true
            items: root.vm.products
            loading: root.vm.loading
        }
        SoldItemList {
            objectName: "soldToppings"
            anchors.fill: parent
            visible: root.tab === "1"
            small: true
            items: root.vm.toppings
            loading: root.vm.loading
        }
        StockManagementWidget {
            anchors.fill: parent
            visible: root.stockTab
            small: true
            vm: root.vm
        }
    }
}
