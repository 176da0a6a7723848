pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// What one bill type prints on this printer. The page edits a copy; "Complete" hands it back
// to the form (after the category or product choice is checked), back drops it.
Rectangle {
    id: root
    objectName: "optionEditorPage"
    required property PrinterStationViewModel vm
    property int billType: 0
    readonly property bool small: root.vm.small
    readonly property settingPrinterOptions opt: root.vm.options
    color: "white"
    Component.onCompleted: root.vm.beginOptions(root.billType)

    HardwareHeader { id: header; title: S.createPrinterOptions; small: root.small; onBack: root.vm.back() }
    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: done.top; margins: root.small ? 16 : 24 }
        contentHeight: list.implicitHeight
        clip: true
        Column {
            id: list
            width: flick.width
            spacing: 8
            OptionSwitch { objectName: "optOn"; text: root.opt.title; small: root.small; value: root.opt.on; onChanged: root.vm.setOption("on", !root.opt.on) }
            readonly property bool receipt: root.opt.on && root.opt.type === "customer_receipt"
            readonly property bool kitchen: root.opt.on && root.opt.type === "food_service_counter_receipt"
            OptionSwitch { visible: list.receipt; objectName: "optShowLogo"; text: S.printerOptionShowLogo; small: root.small; value: root.opt.showLogo; onChanged: root.vm.setOption("showLogo", !root.opt.showLogo) }
            OptionSwitch { visible: list.receipt; objectName: "optAutoPrint"; text: S.autoPrintCustomerReceipt; small: root.small; value: root.opt.autoPrintCustomer; onChanged: root.vm.setOption("autoPrintCustomer", !root.opt.autoPrintCustomer) }
            OptionSwitch { visible: list.kitchen; objectName: "optShowPrice"; text: S.printerOptionShowPrice; small: root.small; value: root.opt.showPrice; onChanged: root.vm.setOption("showPrice", !root.opt.showPrice) }
            OptionSwitch { visible: list.kitchen; objectName: "optSeparate"; text: S.printerOptionSeparateItems; small: root.small; value: root.opt.separateItems; onChanged: root.vm.setOption("separateItems", !root.opt.separateItems) }
            OptionHeading { visible: list.kitchen; title: S.printerOptionFontWeight; required: true; small: root.small }
            Flow {
                visible: list.kitchen
                width: parent.width
                spacing: 48
                ChoiceRadio { objectName: "fontSmall"; text: S.printerFontSmall; small: root.small; checked: root.opt.fontWeight === "small"; onChosen: root.vm.setOption("fontWeight", "small") }
                ChoiceRadio { objectName: "fontMedium"; text: S.printerFontMedium; small: root.small; checked: root.opt.fontWeight === "medium"; onChosen: root.vm.setOption("fontWeight", "medium") }
            }
            OptionHeading { visible: list.kitchen; title: S.printerOptionAutoPrint; small: root.small }
            OptionCheck { visible: list.kitchen; objectName: "optPrintWhenPay"; text: S.printerOptionPrintWhenPay; small: root.small; value: root.opt.printWhenPay; onChanged: root.vm.setOption("printWhenPay", !root.opt.printWhenPay) }
            CatalogChoice {
                visible: list.kitchen
                small: root.small
                vm: root.vm
                choice: root.opt.choice
            }
            OptionCheck { visible: list.kitchen && root.opt.showRelevant; objectName: "optRelevant"; text: S.allowPrintRelevantItems; small: root.small; value: root.opt.allowRelevant; onChanged: root.vm.setOption("allowRelevant", !root.opt.allowRelevant) }
            OptionHeading { visible: root.opt.on; title: S.numberOfCopies; small: root.small }
            CustomTextFormField {
                id: copiesField
                visible: root.opt.on
                objectName: "optCopies"
                width: parent.width
                clearButton: false
                hintText: S.numberOfCopies
                textInput.inputMethodHints: Qt.ImhDigitsOnly
                Component.onCompleted: copiesField.text = root.opt.copies
                onChanged: root.vm.setOption("copies", copiesField.text)
            }
            Text {
                objectName: "optCopiesError"
                visible: root.opt.on && text.length > 0
                width: parent.width
                text: root.opt.copiesError
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
        }
    }
    ButtonContainer {
        id: done
        objectName: "optionsComplete"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.small ? 16 : 24 }
        text: S.printerCreateConfirm
        onPressed: if (root.vm.confirmOptions()) root.vm.back()
    }
}
