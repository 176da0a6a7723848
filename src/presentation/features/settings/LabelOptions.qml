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
    readonly property settingLabelOptions label: root.vm.label

    // A side of the label paper in pixels, with what was said of it.
    component PaperField: Column {
        id: field
        required property string key
        required property string hint
        required property string value
        required property string error
        required property PrinterStationViewModel vm
        spacing: 4
        CustomTextFormField {
            id: paperInput
            objectName: "labelPaper_" + field.key
            width: parent.width
            clearButton: false
            hintText: field.hint
            textInput.validator: IntValidator { bottom: 0 }
            textInput.inputMethodHints: Qt.ImhDigitsOnly
            Component.onCompleted: paperInput.text = field.value
            onChanged: field.vm.setLabel(field.key, paperInput.text)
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
    // One resolution of the label paper.
    component DpiChoice: ChoiceRadio {
        id: dpiChoice
        required property string dpi
        objectName: "labelDpi_" + dpiChoice.dpi
        text: dpiChoice.dpi
        small: root.small
        checked: root.label.dpi === dpiChoice.dpi
        onChosen: root.vm.setLabel("dpi", dpiChoice.dpi)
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
        DpiChoice { dpi: "200" }
        DpiChoice { dpi: "300" }
        DpiChoice { dpi: "600" }
    }
    OptionHeading { title: S.printerOptionAutoPrint; small: root.small }
    OptionCheck { objectName: "labelPrintWhenPay"; text: S.printerOptionPrintWhenPay; small: root.small; value: root.label.printWhenPay; onChanged: root.vm.setLabel("printWhenPay", !root.label.printWhenPay) }
    CatalogChoice {
        small: root.small
        vm: root.vm
        forLabel: true
        choice: root.label.choice
    }
    OptionHeading { title: S.numberOfCopies; small: root.small }
    CustomTextFormField {
        id: labelCopies
        objectName: "labelCopies"
        width: parent.width
        clearButton: false
        hintText: S.numberOfCopies
        textInput.inputMethodHints: Qt.ImhDigitsOnly
        Component.onCompleted: labelCopies.text = root.label.copies
        onChanged: root.vm.setLabel("copies", labelCopies.text)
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
