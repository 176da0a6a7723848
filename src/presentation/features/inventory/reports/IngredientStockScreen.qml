pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// "/ingredientStock": the filters (date range, warehouse, ingredient, warehouse type), the
// summary, the report cards and the pagination bar. Everything comes from the view model.
Item {
    id: screen
    objectName: "ingredientStockScreen"
    property string routeName: ""
    property string screen: ""

    // A filter's label and its field: beside each other on a small device, one above the other
    // elsewhere.
    component ChoiceBox: Flow {
        id: choice
        required property string name
        required property string label
        required property string icon
        property bool small: false
        property var entries: []
        property int current: 0
        signal picked(int index)
        spacing: 6
        readonly property real labelWidth: choice.small ? 112 : width
        ReportFilterLabel {
            width: choice.labelWidth
            height: choice.small ? 44 : implicitHeight
            verticalAlignment: Text.AlignVCenter
            text: choice.label
        }
        ReportChoiceField {
            id: field
            objectName: choice.name
            width: choice.small ? choice.width - choice.labelWidth - choice.spacing : choice.width
            icon: choice.icon
            entries: choice.entries
            current: choice.current
        }
        Connections {
            target: field
            function onPicked(index: int) { choice.picked(index) }
        }
    }
    readonly property alias vm: model
    readonly property alias datePicker: picker
    readonly property color accent: Theme.primary
    readonly property bool small: AppHandler.isSmallDevice

    IngredientStockViewModel { id: model }
    Connections {
        target: model
        function onNotify(kind: string, title: string, message: string) {
            if (kind === "success") Toasts.showSuccess(message, title)
            else Toasts.showError(message, title)
        }
    }
    Component.onCompleted: Qt.callLater(model.start)

    CustomDatePicker {
        id: picker
        objectName: "ingredientStockDatePicker"
        rangeMode: true
        onFinished: function (result) {
            if (result !== undefined && result !== null) model.applyPickedRange(picker.model.rangeDates)
        }
    }
    function openPicker() {
        const initial = model.pickerInitialRange()
        picker.lastDate = model.pickerLastDate()
        picker.model.firstDate = new Date(2020, 0, 1)
        picker.openAt(new Date(initial[0] + "T00:00:00"))
        picker.model.setRange(new Date(initial[0] + "T00:00:00"), new Date(initial[1] + "T00:00:00"))
    }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.invReportsIngredientStockTitle
    }

    Rectangle {
        id: filters
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: filterColumn.implicitHeight + 24
        color: "white"
        Column {
            id: filterColumn
            x: 16; y: 12; width: parent.width - 32; spacing: 6
            ReportFilterLabel { text: S.invFiltersDateRange }
            Rectangle {
                objectName: "ingredientStockRange"
                width: parent.width; height: 44; radius: 8
                color: model.hasRange ? Theme.primaryWash : "white"
                border.color: model.hasRange ? screen.accent : Theme.border
                Row {
                    x: 10; anchors.verticalCenter: parent.verticalCenter; spacing: 8
                    MaterialIcon { name: "calendar_today"; size: 18; color: model.hasRange ? screen.accent : Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "ingredientStockRangeText"; text: model.rangeText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                }
                MaterialIcon { objectName: "ingredientStockRangeCheck"; visible: model.hasRange; anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; name: "check_circle"; size: 20; color: screen.accent }
                TapHandler { onTapped: screen.openPicker() }
            }
            // Three fields of equal width side by side; on a small device one under the other,
            // each after its label, so every entry stays readable.
            Grid {
                id: choices
                width: parent.width
                columns: screen.small ? 1 : 3
                columnSpacing: 8
                rowSpacing: 8
                readonly property real cell: screen.small ? width : (width - 16) / 3
                ChoiceBox {
                    id: warehouseChoice
                    name: "ingredientStockWarehouse"; label: S.invFiltersWarehouse; icon: "warehouse"
                    width: choices.cell; small: screen.small
                    entries: screen.vm.warehouseEntries; current: screen.vm.warehouseIndex
                }
                ChoiceBox {
                    id: ingredientChoice
                    name: "ingredientStockIngredient"; label: S.invFiltersIngredient; icon: "kitchen"
                    width: choices.cell; small: screen.small
                    entries: screen.vm.ingredientEntries; current: screen.vm.ingredientIndex
                }
                ChoiceBox {
                    id: typeChoice
                    name: "ingredientStockType"; label: S.invFiltersWarehouseType; icon: "category"
                    width: choices.cell; small: screen.small
                    entries: screen.vm.typeEntries; current: screen.vm.typeIndex
                }
            }
            Connections {
                target: warehouseChoice
                function onPicked(index: int) { screen.vm.pickWarehouse(index) }
            }
            Connections {
                target: ingredientChoice
                function onPicked(index: int) { screen.vm.pickIngredient(index) }
            }
            Connections {
                target: typeChoice
                function onPicked(index: int) { screen.vm.pickType(index) }
            }
        }
    }

    Rectangle {
        id: summary
        objectName: "ingredientStockSummary"
        visible: model.showSummary
        anchors { left: parent.left; right: parent.right; top: filters.bottom; topMargin: 8; leftMargin: 16; rightMargin: 16 }
        height: visible ? 56 : 0
        radius: 10; color: "white"
        Row {
            anchors.fill: parent
            Column {
                width: parent.width / 2 - 1; anchors.verticalCenter: parent.verticalCenter
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.invStockCurrentStock; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 12 }
                Text { objectName: "ingredientStockTotal"; anchors.horizontalCenter: parent.horizontalCenter; text: model.totalText; color: screen.accent; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.Bold }
            }
            Rectangle { width: 1; height: 36; color: Theme.divider; anchors.verticalCenter: parent.verticalCenter }
            Column {
                width: parent.width / 2; anchors.verticalCenter: parent.verticalCenter
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.invStockFinalAmount; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 12 }
                Text { objectName: "ingredientStockFinalAmount"; anchors.horizontalCenter: parent.horizontalCenter; text: model.finalAmountText; color: model.finalAmountPositive ? Theme.positive : Theme.negative; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.Bold }
            }
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: summary.bottom; bottom: parent.bottom; topMargin: 8 }
        Column {
            objectName: "ingredientStockSkeleton"
            visible: model.content === "skeleton"
            x: 16; width: parent.width - 32; spacing: 12
            Repeater {
                model: 6
                Rectangle {
                    width: parent.width; height: 120; radius: 12; color: "white"
                    Rectangle { x: 16; y: 16; width: 40; height: 40; radius: 8; color: Theme.rowDivider }
                    Rectangle { x: 68; y: 18; width: 160; height: 14; radius: 4; color: Theme.rowDivider }
                    Rectangle { x: 68; y: 40; width: 90; height: 10; radius: 4; color: Theme.rowDivider }
                    Row {
                        x: 16; y: 72; spacing: 8
                        Repeater { model: 4; Rectangle { width: 60; height: 32; radius: 6; color: Theme.rowDivider } }
                    }
                }
            }
        }
        LoadFailedView {
            namePrefix: "ingredientStock"
            visible: model.content === "error"
            anchors.centerIn: parent; width: parent.width - 32
            what: S.invIngredientStockLoadFailed
            detail: model.errorMessage
            retrying: model.loading
            accent: screen.accent
            onRetryRequested: model.retry()
        }
        Column {
            objectName: "ingredientStockEmpty"
            visible: model.content === "empty"
            anchors.centerIn: parent; spacing: 8
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inventory"; size: 48; color: screen.accent }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.noData; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.DemiBold }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.invFiltersSelectDateRange; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 13 }
        }
        ListView {
            id: list
            objectName: "ingredientStockList"
            visible: model.content === "list"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: pager.top; leftMargin: 16; rightMargin: 16 }
            clip: true
            spacing: 12
            reuseItems: true
            model: model.rows
            delegate: IngredientStockCard {
                id: card
                width: list.width
                Connections {
                    target: card
                    function onUnitChosen(row: int, code: string) { model.chooseUnit(row, code) }
                    function onRecreateRequested(row: int) { model.recreate(row) }
                }
            }
        }
        PaginationWidget {
            id: pager
            objectName: "ingredientStockPager"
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
