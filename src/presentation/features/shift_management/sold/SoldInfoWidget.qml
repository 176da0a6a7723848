pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The card under the current-shift card of the desktop home: the view of the selected tab above
// (all three kept alive, only the selected one shown), the tab row centred at the bottom.
Rectangle {
    id: root
    objectName: "soldInfoWidget"
    required property ShiftManagementViewModel vm
    readonly property ShiftSoldInfoModel model: sold
    radius: 16
    color: "white"

    ShiftSoldInfoModel { id: sold; cubit: root.vm.cubit }

    StackLayout {
        id: views
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: tabStrip.top; margins: 20 }
        currentIndex: sold.tab
        SoldProductListWidget { model: sold }
        ToppingListWidget { model: sold }
        ShiftMgmStockWidget { model: sold }
    }
    // The labels' natural width: a smaller type where they would not fit the card.
    Row {
        id: natural
        visible: false
        Repeater {
            model: sold.tabs
            delegate: Text {
                id: naturalLabel
                required property kitTab modelData
                text: naturalLabel.modelData.title
                font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.DemiBold
            }
        }
    }
    readonly property bool tabsFit: natural.implicitWidth + sold.tabs.length * (16 + 4) + 8 <= tabStrip.width
    // The tab row across the bottom of the card, the tabs sharing its width.
    Item {
        id: tabStrip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16; bottomMargin: 16 }
        height: tabs.height
        TabPrimaryWidget {
            id: tabs
            objectName: "soldInfoTabs"
            width: tabStrip.width
            fillWidth: true
            rowHeight: 48
            fontSize: root.tabsFit ? Theme.labelLarge : Theme.labelMedium
            smallDevice: false
            items: sold.tabs
        }
        Connections {
            target: tabs
            function onTabChanged(key: string) { sold.selectTab(key) }
        }
    }
}
