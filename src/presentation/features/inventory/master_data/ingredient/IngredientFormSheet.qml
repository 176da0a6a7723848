pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The ingredient form in a bottom sheet: name and cost, purchase unit and warning stock, SKU and
// active (two a row on desktop, one under another on small devices), the recipe measures once a
// purchase unit is chosen, and Create / Update. Checks show only after a save.
BaseBottomSheet {
    id: sheet
    objectName: "ingredientFormSheet"
    property IngredientFormViewModel form: null
    isFullScreen: AppHandler.isSmallDevice
    Connections {
        target: sheet.form
        function onCloseRequested() { sheet.closeWith(undefined) }
    }

    component FieldLabel: Text {
        property string caption
        property bool required: false
        text: required ? caption + " <font color=\"" + Theme.requiredMark + "\">*</font>" : caption
        textFormat: Text.StyledText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelLarge
        font.weight: Font.Medium
    }
    component ErrorText: Text {
        visible: text.length > 0
        color: Theme.error
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
    component InputField: TextField {
        implicitHeight: 48
        color: Theme.text
        placeholderTextColor: Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        leftPadding: 12
        background: Rectangle { radius: 8; color: parent.enabled ? "white" : Theme.surfaceMuted; border.width: 1; border.color: parent.activeFocus ? Theme.primary : Theme.border }
    }

    // The fields scroll; Create / Update stays under them, inside the sheet, however long the
    // measures grow.
    content: Component {
        Item {
            id: frame
            width: sheet.width
            implicitHeight: scroller.implicitHeight + footer.height
            Flickable {
                id: scroller
                width: frame.width
                implicitHeight: Math.min(column.implicitHeight, sheet.screenHeight * 0.85 - footer.height)
                height: AppHandler.isSmallDevice ? implicitHeight : Math.min(column.implicitHeight, frame.height - footer.height)
                contentHeight: column.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: column
                    width: scroller.width
                    leftPadding: 24
                    rightPadding: 24
                    topPadding: 24
                    bottomPadding: 8
                    spacing: 16
                    readonly property real inner: width - 48
                    readonly property real half: AppHandler.isSmallDevice ? inner : (inner - 16) / 2
                    Text {
                        objectName: "ingredientFormTitle"
                        text: sheet.form && sheet.form.isEdit ? S.invIngredientEditTitle : S.invIngredientCreateTitle
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleLarge
                        font.weight: Font.Bold
                    }
                    Flow {
                        width: column.inner
                        spacing: 16
                        Column {
                            width: column.half; spacing: 6
                            FieldLabel { caption: S.name; required: true }
                            InputField {
                                objectName: "ingredientNameField"
                                width: parent.width
                                placeholderText: S.invIngredientEnterName
                                text: sheet.form ? sheet.form.name : ""
                                onTextEdited: if (sheet.form) sheet.form.name = text
                            }
                            ErrorText { width: parent.width; text: sheet.form ? sheet.form.nameError : "" }
                        }
                        Column {
                            width: column.half; spacing: 6
                            FieldLabel { caption: S.invIngredientCostPerUnit }
                            InputField {
                                objectName: "ingredientCostField"
                                width: parent.width
                                placeholderText: S.invIngredientEnterCostPerUnit
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]*$/ }
                                text: sheet.form ? sheet.form.cost : ""
                                onTextEdited: if (sheet.form) sheet.form.cost = text
                            }
                        }
                        Column {
                            width: column.half; spacing: 6
                            FieldLabel { caption: S.invIngredientPurchaseMeasureUnit; required: true }
                            SelectBottomSheetWidget {
                                id: ingredientPurchaseField
                                objectName: "ingredientPurchaseField"
                                width: parent.width
                                height: 48
                                title: S.invIngredientSelectPurchaseMeasureUnit
                                clearable: false
                                showSearch: true
                                searchHint: S.search
                                options: sheet.form ? sheet.form.purchaseOptions : []
                                selectedValue: sheet.form && sheet.form.purchaseCode.length > 0 ? sheet.form.purchaseCode : undefined
                            }
                            Connections {
                                target: ingredientPurchaseField
                                function onChanged(v: var) { if (sheet.form && v !== undefined) sheet.form.choosePurchaseUnit(v) }
                            }
                            ErrorText { width: parent.width; text: sheet.form ? sheet.form.purchaseError : "" }
                        }
                        Column {
                            width: column.half; spacing: 6
                            FieldLabel { caption: S.invIngredientWarningStock }
                            InputField {
                                objectName: "ingredientWarningField"
                                width: parent.width
                                placeholderText: S.invIngredientEnterWarningStock
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]*$/ }
                                text: sheet.form ? sheet.form.warningStock : ""
                                onTextEdited: if (sheet.form) sheet.form.warningStock = text
                            }
                        }
                        Column {
                            width: column.half; spacing: 6
                            FieldLabel { caption: S.invIngredientSku }
                            InputField {
                                objectName: "ingredientSkuField"
                                width: parent.width
                                placeholderText: S.invIngredientEnterSku
                                // A stored SKU longer than the limit shows whole; typing stops at it.
                                maximumLength: Math.max(25, text.length)
                                text: sheet.form ? sheet.form.sku : ""
                                onTextEdited: if (sheet.form) sheet.form.sku = text
                            }
                            ErrorText { objectName: "ingredientSkuError"; width: parent.width; text: sheet.form ? sheet.form.skuError : "" }
                        }
                        Column {
                            width: column.half; spacing: 6
                            FieldLabel { caption: S.invIngredientActive }
                            SwitchWidget {
                                id: ingredientActiveSwitch
                                objectName: "ingredientActiveSwitch"
                                value: sheet.form ? sheet.form.active : true
                            }
                            Connections {
                                target: ingredientActiveSwitch
                                function onChanged(v: bool) { if (sheet.form) sheet.form.active = v }
                            }
                        }
                    }
                    Column {
                        id: measures
                        objectName: "ingredientMeasures"
                        visible: sheet.form ? sheet.form.showMeasures : false
                        width: column.inner
                        spacing: 8
                        Item {
                            width: parent.width; height: 44
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - addMeasure.width - 8
                                elide: Text.ElideRight
                                text: S.invIngredientRecipeMeasures
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.titleSmall
                                font.weight: Font.DemiBold
                            }
                            InkwellWidget {
                                id: addMeasure
                                objectName: "ingredientAddMeasure"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: addRow.implicitWidth + 16; height: 44
                                onTapped: if (sheet.form) sheet.form.addRecipeMeasure()
                                Row {
                                    id: addRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "add"; size: 18; color: Theme.primary }
                                    Text { anchors.verticalCenter: parent.verticalCenter; text: S.invIngredientAddRecipeMeasure; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.Medium }
                                }
                            }
                        }
                        Repeater {
                            model: sheet.form ? sheet.form.measureRows : null
                            delegate: Column {
                                id: measureRow
                                required property ingredientMeasureRow row
                                required property int index
                                objectName: "ingredientMeasureRow_" + measureRow.index
                                width: measures.width
                                spacing: 4
                                Row {
                                    spacing: 8
                                    // The same select sheet as the purchase unit's, as wide as its field.
                                    SelectBottomSheetWidget {
                                        id: measureUnitField
                                        objectName: "measureUnit_" + measureRow.index
                                        width: (measures.width - 52) * 0.6
                                        height: 48
                                        enabled: measureRow.row.unitEnabled
                                        opacity: enabled ? 1 : 0.6
                                        title: measureRow.row.known ? S.invIngredientSelectMeasureUnit : measureRow.row.code
                                        clearable: false
                                        showSearch: true
                                        searchHint: S.search
                                        options: measureRow.row.known ? measureRow.row.options : []
                                        selectedValue: measureRow.row.known && measureRow.row.code.length > 0 ? measureRow.row.code : undefined
                                    }
                                    Connections {
                                        target: measureUnitField
                                        function onChanged(v: var) { if (sheet.form && v !== undefined) sheet.form.chooseRowUnit(measureRow.index, v) }
                                    }
                                    InputField {
                                        objectName: "measureRatio_" + measureRow.index
                                        width: (measures.width - 52) * 0.4
                                        enabled: measureRow.row.ratioEnabled
                                        placeholderText: S.invIngredientEnterRatio
                                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                                        text: measureRow.row.ratio
                                        onTextEdited: if (sheet.form) sheet.form.setRowRatio(measureRow.index, text)
                                    }
                                    Item {
                                        width: 44; height: 48
                                        InkwellWidget {
                                            objectName: "measureRemove_" + measureRow.index
                                            visible: measureRow.row.removable
                                            width: 44; height: 48
                                            onTapped: if (sheet.form) sheet.form.removeRecipeMeasure(measureRow.index)
                                            MaterialIcon { x: 11; y: 13; name: "remove"; size: 22; color: Theme.error }
                                        }
                                    }
                                }
                                ErrorText { width: measures.width; text: [measureRow.row.unitError, measureRow.row.ratioError].filter(t => t.length > 0).join("  ·  ") }
                            }
                        }
                    }
                }
            }
            Item {
                id: footer
                anchors.top: scroller.bottom
                width: frame.width
                height: 72
                ButtonContainer {
                    objectName: "ingredientSaveButton"
                    x: 24
                    y: 12
                    width: footer.width - 48
                    height: 48
                    text: sheet.form && sheet.form.isEdit ? S.update : S.create
                    loading: sheet.form ? sheet.form.saving : false
                    onPressed: if (sheet.form) sheet.form.save()
                }
            }
        }
    }
}
