pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The printer station form: name, chosen printer, mode, bill types or label options, test print,
// delete and "Complete". Everything it shows is the editor's printer.
Rectangle {
    id: root
    objectName: "stationFormPage"
    required property PrinterStationViewModel vm
    readonly property bool small: root.vm.small
    color: "white"

    HardwareHeader {
        id: header
        title: S.createPrinters
        small: root.small
        closeMark: !root.small
        onBack: root.vm.requestClose()
        trailing: root.vm.hasPrinter ? printTestButton : null
    }
    Component {
        id: printTestButton
        Rectangle {
            objectName: "printTestButton"
            width: root.small ? 44 : testRow.implicitWidth + 32
            height: 44
            radius: 12
            color: Theme.background
            Row {
                id: testRow
                anchors.centerIn: parent
                spacing: 8
                KitSpinner { visible: root.vm.testBusy; color: Theme.primary; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
                MaterialIcon { visible: !root.vm.testBusy; name: "print"; size: 22; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    visible: !root.small
                    anchors.verticalCenter: parent.verticalCenter
                    text: S.printTest
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                }
            }
            MouseArea { anchors.fill: parent; enabled: !root.vm.testBusy; onClicked: root.vm.printTest() }
        }
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: buttons.top; margins: root.small ? 16 : 24 }
        contentHeight: form.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        clip: true
        Column {
            id: form
            width: flick.width
            spacing: 12
            OptionHeading { title: S.printerName; small: root.small }
            CustomTextFormField {
                id: nameField
                objectName: "printerNameField"
                width: parent.width
                hintText: S.printerLabelHint
                Component.onCompleted: nameField.text = root.vm.name
                onChanged: root.vm.setName(nameField.text)
            }
            Item {
                width: parent.width
                height: 32
                OptionHeading { title: S.printerModelHint; small: root.small; width: parent.width - 100; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "changePrinter"
                    visible: root.vm.hasPrinter
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: S.change
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.weight: Font.DemiBold
                    MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: root.vm.openPage("discovers") }
                }
            }
            Rectangle {
                objectName: "selectPrinter"
                visible: !root.vm.hasPrinter
                width: parent.width
                height: 56
                radius: 12
                color: Theme.background
                Text {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: S.printerSelect
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                }
                MaterialIcon { name: "chevron_right"; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } }
                MouseArea { anchors.fill: parent; onClicked: root.vm.openPage("discovers") }
            }
            PrinterModelCard {
                visible: root.vm.hasPrinter
                card: root.vm.modelCard
                small: root.small
                onTapped: if (root.vm.canOpenModelEditor()) root.vm.openPage("model")
            }
            OptionHeading { title: S.printerMode; small: root.small }
            Rectangle {
                width: parent.width
                height: modeFlow.implicitHeight + 16
                radius: 12
                color: Theme.background
                Flow {
                    id: modeFlow
                    x: 16; y: 8
                    width: parent.width - 32
                    spacing: 48
                    ChoiceRadio { objectName: "modeReceipt"; text: S.printerModeReceipt; small: root.small; checked: !root.vm.labelMode; onChosen: root.vm.setMode("receipt") }
                    ChoiceRadio { objectName: "modeLabel"; text: S.printerModeLabel; small: root.small; checked: root.vm.labelMode; onChosen: root.vm.setMode("label") }
                }
            }
            OptionHeading { visible: !root.vm.labelMode; title: S.printerBillTypeTitle; small: root.small }
            Repeater {
                model: root.vm.labelMode ? [] : root.vm.billTypeRows
                BillTypeRow {
                    id: billRow
                    required property settingBillTypeRow modelData
                    row: billRow.modelData
                    small: root.small
                    onTapped: root.vm.openOptions(billRow.modelData.type)
                    Connections {
                        target: billRow
                        function onSwitched(on: bool) { root.vm.setBillType(billRow.modelData.type, on) }
                    }
                }
            }
            LabelOptions {
                visible: root.vm.labelMode
                vm: root.vm
            }
        }
    }

    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.small ? 16 : 24 }
        height: root.small ? (root.vm.editing ? 2 * AppConstants.kMobileButtonHight + 12 : AppConstants.kMobileButtonHight)
                           : AppConstants.kButtonHight
        ButtonContainer {
            objectName: "deleteStation"
            visible: root.vm.editing
            x: 0
            y: root.small ? AppConstants.kMobileButtonHight + 12 : 0
            width: root.small ? parent.width : (parent.width - 16) / 2
            text: S.printerDeleteStation
            textColor: Theme.danger
            backgroundColor: Theme.dangerSurface
            onPressed: root.vm.requestDelete()
        }
        ButtonContainer {
            objectName: "completeStation"
            x: root.small || !root.vm.editing ? 0 : (parent.width + 16) / 2
            y: 0
            width: root.small || !root.vm.editing ? parent.width : (parent.width - 16) / 2
            text: S.printerCreateConfirm
            disabled: !root.vm.valid
            loading: root.vm.saving
            onPressed: root.vm.save()
        }
    }
}
