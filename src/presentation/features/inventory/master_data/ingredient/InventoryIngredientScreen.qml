pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Shared
import Pos.Widgets
import Pos.Features.Inventory

// The ingredients page ("/materials"): search and Add on top, the summary, the cards of the
// current server page and the page selector (desktop); on small devices the search, the cards
// with pull to refresh and the floating add button. Sheets: the SKU code, the label kind and
// printer choice, and the ingredient form, each made on its first opening and kept while the
// page lives, so that the page's first frame makes none of them.
Rectangle {
    id: page
    objectName: "inventoryIngredientScreen"
    color: "white"
    property string routeName: ""
    readonly property bool small: AppHandler.isSmallDevice
    // The page's view model; a test hands in its own.
    property IngredientListViewModel model: IngredientListViewModel { toasts: Toasts }
    SlideGroup { id: slides; tag: "ingredient_list" }
    readonly property IngredientLabelDialog labels: page.model ? page.model.labels as IngredientLabelDialog : null

    // The sheets, once made.
    property IngredientQrSheet qrSheet: null
    property IngredientFormSheet formSheet: null
    property BaseBottomSheet modeSheet: null
    property BaseBottomSheet printerSheet: null

    function openForm(index: int) {
        page.model.openForm(index)
        if (!page.formSheet) page.formSheet = formSheetPart.createObject(page) as IngredientFormSheet
        page.formSheet.show()
    }
    function openQr(code: string, title: string) {
        if (!page.qrSheet) page.qrSheet = qrSheetPart.createObject(page) as IngredientQrSheet
        const sheet = page.qrSheet
        sheet.sku = code
        sheet.ingredientName = title
        sheet.show()
    }
    function openModes() {
        if (!page.modeSheet) page.modeSheet = modeSheetPart.createObject(page) as BaseBottomSheet
        page.modeSheet.show()
    }
    function openPrinters() {
        if (!page.printerSheet) page.printerSheet = printerSheetPart.createObject(page) as BaseBottomSheet
        page.printerSheet.show()
    }

    TapHandler { onTapped: page.forceActiveFocus() }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.invIngredientTitle
    }

    Item {
        id: topRow
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 16 }
        height: 44
        Rectangle {
            anchors { left: parent.left; right: addButton.visible ? addButton.left : parent.right; rightMargin: addButton.visible ? 12 : 0 }
            height: 44; radius: 8; color: Theme.surfaceMuted
            MaterialIcon { id: searchIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 20; color: Theme.hint }
            TextField {
                objectName: "ingredientSearchField"
                anchors { left: searchIcon.right; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: 4 }
                background: Item {}
                placeholderText: S.invIngredientSearchPlaceholder
                placeholderTextColor: Theme.hint
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                inputMethodHints: Qt.ImhNoPredictiveText
                text: page.model.searchText
                onTextEdited: page.model.searchText = text
            }
        }
        ButtonContainer {
            id: addButton
            objectName: "ingredientAddButton"
            visible: !page.small
            anchors.right: parent.right
            width: Math.min(220, implicitWidth + 24)
            height: 44
            text: S.invIngredientAddIngredient
            leading: Component { MaterialIcon { name: "add"; size: 20; color: "white" } }
            onPressed: page.openForm(-1)
        }
    }

    Row {
        id: summaryRow
        anchors { left: parent.left; top: topRow.bottom; leftMargin: 16; topMargin: 12 }
        height: visible ? 24 : 0
        visible: page.model.summary.length > 0
        spacing: 6
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "inventory_2"; size: 16; color: Theme.hint }
        Text {
            objectName: "ingredientSummary"
            anchors.verticalCenter: parent.verticalCenter
            text: page.model.summary
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
        }
    }

    ListView {
        id: list
        objectName: "ingredientList"
        anchors { left: parent.left; right: parent.right; top: summaryRow.bottom; bottom: pager.visible ? pager.top : parent.bottom; topMargin: 8; leftMargin: 16; rightMargin: 16 }
        clip: true
        visible: page.model.cardCount > 0
        model: page.model.cardModel
        boundsBehavior: page.small ? Flickable.DragOverBounds : Flickable.StopAtBounds
        onMovementStarted: slides.closeAll()
        onDragEnded: if (page.small && contentY < -72) page.model.refresh()
        delegate: IngredientItemWidget {
            id: cardItem
            required property int index
            objectName: "ingredientCard_" + cardItem.index
            width: list.width
            first: cardItem.index === 0
            last: cardItem.index === page.model.cardCount - 1
            slideGroup: slides
            onTapped: page.openForm(cardItem.index)
            onRemoveRequested: page.model.remove(cardItem.index)
            onPrintRequested: page.model.printLabels(cardItem.index)
            onSkuTapped: page.openQr(cardItem.card.sku, cardItem.card.qrTitle)
        }
        // Room under the last card, so that the floating button does not cover it.
        // On a small device the list ends above the "+" button, so no card lies under it.
        anchors.bottomMargin: page.small ? 88 : 0
        bottomMargin: 16
    }

    PaginationWidget {
        id: pager
        objectName: "ingredientPager"
        visible: !page.small && page.model.cardCount > 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
        currentPage: page.model.page
        totalItems: page.model.total
        pageSize: page.model.pageSize
        pageSizeOptions: [10, 20, 50, 100]
    }
    Connections {
        target: pager
        function onPageRequested(p: int) { page.model.setPage(p) }
        function onPageSizeRequested(n: int) { page.model.setPageSize(n) }
    }

    Column {
        objectName: "ingredientEmpty"
        visible: page.model.cardCount === 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 360)
        spacing: 12
        MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: page.model.failed ? "error_outline" : "inventory_2"; size: 64; color: Theme.inactiveIcon }
        Text {
            objectName: "ingredientEmptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.model.emptyText
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
        }
        ButtonOutline {
            objectName: "ingredientRetry"
            visible: page.model.failed
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160; height: 44
            text: S.retry
            loading: page.model.loading
            onPressed: page.model.load()
        }
    }

    Rectangle {
        objectName: "ingredientAddFab"
        visible: page.small
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 56; height: 56; radius: 28
        color: Theme.primary
        SvgIcon { anchors.centerIn: parent; width: 24; height: 24; source: "assets/icons/ic_add.svg"; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: page.openForm(-1) }
    }

    Component {
        id: qrSheetPart
        IngredientQrSheet {}
    }

    Component {
        id: formSheetPart
        IngredientFormSheet {
            form: page.model.form as IngredientFormViewModel
            onFinished: page.model.formClosed()
        }
    }

    Connections {
        target: page.labels
        function onModeRequested() { page.openModes() }
    }

    Component {
        id: modeSheetPart
        BaseBottomSheet {
            id: modeSheet
            objectName: "ingredientLabelModeSheet"
            title: S.invIngredientPrintLabelTitle
            content: Component {
                Column {
                    width: modeSheet.width
                    bottomPadding: 16
                    Item {
                        width: parent.width; height: 64
                        Column {
                            x: 24
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 48 - (changeButton.visible ? changeButton.width + 8 : 0)
                            Text { objectName: "labelPrinterName"; width: parent.width; elide: Text.ElideRight; text: page.labels ? page.labels.printerName : ""; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Bold }
                            Text { width: parent.width; elide: Text.ElideRight; text: page.labels ? page.labels.printerConnection : ""; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
                        }
                        InkwellWidget {
                            id: changeButton
                            objectName: "labelPrinterChange"
                            visible: page.labels ? page.labels.canChangePrinter : false
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            width: changeRow.implicitWidth + 16; height: 44
                            onTapped: page.openPrinters()
                            Row {
                                id: changeRow
                                anchors.centerIn: parent
                                spacing: 4
                                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "swap_horiz"; size: 18; color: Theme.primary }
                                Text { anchors.verticalCenter: parent.verticalCenter; text: S.change; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.Medium }
                            }
                        }
                    }
                    Rectangle { x: 24; width: parent.width - 48; height: 1; color: Theme.divider }
                    IngredientLabelChoice {
                        objectName: "labelModeQr"
                        icon: "qr_code"; title: S.invIngredientQrLabel; subtitle: S.invIngredientQrLabelSubtitle
                        onTapped: { modeSheet.close(); if (page.labels) page.labels.print("qr") }
                    }
                    IngredientLabelChoice {
                        objectName: "labelModeBarcode"
                        icon: "view_week"; title: S.invIngredientBarcodeTag; subtitle: S.invIngredientBarcodeTagSubtitle
                        onTapped: { modeSheet.close(); if (page.labels) page.labels.print("barcode") }
                    }
                }
            }
        }
    }

    Component {
        id: printerSheetPart
        BaseBottomSheet {
            id: printerSheet
            objectName: "ingredientPrinterSheet"
            title: S.selectPrinter
            content: Component {
                ListView {
                    id: printers
                    width: printerSheet.width
                    height: Math.min(contentHeight, 320)
                    implicitHeight: Math.min(contentHeight, 320)
                    clip: true
                    model: page.labels ? page.labels.printers : []
                    delegate: InkwellWidget {
                        id: printerRow
                        required property ingredientLabelPrinter modelData
                        required property int index
                        objectName: "labelPrinter_" + printerRow.index
                        width: printers.width
                        height: 60
                        onTapped: { if (page.labels) page.labels.choosePrinter(printerRow.index); printerSheet.close() }
                        Rectangle { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; radius: 10; border.width: 2; border.color: printerRow.modelData.selected ? Theme.primary : Theme.disabledIcon
                            Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: Theme.primary; visible: printerRow.modelData.selected } }
                        Column {
                            x: 60
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 120
                            Text { width: parent.width; elide: Text.ElideRight; text: printerRow.modelData.name; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
                            Text { width: parent.width; elide: Text.ElideRight; text: printerRow.modelData.connection; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
                        }
                        MaterialIcon { visible: printerRow.modelData.selected; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } name: "check_circle"; size: 22; color: Theme.primary }
                    }
                }
            }
        }
    }
}
