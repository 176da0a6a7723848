import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// This terminal's name as a printer station; "Save change" only for a changed, non-blank name.
Item {
    id: root
    objectName: "deviceNamePage"
    property bool mobile: false
    signal closeRequested()
    DeviceNameViewModel { id: vm; toasts: Toasts; onCloseRequested: root.closeRequested() }
    Column {
        width: parent.width
        spacing: 12
        Text {
            visible: !root.mobile
            width: parent.width
            text: S.deviceName
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.weight: Font.Bold
        }
        OptionHeading { title: S.name; small: root.mobile }
        CustomTextFormField {
            id: nameField
            objectName: "deviceNameField"
            width: parent.width
            hintText: S.printerLabelHint
            Component.onCompleted: nameField.text = vm.savedName
            onChanged: vm.setText(nameField.text)
        }
    }
    ButtonContainer {
        objectName: "deviceNameSave"
        visible: vm.showSave
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: S.saveChange
        onPressed: root.mobile ? vm.saveAndClose() : vm.save()
    }
}
