pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// A label printer's options: paper size, resolution, when it prints, which items get labels and
// how many copies. Every change goes into the printer at once.
Column {
    id: root
    required property PrinterStationViewModel vm
    readonly property bool small: root.vm.small
    readonly property var label: root.vm.label
    width: parent ? parent.width : 400
    spacing: 12
    Rectangle { width: parent.width; height: 1; color: Theme.divider }
    OptionHeading { title: S.printerTitleOptions; small: root.small }
    OptionHeading { title: S.printerLabelPaperSize; small: root.small }
    Row {
        width: parent.width
        spacing: 12
        Repeater {
            model: [{key: "width", hint: "50"}, {key: "height", hint: "30"}]
            Column {
                id: field
                required property var modelData
                // Whole pixels: a half-pixel field ends on the form's clipped edge and loses its border.
                width: Math.floor((root.width - 12) / 2)
                spacing: 4
                CustomTextFormField {
                    objectName: "labelPaper_" + field.modelData.key
                    width: parent.width
                    clearButton: false
                    hintText: field.modelData.hint
                    textInput.validator: IntValidator { bottom: 0 }
                    textInput.inputMethodHints: Qt.ImhDigitsOnly
                    Component.onCompleted: text = root.label[field.modelData.key]
                    onChanged: (t) => root.vm.setLabel(field.modelData.key, t)
                }
                Text {
                    objectName: "labelPaperError_" + field.modelData.key
                    width: parent.width
                    visible: text.length > 0
                    text: root.label[field.modelData.key + "Error"]
                    wrapMode: Text.Wrap
                    color: Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                }
            }
        }
    }
    OptionHeading { title: S.dpi; required: true; small: root.small }
    Flow {
        width: parent.width
        spacing: 48
        Repeater {
            model: ["200", "300", "600"]
            ChoiceRadio {
                id: dpiChoice
                required property var modelData
                objectName: "labelDpi_" + dpiChoice.modelData
                text: dpiChoice.modelData
                small: root.small
                checked: root.label.dpi === dpiChoice.modelData
                onChosen: root.vm.setLabel("dpi", dpiChoice.modelData)
            }
        }
    }
    OptionHeading { title: S.printerOptionAutoPrint; small: root.small }
    OptionCheck { objectName: "labelPrintWhenPay"; text: S.printerOptionPrintWhenPay; small: root.small; value: root.label.printWhenPay; onChanged: (v) => root.vm.setLabel("printWhenPay", v) }
    CatalogChoice {
        small: root.small
        applyFor: root.label.applyFor
        allCategories: root.label.allCategories
        categoryIds: root.label.categoryIds
        productIds: root.label.productIds
        categoryChips: root.label.categoryChips
        productChips: root.label.productChips
        catalogue: function(kind) { return root.vm.catalogue(kind) }
        onApplyForPicked: (kind) => root.vm.setLabel("applyFor", kind)
        onAllCategoriesPicked: (on) => root.vm.setLabel("allCategories", on)
        onIdsPicked: (kind, ids) => root.vm.setLabel(kind === "product" ? "productIds" : "categoryIds", ids)
    }
    OptionHeading { title: S.numberOfCopies; small: root.small }
    CustomTextFormField {
        objectName: "labelCopies"
        width: parent.width
        clearButton: false
        hintText: S.numberOfCopies
        textInput.inputMethodHints: Qt.ImhDigitsOnly
        Component.onCompleted: text = root.label.copies
        onChanged: (t) => root.vm.setLabel("copies", t)
    }
    Text {
        objectName: "labelCopiesError"
        visible: text.length > 0
        width: parent.width
        text: root.label.copiesError
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
}
