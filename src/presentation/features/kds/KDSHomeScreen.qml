pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Kds
import Pos.Features.Onboarding
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// "/kds": the kitchen display. The header with the clock and the view buttons, the row of order
// cards (or the held orders, or the completed history) beside the item summary, the order's
// action drawer at the right and, for a kitchen-only user at the root, the side menu at the left.
// Small devices get the coming-soon page, whose button signs out (the shift stays open).
Item {
    id: page
    objectName: "kdsHomeScreen"
    property string routeName: "/kds"
    property bool isPushed: false
    readonly property bool small: AppHandler.isSmallDevice
    readonly property KdsHomeViewModel model: vm

    KdsHomeViewModel {
        id: vm
        canGoBack: page.isPushed
        toasts: Toasts
    }
    Component.onCompleted: vm.start()

    Connections {
        target: vm
        function onOpenActionDrawerRequested() { actionDrawer.open() }
        function onCloseActionDrawerRequested() { actionDrawer.close() }
        function onToggleLeftDrawerRequested() { if (leftDrawer.opened) leftDrawer.close(); else leftDrawer.open() }
        function onHoldSheetRequested() { holdSheet.show() }
        function onReleaseDone() { heldSheet.close() }
    }

    component HeaderButton: Rectangle {
        id: button
        property string label
        property string icon
        property string badge
        property bool selected: false
        property color ink: Theme.text
        property color fill: "white"
        signal tapped()
        height: 64
        width: buttonRow.implicitWidth + 32
        radius: 12
        color: button.fill
        border.color: button.selected ? Theme.primary : Theme.divider
        border.width: button.selected ? 2 : 1
        Row {
            id: buttonRow
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon {
                visible: button.icon.length > 0
                name: button.icon
                size: 20
                color: button.ink
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: buttonText
                text: button.label
                font.family: Theme.fontFamily
                font.pixelSize: 18
                color: button.ink
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Rectangle {
            objectName: button.objectName + "Badge"
            visible: button.badge.length > 0
            anchors { right: parent.right; top: parent.top; margins: 4 }
            height: 22
            width: Math.max(22, badgeText.implicitWidth + 10)
            radius: 11
            color: Theme.error
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: button.badge
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.bold: true
            }
        }
        MouseArea { anchors.fill: parent; onClicked: button.tapped() }
    }

    component ActionTile: Rectangle {
        id: tile
        property string label
        property string icon
        property bool active: true
        signal tapped()
        height: 80
        radius: 12
        color: Theme.surfaceMuted
        opacity: tile.active ? 1 : 0.5
        Row {
            anchors.centerIn: parent
            spacing: 10
            MaterialIcon { name: tile.icon; size: 24; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: tile.label
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
                color: Theme.text
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea { anchors.fill: parent; enabled: tile.active; onClicked: tile.tapped() }
    }

    ComingSoonScreen {
        anchors.fill: parent
        visible: page.small
        onBackRequested: vm.logout()
    }

    Rectangle {
        id: body
        anchors.fill: parent
        visible: !page.small
        color: Theme.background

        // ---- header
        Item {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24; topMargin: 12 }
            height: 76

            Row {
                id: leftSide
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                spacing: 12
                Rectangle {
                    objectName: "kdsBack"
                    visible: vm.showBack
                    width: 48; height: 48; radius: 12
                    color: "white"
                    MaterialIcon { anchors.centerIn: parent; name: "arrow_back"; size: 22 }
                    MouseArea { anchors.fill: parent; onClicked: vm.back() }
                }
                Rectangle {
                    objectName: "kdsMenu"
                    visible: vm.showMenu
                    width: AppConstants.kIconButtonSize; height: AppConstants.kIconButtonSize; radius: 12
                    color: Theme.primary
                    MaterialIcon { anchors.centerIn: parent; name: "menu"; size: 24; color: "white" }
                    MouseArea { anchors.fill: parent; onClicked: { if (leftDrawer.opened) leftDrawer.close(); else leftDrawer.open() } }
                }
                Rectangle {
                    width: Math.max(88, clockColumn.implicitWidth + 20)
                    height: 52
                    radius: 12
                    color: "white"
                    Column {
                        id: clockColumn
                        anchors.centerIn: parent
                        Text { text: S.kdsTimeLabel; font.family: Theme.fontFamily; font.pixelSize: 10; color: Theme.captionText }
                        Text {
                            objectName: "kdsClock"
                            text: vm.clock
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleSmall
                            font.weight: Font.Medium
                            color: Theme.text
                        }
                    }
                }
            }

            Flickable {
                id: buttonsFlick
                anchors { left: leftSide.right; leftMargin: 16; right: parent.right; verticalCenter: parent.verticalCenter }
                height: 64
                contentWidth: buttons.implicitWidth
                contentX: Math.max(0, contentWidth - width)
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                Row {
                    id: buttons
                    x: Math.max(0, buttonsFlick.width - implicitWidth)
                    spacing: 10
                    HeaderButton {
                        objectName: "kdsHomeButton"
                        visible: vm.viewIndex !== 0
                        label: S.kdsSettingHome
                        onTapped: vm.toggleHome()
                    }
                    HeaderButton {
                        objectName: "kdsSummaryButton"
                        label: vm.summaryLabel
                        icon: "grid_view"
                        onTapped: vm.toggleSummary()
                    }
                    HeaderButton {
                        objectName: "kdsHistoryButton"
                        label: S.kdsMenuRecall
                        icon: "history"
                        selected: vm.viewIndex === 2
                        onTapped: vm.toggleHistory()
                    }
                    HeaderButton {
                        objectName: "kdsHoldsButton"
                        label: S.kdsMenuHold
                        icon: "hourglass_empty"
                        badge: vm.holdBadge
                        selected: vm.viewIndex === 1
                        onTapped: vm.toggleHolds()
                    }
                    HeaderButton {
                        objectName: "kdsSettingsButton"
                        label: S.kdsMenuSetting
                        icon: "settings"
                        onTapped: vm.openSettings()
                    }
                    HeaderButton {
                        objectName: "kdsClearAll"
                        label: vm.clearLabel
                        icon: "check_circle"
                        ink: Theme.warning
                        fill: Theme.primarySurface
                        onTapped: vm.clearAll()
                    }
                    Rectangle {
                        objectName: "kdsRefresh"
                        width: 64; height: 64; radius: 12
                        color: "white"
                        border.color: Theme.divider
                        MaterialIcon {
                            id: refreshIcon
                            anchors.centerIn: parent
                            name: "refresh"
                            size: 26
                            RotationAnimation on rotation {
                                running: vm.refreshing
                                loops: Animation.Infinite
                                from: 0
                                to: 360
                                duration: 300
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: vm.refresh() }
                    }
                }
            }

            ProgressBar {
                objectName: "kdsProgress"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: -10 }
                height: 3
                indeterminate: true
                visible: vm.loading
            }
        }

        // ---- summary and main panel
        Item {
            id: main
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 24; bottomMargin: 16 }

            Rectangle {
                id: summary
                objectName: "kdsSummary"
                visible: vm.summaryShown
                width: 216
                anchors { top: parent.top; bottom: parent.bottom }
                x: vm.summaryLeft ? 32 : main.width - 32 - width
                radius: 12
                color: "white"
                Text {
                    id: summaryTitle
                    anchors { left: parent.left; top: parent.top; margins: 16 }
                    text: S.kdsSummary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleLarge
                    font.bold: true
                    color: Theme.text
                }
                MaterialIcon {
                    objectName: "kdsSummaryEmpty"
                    visible: vm.summary.length === 0 && !vm.summaryFailed && !vm.summaryLoading
                    anchors.centerIn: parent
                    name: "inbox"
                    size: 75
                    color: Theme.placeholderIcon
                }
                Column {
                    objectName: "kdsSummaryFailed"
                    visible: vm.summaryFailed && !vm.summaryLoading
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                    spacing: 12
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: S.kdsSummaryLoadFailed
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        color: Theme.text
                    }
                    ButtonContainer {
                        objectName: "kdsSummaryRetry"
                        width: parent.width
                        text: S.retry
                        onPressed: vm.retrySummary()
                    }
                }
                ListView {
                    id: summaryList
                    // Left out while the failure is said, so that its retry takes the finger.
                    visible: !vm.summaryFailed
                    anchors { left: parent.left; right: parent.right; top: summaryTitle.bottom; bottom: hidden.top; margins: 12 }
                    clip: true
                    spacing: 8
                    model: vm.summary
                    delegate: Row {
                        id: summaryRow
                        required property kdsSummaryLine modelData
                        width: summaryList.width
                        spacing: 8
                        Rectangle {
                            width: qtyText.implicitWidth + 14; height: 26; radius: 8
                            color: Theme.primarySurface
                            Text {
                                id: qtyText
                                anchors.centerIn: parent
                                text: summaryRow.modelData.qty
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyMedium
                                font.bold: true
                                color: Theme.primary
                            }
                        }
                        Text {
                            width: summaryRow.width - qtyText.implicitWidth - 22
                            anchors.verticalCenter: parent.verticalCenter
                            text: summaryRow.modelData.name
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyLarge
                            color: Theme.text
                        }
                    }
                }
                Text {
                    id: hidden
                    objectName: "kdsHidden"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                    height: vm.hiddenText.length > 0 ? implicitHeight : 0
                    visible: vm.hiddenText.length > 0
                    text: vm.hiddenText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMedium
                    color: Theme.captionText
                }
                BusyIndicator { anchors.centerIn: parent; running: vm.summaryLoading; visible: vm.summaryLoading }
            }

            Item {
                id: panel
                anchors { top: parent.top; bottom: parent.bottom }
                x: vm.summaryShown && vm.summaryLeft ? 32 + summary.width + 16 : 24
                width: main.width - x - (vm.summaryShown && !vm.summaryLeft ? 32 + summary.width + 16 : 24)

                MaterialIcon {
                    objectName: "kdsOrdersEmpty"
                    visible: vm.viewIndex === 0 && vm.ordersEmpty
                    anchors.centerIn: parent
                    name: "inbox"
                    size: 120
                    color: Theme.placeholderIcon
                }
                ListView {
                    id: orderRow
                    objectName: "kdsOrderRow"
                    anchors.fill: parent
                    visible: vm.viewIndex === 0
                    orientation: ListView.Horizontal
                    spacing: 4
                    clip: true
                    cacheBuffer: 5000
                    model: vm.orderIds
                    delegate: KdsOrderCard {
                        required property string modelData
                        width: Math.max(280, page.width * 0.24)
                        height: orderRow.height
                        display: vm
                        orderId: modelData
                    }
                }

                MaterialIcon {
                    objectName: "kdsHeldEmpty"
                    visible: vm.viewIndex === 1 && vm.holdOrderIds.length === 0
                    anchors.centerIn: parent
                    name: "inbox"
                    size: 120
                    color: Theme.placeholderIcon
                }
                // Built in every view: a held card whose time comes reloads the lists.
                ListView {
                    id: heldRow
                    objectName: "kdsHeldRow"
                    anchors.fill: parent
                    visible: vm.viewIndex === 1
                    orientation: ListView.Horizontal
                    spacing: 4
                    clip: true
                    cacheBuffer: 3000
                    model: vm.holdOrderIds
                    delegate: KdsOrderCard {
                        required property string modelData
                        width: Math.max(280, page.width * 0.24)
                        height: heldRow.height
                        display: vm
                        orderId: modelData
                        readOnly: true
                        onTapped: heldSheet.showOrder(modelData)
                    }
                }

                MaterialIcon {
                    objectName: "kdsHistoryEmpty"
                    visible: vm.viewIndex === 2 && vm.historyEmpty
                    anchors.centerIn: parent
                    name: "inbox"
                    size: 120
                    color: Theme.placeholderIcon
                }
                ListView {
                    id: historyRow
                    objectName: "kdsHistoryRow"
                    anchors.fill: parent
                    visible: vm.viewIndex === 2
                    orientation: ListView.Horizontal
                    spacing: 4
                    clip: true
                    cacheBuffer: 3000
                    model: vm.historyOrderIds
                    delegate: KdsOrderCard {
                        required property string modelData
                        width: Math.max(280, page.width * 0.24)
                        height: historyRow.height
                        display: vm
                        orderId: modelData
                        readOnly: true
                        onTapped: recallSheet.showOrder(modelData)
                    }
                }
            }
        }
    }

    // ---- the order's action drawer
    Drawer {
        id: actionDrawer
        objectName: "kdsActionDrawer"
        edge: Qt.RightEdge
        width: Math.max(400, page.width * 0.36)
        height: page.height
        interactive: !page.small
        onAboutToShow: vm.setActionDrawerOpen(true)
        onAboutToHide: vm.setActionDrawerOpen(false)
        background: Rectangle { color: "white"; radius: 16 }

        Item {
            anchors.fill: parent
            anchors.margins: 24
            Rectangle {
                id: drawerClose
                objectName: "kdsDrawerClose"
                width: 44; height: 44; radius: 10
                color: Theme.surfaceMuted
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: 22 }
                MouseArea { anchors.fill: parent; onClicked: vm.toggleActionDrawer() }
            }
            Grid {
                id: tiles
                visible: vm.selected.present
                anchors { left: parent.left; right: parent.right; top: drawerClose.bottom; topMargin: 24 }
                columns: 2
                spacing: 16
                readonly property real cell: (width - spacing) / 2
                ActionTile {
                    objectName: "kdsActionForward"
                    width: tiles.cell
                    label: S.kdsOrderActionForward
                    icon: "chevron_left"
                    active: vm.selected.canForward
                    onTapped: vm.forward()
                }
                ActionTile {
                    objectName: "kdsActionToFront"
                    width: tiles.cell
                    label: S.kdsOrderActionToFront
                    icon: "arrow_back"
                    active: vm.selected.canForward
                    onTapped: vm.toFront()
                }
                ActionTile {
                    objectName: "kdsActionHold"
                    width: tiles.cell
                    label: S.kdsOrderActionHold
                    icon: "hourglass_empty"
                    active: vm.selected.canHold
                    onTapped: vm.openHold()
                }
                ActionTile {
                    objectName: "kdsActionPriority"
                    width: tiles.cell
                    label: vm.selected.priorityLabel
                    icon: "warning"
                    onTapped: vm.togglePriority()
                }
            }
        }
    }

    // ---- the side menu of a kitchen-only user
    Drawer {
        id: leftDrawer
        objectName: "kdsLeftDrawer"
        edge: Qt.LeftEdge
        width: Math.max(340, page.width * 0.3)
        height: page.height
        interactive: vm.showMenu
        background: Rectangle { color: "white" }
        Column {
            anchors { fill: parent; margins: 24 }
            spacing: 16
            Row {
                spacing: 10
                MaterialIcon { name: "store"; size: 24 }
                Text {
                    width: leftDrawer.width - 100
                    text: vm.shopName
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.bold: true
                    color: Theme.text
                }
            }
            Item { width: 1; height: Math.max(0, leftDrawer.height - 440) }
            Text {
                width: parent.width
                text: vm.userName
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                color: Theme.text
            }
            Text { text: S.versionValue(vm.version); font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; color: Theme.captionText }
            ButtonContainer {
                objectName: "kdsSwitchAccount"
                width: parent.width
                text: S.switchAccount
                textColor: Theme.text
                backgroundColor: Theme.surfaceMuted
                onPressed: { leftDrawer.close(); vm.switchAccount() }
            }
            ButtonContainer {
                objectName: "kdsLogout"
                width: parent.width
                text: S.logout
                textColor: Theme.error
                backgroundColor: Theme.primarySurface
                onPressed: { leftDrawer.close(); vm.logout() }
            }
        }
    }

    // ---- sheets
    BaseBottomSheet {
        id: holdSheet
        objectName: "kdsHoldBottomSheet"
        title: S.kdsPutOrderOnHoldTitle
        // From the content's own height: the sheet's implicit height follows its body, which
        // follows the sheet's height on large screens.
        height: Math.min(holdSheet.screenHeight, (holdSheet.hasTitleRow ? 80 : 0) + holdSheet.contentItemLoader.implicitHeight + 16)
        content: Component {
            KdsHoldSheetContent {
                onConfirmed: function (sheet) {
                    vm.confirmHold(sheet)
                    holdSheet.closeWith(true)
                }
            }
        }
    }

    BaseBottomSheet {
        id: recallSheet
        objectName: "kdsRecallBottomSheet"
        property string orderId
        width: Math.max(900, recallSheet.screenWidth * 0.7)
        // From the content's own height: the sheet's implicit height follows its body, which
        // follows the sheet's height on large screens.
        height: Math.min(recallSheet.screenHeight, (recallSheet.hasTitleRow ? 80 : 0) + recallSheet.contentItemLoader.implicitHeight + 16)
        function showOrder(orderId) {
            recallSheet.orderId = orderId
            recallSheet.show()
        }
        content: Component {
            KdsRecallSheetContent {
                display: vm
                orderId: recallSheet.orderId
                onCloseRequested: recallSheet.close()
            }
        }
    }

    BaseBottomSheet {
        id: heldSheet
        objectName: "kdsHeldSheet"
        title: S.kdsOrderOnHoldLabel
        property kdsHeldDetail detail
        function showOrder(orderId) {
            heldSheet.detail = vm.heldDetail(orderId)
            heldSheet.show()
        }
        content: Component {
            Rectangle {
                implicitHeight: heldColumn.implicitHeight + 48
                color: Theme.surfaceMuted
                Column {
                    id: heldColumn
                    x: 24; y: 24
                    width: parent.width - 48
                    spacing: 12
                    Item {
                        width: parent.width
                        height: 52
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            MaterialIcon { name: "expand_more"; size: 16; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                objectName: "kdsHeldTitle"
                                text: heldSheet.detail.title
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.titleLarge
                                font.bold: true
                                color: Theme.text
                            }
                        }
                        Row {
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            spacing: 16
                            Text {
                                objectName: "kdsHeldUntil"
                                anchors.verticalCenter: parent.verticalCenter
                                text: heldSheet.detail.until
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.titleMedium
                                font.weight: Font.Medium
                                color: Theme.text
                            }
                            ButtonContainer {
                                objectName: "kdsRelease"
                                text: S.kdsHoldOrderRelease
                                backgroundColor: Theme.primary
                                onPressed: vm.release(heldSheet.detail.id)
                            }
                        }
                    }
                    Repeater {
                        model: heldSheet.detail.lines
                        delegate: Text {
                            required property string modelData
                            text: modelData
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.headlineSmall
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }
}
