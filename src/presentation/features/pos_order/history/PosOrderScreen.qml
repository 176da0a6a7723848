pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// "/posOrder": the shop's orders by day under the filters, on tablets and desktops (status tabs
// in the app bar, type, search and date above the list) and on small devices (everything in one
// header above the list).
Item {
    id: screen
    objectName: "posOrderScreen"
    property string routeName: "/posOrder"
    property bool isOnlineOrder: false
    readonly property PosOrderViewModel model: vm
    readonly property bool small: AppHandler.isSmallDevice

    PosOrderViewModel {
        id: vm
        toasts: Toasts
        isOnlineOrder: screen.isOnlineOrder
        smallDevice: screen.small
    }
    Component.onCompleted: Qt.callLater(vm.start)
    // The cards' action buttons run on the list's detail holder.
    PosOrderDetailViewModel {
        id: cardActions
        toasts: Toasts
        history: vm
        cardMode: true
        smallDevice: screen.small
    }

    function openChangeOwner(orderId: string) {
        const record = vm.orderRecord(orderId)
        if (record === undefined) return
        const s = changeOwnerComponent.createObject(screen, { order: record }) as BaseBottomSheet
        s.show()
    }
    function openDatePicker() {
        datePicker.openAt(vm.pickerInitialDate())
    }

    Component {
        id: changeOwnerComponent
        ChangeOwnerSheet {
            id: changeOwner
            Connections {
                target: changeOwner
                function onFinished(result: var) { vm.sheetClosed(result); changeOwner.destroy() }
            }
        }
    }
    Component {
        id: detailComponent
        PosOrderDetailSheet {
            id: detailSheet
            Connections {
                target: detailSheet
                function onFinished(result: var) { vm.detailSheetClosed(detailSheet.orderId, result); detailSheet.destroy() }
            }
        }
    }
    Component { id: transactionsComponent; TransactionListSheet { id: transactionSheet; onFinished: transactionSheet.destroy() } }
    function openTransactions(orderId: string) {
        const s = transactionsComponent.createObject(screen, { history: vm, orderId: orderId }) as BaseBottomSheet
        s.show()
    }
    Connections {
        target: vm
        function onOpenDetailSheet(orderId: string, orderNo: string) {
            const s = detailComponent.createObject(screen, { history: vm, orderId: orderId, orderNo: orderNo }) as BaseBottomSheet
            s.show()
        }
    }
    CustomDatePicker {
        id: datePicker
        objectName: "posOrderDatePicker"
        onFinished: function (result) { if (result !== undefined && result !== null) vm.pickDate(result) }
    }

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }
    // Taps outside a text field put the keyboard away.
    MouseArea { anchors.fill: parent; onPressed: function (mouse) { screen.forceActiveFocus(); mouse.accepted = false } }

    ComponentSlot {
        anchors.fill: parent
        fillWidth: true
        fillHeight: true
        sourceComponent: screen.small ? smallLayout : wideLayout
    }

    Component {
        id: refreshIcon
        MaterialIcon {
            id: turning
            objectName: "refreshGlyph"
            name: "refresh"
            size: 22
            color: Theme.text
            // Turns while the list reloads; a turn cut short by the end of the reload leaves the
            // icon upright again, not where the turn stopped.
            NumberAnimation on rotation {
                running: vm.refreshing
                from: 0; to: 360; duration: 300
                loops: Animation.Infinite
                onRunningChanged: if (!vm.refreshing) turning.rotation = 0
            }
        }
    }

    Component {
        id: wideLayout
        Item {
            TabletAppBar {
                id: bar
                anchors { left: parent.left; right: parent.right; top: parent.top }
                title: S.posOrders
                onBack: RootNavigator.popPage()
                trailing: Component {
                    Row {
                        spacing: 12
                        height: 48
                        PosOrderMyOrderToggle {
                            id: myOrders
                            visible: vm.showMyOrders
                            anchors.verticalCenter: parent.verticalCenter
                            initialIndex: vm.myOrderIndex
                            Connections { target: myOrders; function onChanged(index: int) { vm.setMyOrder(index) } }
                        }
                        PosOrderStatusTabs {
                            id: statusTabs
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, screen.width - 560 - (vm.showMyOrders ? 240 : 0))
                            enabled: !vm.loading
                            tabs: vm.statusTabs
                            Connections { target: statusTabs; function onPicked(key: string) { vm.selectStatus(key) } }
                        }
                        Rectangle {
                            objectName: "refreshButton"
                            anchors.verticalCenter: parent.verticalCenter
                            width: refreshRow.implicitWidth + 32
                            height: 48
                            radius: 12
                            color: "white"
                            border.width: 1
                            border.color: Theme.divider
                            Row {
                                id: refreshRow
                                anchors.centerIn: parent
                                spacing: 8
                                ComponentSlot { sourceComponent: refreshIcon; anchors.verticalCenter: parent.verticalCenter }
                                Text { anchors.verticalCenter: parent.verticalCenter; text: S.refresh; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium }
                            }
                            MouseArea { anchors.fill: parent; onClicked: vm.refreshButton() }
                        }
                    }
                }
            }
            Row {
                id: filters
                objectName: "posOrderFilters"
                anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 24; topMargin: 16 }
                height: Math.max(AppConstants.kIconButtonSize, typeToggle.implicitHeight)
                spacing: 16
                enabled: !vm.loading
                PosOrderTypeToggle {
                    id: typeToggle
                    types: vm.types
                    Connections { target: typeToggle; function onPicked(key: string) { vm.selectType(key) } }
                }
                CustomTextFormField {
                    id: wideSearch
                    objectName: "posOrderSearch"
                    width: filters.width - typeToggle.width - dateFilter.width - 32
                    height: parent.height
                    border.width: 0
                    radius: 10
                    hintText: S.searchPosOrderHint
                    searchIcon: true
                    Connections { target: wideSearch; function onChanged(text: string) { vm.searchWide(text) } }
                }
                PosOrderDateFilter {
                    id: dateFilter
                    height: parent.height
                    text: vm.dateText
                    hasDate: vm.hasDate
                    onPick: screen.openDatePicker()
                    onClear: vm.clearDate()
                }
            }
            PosOrderList {
                id: wideList
                anchors { left: parent.left; right: parent.right; top: filters.bottom; bottom: parent.bottom; margins: 24; topMargin: 16; bottomMargin: 0 }
                vm: screen.model
                Connections {
                    target: wideList
                    function onChangeOwner(orderId: string) { screen.openChangeOwner(orderId) }
                    function onCardAction(orderId: string, key: string) { cardActions.actOn(orderId, key) }
                    function onTransactions(orderId: string) { screen.openTransactions(orderId) }
                }
            }
        }
    }

    Component {
        id: smallLayout
        Item {
            MainAppBar {
                id: bar
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 60
                title: S.posOrders
                onBack: RootNavigator.popPage()
                trailing: Component {
                    Rectangle {
                        objectName: "refreshButton"
                        width: 44; height: 44; radius: 10
                        color: Theme.surfaceMuted
                        ComponentSlot { anchors.centerIn: parent; sourceComponent: refreshIcon }
                        MouseArea { anchors.fill: parent; onClicked: vm.refreshButton() }
                    }
                }
            }
            Rectangle {
                id: header
                anchors { left: parent.left; right: parent.right; top: bar.bottom }
                height: headerColumn.implicitHeight + 16
                color: "white"
                Column {
                    id: headerColumn
                    objectName: "posOrderFilters"
                    x: 12; y: 4
                    width: parent.width - 24
                    spacing: 8
                    enabled: !vm.loading
                    Item {
                        id: searchRow
                        width: parent.width
                        height: Math.max(44, AppConstants.kIconButtonSmallSize)
                        property int flex: 50
                        readonly property bool dateShown: searchRow.flex > 35
                        Behavior on flex { NumberAnimation { duration: 400 } }
                        PosOrderDateFilter {
                            id: smallDate
                            small: true
                            visible: searchRow.dateShown
                            width: (searchRow.width - 8) * searchRow.flex / (searchRow.flex + 50)
                            height: parent.height
                            text: vm.dateText
                            hasDate: vm.hasDate
                            onPick: screen.openDatePicker()
                            onClear: vm.clearDate()
                        }
                        Rectangle {
                            anchors.right: parent.right
                            width: searchRow.dateShown ? searchRow.width - smallDate.width - 8 : searchRow.width
                            height: parent.height
                            radius: 10
                            color: Theme.surfaceMuted
                            MaterialIcon { id: searchMark; x: 10; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 18; color: Theme.textSecondary }
                            TextInput {
                                id: smallSearch
                                objectName: "posOrderSearch"
                                anchors { left: searchMark.right; right: parent.right; leftMargin: 8; rightMargin: 10; verticalCenter: parent.verticalCenter }
                                clip: true
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyMedium
                                inputMethodHints: Qt.ImhNoPredictiveText
                                EnterKey.type: Qt.EnterKeySearch
                                onTextEdited: vm.searchSmall(text)
                                onActiveFocusChanged: searchRow.flex = activeFocus ? 0 : 50
                                Text {
                                    anchors.fill: parent
                                    visible: smallSearch.text.length === 0
                                    text: S.searchProductHint
                                    color: Theme.hint
                                    elide: Text.ElideRight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.bodyMedium
                                }
                            }
                        }
                    }
                    PosOrderTypeToggle {
                        id: smallTypes
                        width: parent.width
                        small: true
                        types: vm.types
                        Connections { target: smallTypes; function onPicked(key: string) { vm.selectType(key) } }
                    }
                    PosOrderMyOrderToggle {
                        id: smallMyOrders
                        visible: vm.showMyOrders
                        small: true
                        initialIndex: vm.myOrderIndex
                        Connections { target: smallMyOrders; function onChanged(index: int) { vm.setMyOrder(index) } }
                    }
                    PosOrderStatusTabs {
                        id: smallStatusTabs
                        width: parent.width
                        small: true
                        tabs: vm.statusTabs
                        Connections { target: smallStatusTabs; function onPicked(key: string) { vm.selectStatus(key) } }
                    }
                }
            }
            PosOrderList {
                id: smallList
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 12 }
                small: true
                vm: screen.model
                Connections {
                    target: smallList
                    function onChangeOwner(orderId: string) { screen.openChangeOwner(orderId) }
                    function onCardAction(orderId: string, key: string) { cardActions.actOn(orderId, key) }
                    function onTransactions(orderId: string) { screen.openTransactions(orderId) }
                }
            }
        }
    }
    // A card's refund, recall and cancel: the refund pages come over the whole list.
    PosOrderActionHost { objectName: "cardActionHost"; anchors.fill: parent; detail: cardActions }
}
