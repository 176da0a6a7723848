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

    // A side of the label paper in pixels, with what was said of it.
    component PaperField: Column {
        id: field
        required property string key
        required property string hint
        required property var value
        required property string error
        required property PrinterStationViewModel vm
        spacing: 4
        CustomTextFormField {
            objectName: "labelPaper_" + field.key
            width: parent.width
            clearButton: false
            hintText: field.hint
            textInput.validator: IntValidator { bottom: 0 }
            textInput.inputMethodHints: Qt.ImhDigitsOnly
            Component.onCompleted: text = field.value
            onChanged: (t) => field.vm.setLabel(field.key, t)
        }
        Text {
            objectName: "labelPaperError_" + field.key
            width: parent.width
            visible: text.length > 0
            text: field.error
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
    }
    width: parent ? parent.width : 400
    spacing: 12
    Rectangle { width: parent.width; height: 1; color: Theme.divider }
    OptionHeading { title: S.printerTitleOptions; small: root.small }
    OptionHeading { title: S.printerLabelPaperSize; small: root.small }
    Row {
        width: parent.width
        spacing: 12
        PaperField { key: "width"; hint: "50"; value: root.label.width; error: root.label.widthError; vm: root.vm; width: Math.floor((root.width - 12) / 2) }
        PaperField { key: "height"; hint: "30"; value: root.label.height; error: root.label.heightError; vm: root.vm; width: Math.floor((root.width - 12) / 2) }
    }
    OptionHeading { title: S.dpi; required: true; small: root.small }
    Flow {
        width: parent.width
        spacing: 48
        Repeater {
            model: ["200", "300", "600"]
            ChoiceRadio {
                id: dpiChoice
                required property string modelData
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
