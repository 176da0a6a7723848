pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The quantities actually moved for an approved stock request: one row per line with the
// requested quantity, a field for the actual one and the warehouse's stock, then Cancel and
// Confirm (Confirm only while the quantities may be confirmed). Confirm runs under the loading
// overlay; a success closes the sheet, a failure keeps it open with what was entered. A tap
// beside a field takes the keyboard away.
Item {
    id: root
    objectName: "confirmQuantitySheet"
    // The detail screen's holder, used as it is.
    required property QtObject bloc
    // The sheet this content stands in.
    required property BaseBottomSheet sheet
    readonly property real margin: AppHandler.isSmallDevice ? 16 : 24
    implicitHeight: content.height + root.margin

    ConfirmQuantitySheetModel {
        id: model
        bloc: root.bloc
        toasts: Toasts
        onConfirmed: root.sheet.closeWith(true)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    Column {
        id: content
        x: root.margin
        width: root.width - 2 * root.margin
        spacing: 16
        Column {
            id: rows
            width: content.width
            Repeater {
                model: model.lines
                delegate: Column {
                    id: line
                    required property int index
                    required property string lineKey
                    required property string name
                    required property string unitName
                    required property string requestQuantityText
                    required property string actualText
                    required property bool outlined
                    required property bool hasStock
                    required property string inStockText
                    required property string requestedText
                    required property string lostText
                    required property string defectiveText
                    width: rows.width
                    Rectangle {
                        visible: line.index > 0
                        width: line.width
                        height: 1
                        color: Theme.rowDivider
                    }
                    Item { width: 1; height: line.index > 0 ? 8 : 0 }
                    ConfirmIngredientItemWidget {
                        id: confirmLine_
                        objectName: "confirmLine_" + line.index
                        width: line.width
                        name: line.name
                        unitName: line.unitName
                        requestQuantityText: line.requestQuantityText
                        actualText: line.actualText
                        outlined: line.outlined
                        hasStock: line.hasStock
                        inStockText: line.inStockText
                        requestedText: line.requestedText
                        lostText: line.lostText
                        defectiveText: line.defectiveText
                        filter: function (typed) { return model.keepLeadingDecimal(typed) }
                    }
                    Connections {
                        target: confirmLine_
                        function onEdited(text: string) { model.setActualQuantity(line.index, text) }
                    }
                    Item { width: 1; height: 8 }
                }
            }
        }
        ConfirmationButtonGroupWidget {
            objectName: "confirmQuantityButtons"
            width: content.width
            padding: 0
            vertical: false
            isDisableConfirm: !model.canConfirm
            onCancel: root.sheet.close()
            onConfirm: model.confirm()
        }
    }
}
