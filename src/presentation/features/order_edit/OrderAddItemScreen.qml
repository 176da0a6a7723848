pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "/addNewOrderItem" on small devices: the catalogue under a pinned header with the category
// choice and the search, pulled down
// to read it again, and the floating bar of what this edit has added, which leads back to the
// edit.
Item {
    id: screen
    objectName: "orderAddItemScreen"
    property string routeName: "/addNewOrderItem"
    readonly property OrderAddItemViewModel model: vm
    focus: true
    Keys.onBackPressed: RootNavigator.popPage()
    Keys.onEscapePressed: RootNavigator.popPage()

    OrderAddItemViewModel { id: vm; toasts: Toasts }

    function openCategories() {
        const sheet = categorySheet.createObject(screen)
        sheet.categories = Qt.binding(function () { return vm.categories })
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.categoryChosen.connect(function (id) { vm.selectCategory(id) })
        sheet.show()
    }
    Component { id: categorySheet; CategoryListSheet {} }

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }
    // A tap outside the search field closes the keyboard.
    MouseArea { anchors.fill: parent; onClicked: screen.forceActiveFocus() }

    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.addNewItem
        onBack: RootNavigator.popPage()
    }

    ListView {
        id: list
        objectName: "addItemList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        spacing: 8
        cacheBuffer: 3000
        boundsBehavior: Flickable.DragOverBounds
        // The search stands pinned over the list's top margin.
        topMargin: 72
        model: vm.products
        // Pulled far enough: the catalogue is read again.
        onDragEnded: if (list.contentY + list.topMargin - list.originY < -72) vm.refresh()
        bottomMargin: vm.bottomGap
        delegate: Rectangle {
            id: tile
            required property orderAddProductTile modelData
            required property int index
            objectName: "addItem_" + tile.modelData.id
            x: 12
            width: list.width - 24
            height: 76
            radius: 12
            color: "white"
            opacity: tile.modelData.unavailable ? 0.5 : 1
            NetworkImageWidget {
                id: picture
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 60; height: 60
                address: tile.modelData.thumbnail
            }
            Column {
                anchors { left: picture.right; leftMargin: 12; right: count.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                spacing: 4
                Text { width: parent.width; text: tile.modelData.name; elide: Text.ElideRight; maximumLineCount: 2; wrapMode: Text.Wrap
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                Text { width: parent.width; text: tile.modelData.priceText; elide: Text.ElideRight
                    color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Bold }
            }
            Rectangle {
                id: count
                objectName: "addItemCount"
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                width: 44; height: 44; radius: 22
                color: tile.modelData.inCart > 0 ? Theme.primary : Theme.primarySurfaceWarm
                Text { visible: tile.modelData.inCart > 0; anchors.centerIn: parent; text: tile.modelData.inCart; color: "white"
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Bold }
                MaterialIcon { visible: tile.modelData.inCart === 0; anchors.centerIn: parent; name: "add"; size: 20; color: Theme.primary }
            }
            MouseArea { anchors.fill: parent; onClicked: vm.tapProduct(tile.modelData.id) }
        }
    }
    KitSpinner {
        objectName: "addItemRefreshing"
        visible: vm.refreshing
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 80 }
        color: Theme.primary
    }

    // What the edit has added: a tap goes back to the edit.
    Rectangle {
        id: floating
        objectName: "addItemFloatingBar"
        readonly property bool shown: vm.hasAdded
        anchors { left: parent.left; right: parent.right }
        y: floating.shown ? screen.height - floating.height : screen.height - floating.height / 2
        height: 88
        color: "white"
        visible: opacity > 0
        opacity: floating.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Behavior on y { NumberAnimation { duration: 300 } }
        Rectangle {
            objectName: "addItemBack"
            anchors { fill: parent; margins: 12 }
            radius: 12
            color: Theme.primary
            Rectangle {
                id: bag
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 48; radius: 8
                color: "white"
                MaterialIcon { anchors.centerIn: parent; name: "shopping_bag"; size: 24; color: Theme.primary }
            }
            Column {
                anchors { left: bag.right; leftMargin: 10; right: amount.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                Text { width: parent.width; elide: Text.ElideRight; text: S.added; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 12 }
                Text { objectName: "addItemAddedCount"; width: parent.width; elide: Text.ElideRight; text: vm.addedCountText; color: "white"
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold }
            }
            Text {
                id: amount
                objectName: "addItemAddedAmount"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: vm.addedAmountText
                color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
            }
            MouseArea { anchors.fill: parent; enabled: floating.shown; onClicked: RootNavigator.popPage() }
        }
    }
    // The search, pinned over the top of the list.
    Rectangle {
        anchors { left: list.left; right: list.right; top: list.top }
        z: 2
        height: 72
        color: Theme.surfaceMuted
        // The chosen category ("All" without one): a tap lists the categories, its close mark
        // clears the choice.
        Rectangle {
            id: categoryBox
            objectName: "addItemCategory"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: Math.round((parent.width - 32) * 0.4)
            height: 48
            radius: 8
            color: "white"
            Text {
                objectName: "addItemCategoryTitle"
                anchors { left: parent.left; leftMargin: 12; right: categoryMark.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                text: vm.categoryTitle
                elide: Text.ElideRight
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
            }
            MouseArea { anchors.fill: parent; onClicked: screen.openCategories() }
            Item {
                id: categoryMark
                objectName: "addItemCategoryClear"
                width: 44; height: 44
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                MaterialIcon { anchors.centerIn: parent; name: vm.hasCategory ? "close" : "expand_more"; size: 20; color: Theme.text }
                MouseArea { anchors.fill: parent; enabled: vm.hasCategory; onClicked: vm.clearCategory() }
            }
        }
        CustomTextFormField {
            id: search
            objectName: "addItemSearch"
            anchors { left: categoryBox.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 8; rightMargin: 12 }
            height: 48
            searchIcon: true
            smallDevice: true
            text: vm.filter
            Connections { target: search; function onChanged(text: string) { vm.setFilter(text) } }
        }
    }
}
