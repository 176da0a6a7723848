import QtQuick
import Pos.Widgets
import Pos.Shell
import Pos.Shared

// The centred PIN popup's content: title, the masked PIN field with its eye control, then
// Confirm (and Cancel when the entry is dismissible). All rules live in the PinEntry.
Column {
    id: root
    property PinEntry entry
    property bool smallDevice: AppHandler.isSmallDevice
    width: parent ? parent.width : 400
    spacing: 32

    Text {
        objectName: "verifyTitle"
        width: parent.width
        text: root.entry ? root.entry.title : ""
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.displaySmall
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }
    PinField { entry: root.entry; width: parent.width; smallDevice: root.smallDevice }
    ConfirmationButtonGroupWidget {
        width: parent.width
        padding: 0
        showCancel: root.entry ? root.entry.isDismissible : false
        isDisableConfirm: !(root.entry && root.entry.canConfirm)
        onConfirm: root.entry.confirm()
        onCancel: root.entry.cancel()
    }
}
