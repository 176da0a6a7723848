pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Widgets
import Pos.Shell
import Pos.Shared
// Shows what the verification and dialog centers hold, in the window's overlay: a PIN entry above
// every route and sheet but under the loading overlay (which covers it while its PIN is checked),
// a dialog above the loading overlay too. Error toasts of the PIN checks go to the window's Toasts.
Item {
    id: overlay
    objectName: "dialogOverlay"
    anchors.fill: parent
    property bool smallDevice: AppHandler.isSmallDevice
    Component.onCompleted: Verification.toasts = Toasts

    // The PIN entry (one at a time).
    Repeater {
        model: Verification.current ? [Verification.current] : []
        delegate: Item {
            id: holder
            required property PinEntry modelData
            readonly property string title: holder.modelData ? holder.modelData.title : ""
            readonly property bool isDismissible: holder.modelData ? holder.modelData.isDismissible : false
            BasePopup {
                id: pinPopup
                objectName: "verifyPopup"
                z: Theme.pinLayer
                visible: false
                isDismissible: false
                content: Component { VerifyPasswordPopupContent { entry: holder.modelData } }
                Component.onCompleted: if (!holder.modelData.sheet) show()
                onClosed: if (holder.modelData && !holder.modelData.closed) holder.modelData.cancel()
            }
            BaseBottomSheet {
                id: pinSheet
                objectName: "verifySheet"
                z: Theme.pinLayer
                visible: false
                title: holder.title
                isDismissible: holder.isDismissible
                height: smallDevice ? Math.min(screenHeight * 0.8, Math.max(screenHeight * 0.5, implicitHeight)) : screenHeight
                content: Component { VerifyPasswordSheetContent { entry: holder.modelData } }
                Component.onCompleted: if (holder.modelData.sheet) show()
                onClosed: if (holder.modelData && !holder.modelData.closed) holder.modelData.cancel()
            }
            Connections {
                target: holder.modelData
                function onClosedChanged() { pinPopup.close(); pinSheet.close() }
            }
        }
    }

    // Confirmation, notice and update dialogs, newest on top.
    Repeater {
        model: Dialogs.dialogs
        delegate: Item {
            id: dialogHolder
            required property DialogEntry modelData
            // The texts stay readable while the closed dialog's object goes before its view does.
            readonly property string kind: dialogHolder.modelData ? dialogHolder.modelData.kind : ""
            readonly property string title: dialogHolder.modelData ? dialogHolder.modelData.title : ""
            readonly property string message: dialogHolder.modelData ? dialogHolder.modelData.message : ""
            readonly property string confirmText: dialogHolder.modelData ? dialogHolder.modelData.confirmText : ""
            readonly property string backText: dialogHolder.modelData ? dialogHolder.modelData.backText : ""
            BasePopup {
                id: dialog
                objectName: "dialog_" + dialogHolder.kind
                z: Theme.dialogLayer
                visible: false
                isDismissible: false
                content: dialogHolder.kind === "response" ? responseBody
                       : dialogHolder.kind === "update" ? updateBody : confirmBody
                Component.onCompleted: show()
            }
            Connections {
                target: dialogHolder.modelData
                function onClosedChanged() { dialog.close() }
            }
            Component {
                id: confirmBody
                Column {
                    width: parent ? parent.width : 400
                    spacing: 0
                    Text {
                        width: parent.width
                        text: dialogHolder.title
                        color: Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Bold
                        wrapMode: Text.Wrap
                    }
                    Item { width: 1; height: 40 }
                    Text {
                        objectName: "dialogMessage"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: dialogHolder.message
                        color: Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium
                        wrapMode: Text.Wrap
                    }
                    Item { width: 1; height: 56 }
                    ConfirmationButtonGroupWidget {
                        width: parent.width
                        padding: 0
                        cancelText: dialogHolder.backText
                        confirmText: dialogHolder.confirmText
                        onConfirm: dialogHolder.modelData.confirm()
                        onCancel: dialogHolder.modelData.back()
                    }
                }
            }
            Component {
                id: responseBody
                Column {
                    width: parent ? parent.width : 400
                    spacing: 0
                    Item { width: 1; height: 40 }
                    Image { anchors.horizontalCenter: parent.horizontalCenter; source: "qrc:/assets/images/congratulations.svg"; visible: status === Image.Ready }
                    Item { width: 1; height: 20 }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: dialogHolder.message
                        color: Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Bold
                        wrapMode: Text.Wrap
                    }
                    Item { width: 1; height: 40 }
                    ButtonContainer {
                        objectName: "responseConfirm"
                        width: parent.width
                        height: AppConstants.kIconButtonSize
                        text: dialogHolder.confirmText
                        fontSize: Theme.headlineMedium
                        onPressed: dialogHolder.modelData.confirm()
                    }
                }
            }
            Component {
                id: updateBody
                Column {
                    width: parent ? parent.width : 400
                    spacing: 0
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: dialogHolder.title
                        color: Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.displayMedium; font.weight: Font.Bold
                        wrapMode: Text.Wrap
                    }
                    Item { width: 1; height: 12 }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: dialogHolder.message
                        color: Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: overlay.smallDevice ? 16 : 18
                        wrapMode: Text.Wrap
                    }
                    Item { width: 1; height: overlay.smallDevice ? 64 : 108 }
                    ButtonContainer {
                        objectName: "updateButton"
                        width: parent.width
                        text: dialogHolder.confirmText
                        onPressed: dialogHolder.modelData.confirm()
                    }
                }
            }
        }
    }
}
