import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// A network printer by its address: four numbers from 0 to 255; anything else is refused with
// a message. "Done" goes straight back to the form.
Rectangle {
    id: root
    objectName: "advancedSetupPage"
    required property PrinterStationViewModel vm
    readonly property bool small: root.vm.small
    color: "white"

    HardwareHeader { id: header; title: S.printerAdvancedIP; small: root.small; onBack: root.vm.back() }
    Column {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: root.small ? 16 : 24 }
        spacing: 12
        Text {
            width: parent.width
            text: S.printerAdvancedIPTitle
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
        }
        CustomTextFormField {
            id: field
            objectName: "ipField"
            width: parent.width
            hintText: S.printerAdvancedIPHint
            onChanged: root.vm.setAddressText(field.text)
        }
        Text {
            objectName: "ipError"
            width: parent.width
            visible: text.length > 0
            text: root.vm.addressError
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
        }
    }
    ButtonContainer {
        objectName: "ipDone"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.small ? 16 : 24 }
        text: S.tableStatusDone
        disabled: !root.vm.addressValid
        onPressed: if (root.vm.applyAddress(field.text)) root.vm.backToForm()
    }
}
