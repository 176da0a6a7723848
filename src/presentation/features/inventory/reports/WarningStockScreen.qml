pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// "/warningStock": the warehouse, name and status filters, the three counts, the ingredient
// cards and the pagination bar. Everything comes from the view model.
Item {
    id: screen
    objectName: "warningStockScreen"
    property string routeName: ""
    property string screen: ""
    readonly property alias vm: model
    readonly property color accent: Theme.primary
    readonly property bool small: AppHandler.isSmallDevice

    Connections {
        target: model
        function onNotify(kind: string, title: string, message: string) { Toasts.showError(message, title) }
    }
    WarningStockViewModel {
        id: model
        // An applied name shows as it was applied (trimmed); a name still being typed is left alone.
        onChanged: {
            if (!model.namePending && nameInput.text !== model.nameFilter) nameInput.text = model.nameFilter
        }
    }
    Component.onCompleted: Qt.callLater(model.start)

    // A tap outside the name field closes the keyboard.
    TapHandler { onTapped: screen.forceActiveFocus() }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.invReportsWarningStockTitle
    }

    Rectangle {
        id: filters
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: filterColumn.implicitHeight + 24
        color: "white"
        Column {
            id: filterColumn
            x: 16; y: 12; width: parent.width - 32; spacing: 6
            ReportFilterLabel { width: parent.width; text: S.invFiltersWarehouse }
            ReportChoiceField {
                id: warehouseChoice
                objectName: "warningStockWarehouse"
                width: parent.width
                icon: "warehouse"
                entries: model.warehouseEntries
                current: model.warehouseIndex
            }
            Connections {
                target: warehouseChoice
                function onPicked(index: int) { model.pickWarehouse(index) }
            }
            Item { width: 1; height: 4 }
            Rectangle {
                id: nameBox
                width: parent.width; height: 44; radius: 8
                color: Theme.surfaceMuted
                border.color: nameInput.activeFocus ? screen.accent : "transparent"
                MaterialIcon { id: searchIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 18; color: Theme.textSecondary }
                TextInput {
                    id: nameInput
                    objectName: "warningStockName"
                    anchors { left: searchIcon.right; leftMargin: 8; right: clearName.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                    clip: true
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    selectByMouse: true
                    inputMethodHints: Qt.ImhNoPredictiveText
                    EnterKey.type: Qt.EnterKeySearch
                    onTextEdited: model.typeName(nameInput.text)
                    Text {
                        anchors.fill: parent
                        visible: nameInput.text.length === 0
                        text: S.invWarningStockSearchPlaceholder
                        color: Theme.unselected
                        font: nameInput.font
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                MouseArea {
                    anchors { left: parent.left; right: clearName.left; top: parent.top; bottom: parent.bottom }
                    onClicked: nameInput.forceActiveFocus()
                }
                Item {
                    id: clearName
                    objectName: "warningStockClearName"
                    visible: nameInput.text.length > 0
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: visible ? 44 : 0; height: 44
                    MaterialIcon { anchors.centerIn: parent; name: "close"; size: 18; color: Theme.textSecondary }
                    TapHandler {
                        onTapped: {
                            nameInput.text = ""
                            model.clearName()
                        }
                    }
                }
            }
            Item { width: 1; height: 4 }
            ReportFilterLabel { width: parent.width; text: S.invWarningStockFilterStatus }
            // The chips take a second line rather than running off the edge.
            Item {
                width: parent.width; height: chips.height
                Flow {
                    id: chips
                    width: parent.width
                    spacing: 8
                    StatusChip {
                        objectName: "warningStockAll"
                        title: S.invWarningStockFilterAll
                        tint: screen.accent
                        fill: Theme.primaryWash
                        selected: model.allStatuses
                        onTapped: model.selectAllStatuses()
                    }
                    Repeater {
                        model: screen.vm.statusChips
                        StatusChip {
                            id: chip
                            required property warningStatusChip modelData
                            required property int index
                            objectName: "warningStockStatus" + chip.index
                            title: chip.modelData.title
                            tint: Theme.toneInk(chip.modelData.tone)
                            fill: Theme.toneTint(chip.modelData.tone, 0.1)
                            selected: chip.modelData.selected
                            onTapped: screen.vm.toggleStatus(chip.index)
                        }
                    }
                }
            }
        }
    }

    component StatusChip: Rectangle {
        id: statusChip
        property string title
        property color tint
        property color fill
        property bool selected: false
        signal tapped()
        width: chipRow.implicitWidth + 28; height: 44; radius: 22
        color: statusChip.selected ? statusChip.tint : statusChip.fill
        border.color: statusChip.tint
        border.width: statusChip.selected ? 0 : 1
        Row {
            id: chipRow
            anchors.centerIn: parent; spacing: 4
            MaterialIcon { visible: statusChip.selected; name: "check"; size: 16; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: statusChip.title
                color: statusChip.selected ? "white" : statusChip.tint
                font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold
            }
        }
        TapHandler { onTapped: statusChip.tapped() }
    }

    component CountCard: Rectangle {
        id: countCard
        property string icon
        property color tint
        property string count
        property string label
        property bool ready: false
        height: 96; radius: 12
        color: "white"
        border.color: countCard.ready ? Qt.rgba(countCard.tint.r, countCard.tint.g, countCard.tint.b, 0.35) : Theme.rowDivider
        Column {
            visible: countCard.ready
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 2
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: countCard.icon; size: 22; color: countCard.tint }
            Text { objectName: "warningCount"; anchors.horizontalCenter: parent.horizontalCenter; text: countCard.count; color: countCard.tint; font.family: Theme.fontFamily; font.pixelSize: 24; font.weight: Font.Bold }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: countCard.label; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; color: Theme.countLabel; font.family: Theme.fontFamily; font.pixelSize: 12 }
        }
        Column {
            objectName: "warningCountPlaceholder"
            visible: !countCard.ready
            anchors.centerIn: parent
            spacing: 8
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 22; height: 22; radius: 11; color: Theme.rowDivider }
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 18; radius: 4; color: Theme.rowDivider }
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 10; radius: 4; color: Theme.rowDivider }
        }
    }

    Row {
        id: counts
        objectName: "warningStockCounts"
        anchors { left: parent.left; right: parent.right; top: filters.bottom; topMargin: 10; leftMargin: 16; rightMargin: 16 }
        spacing: 8
        readonly property real third: (width - 16) / 3
        CountCard { objectName: "warningStockInStock"; width: counts.third; icon: "inventory_2"; tint: Theme.success; ready: model.hasCounts; count: model.inStockCount; label: S.invWarningStockSummaryInStock }
        CountCard { objectName: "warningStockWarning"; width: counts.third; icon: "warning"; tint: Theme.caution; ready: model.hasCounts; count: model.warningCount; label: S.invWarningStockSummaryWarningStock }
        CountCard { objectName: "warningStockOut"; width: counts.third; icon: "remove_shopping_cart"; tint: Theme.negative; ready: model.hasCounts; count: model.outOfStockCount; label: S.invWarningStockSummaryOutOfStock }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: counts.bottom; bottom: parent.bottom; topMargin: 10 }
        Column {
            objectName: "warningStockSkeleton"
            visible: model.content === "skeleton"
            x: 16; width: parent.width - 32; spacing: 12
            Repeater {
                model: 6
                Rectangle {
                    width: parent.width; height: 112; radius: 12; color: "white"; border.color: Theme.rowDivider
                    Rectangle { x: 14; y: 14; width: 36; height: 36; radius: 8; color: Theme.rowDivider }
                    Rectangle { x: 60; y: 24; width: 150; height: 14; radius: 4; color: Theme.rowDivider }
                    Rectangle { anchors.right: parent.right; anchors.rightMargin: 14; y: 18; width: 80; height: 26; radius: 13; color: Theme.rowDivider }
                    Rectangle { x: 14; y: 60; width: parent.width - 28; height: 1; color: Theme.rowDivider }
                    Rectangle { x: 14; y: 72; width: 90; height: 26; radius: 4; color: Theme.rowDivider }
                    Rectangle { x: 120; y: 72; width: 90; height: 26; radius: 4; color: Theme.rowDivider }
                    Rectangle { anchors.right: parent.right; anchors.rightMargin: 14; y: 68; width: 64; height: 32; radius: 8; color: Theme.rowDivider }
                }
            }
        }
        LoadFailedView {
            namePrefix: "warningStock"
            visible: model.content === "error"
            anchors.centerIn: parent; width: parent.width - 32
            what: S.invWarningStockLoadFailed
            detail: model.errorMessage
            retrying: model.loading
            accent: screen.accent
            onRetryRequested: model.retry()
        }
        Column {
            objectName: "warningStockEmpty"
            visible: model.content === "empty"
            anchors.centerIn: parent; spacing: 8
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inventory_2"; size: 48; color: screen.accent }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.noData; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.DemiBold }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.invWarningStockSearchPlaceholder; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 13 }
        }
        ListView {
            id: list
            objectName: "warningStockList"
            visible: model.content === "list"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: pager.top; leftMargin: 16; rightMargin: 16; bottomMargin: 8 }
            clip: true
            spacing: 10
            reuseItems: true
            model: screen.vm.rows
            delegate: WarningStockCard {
                id: card
                width: list.width
                Connections {
                    target: card
                    function onUnitChosen(row: int, code: string) { screen.vm.chooseUnit(row, code) }
                }
            }
        }
        PaginationWidget {
            id: pager
            objectName: "warningStockPager"
            visible: model.content === "list"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
            currentPage: model.currentPage
            totalItems: model.total
            pageSize: model.pageSize
            pageSizeOptions: [10, 20, 50, 100]
            loading: model.loading
        }
        Connections {
            target: pager
            function onPageRequested(page: int) { model.requestPage(page) }
            function onPageSizeRequested(size: int) { model.requestPageSize(size) }
        }
    }
}
