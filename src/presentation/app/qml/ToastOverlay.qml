pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pos.App
import Pos.Shell
import Pos.Widgets

// Toasts at the top end of the window, 400 wide, sliding in; at most four (a fifth pushes the
// oldest out). They are drawn in the window's overlay above every sheet, dialog and popup (a
// layer of its own that never closes and leaves the rest of the window to its own taps), placed
// by the window, not by this item (which takes no room: its size would follow the toasts and the
// window's size back into their own place).
Item {
    id: holder

    Popup {
        id: layer
        objectName: "toastLayer"
        parent: Overlay.overlay
        readonly property real windowWidth: parent ? parent.width : 1280
        z: 1000
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        // 400 wide, narrower on a phone so that it keeps its margins inside the window.
        width: Math.min(400, windowWidth - 32)
        x: windowWidth - width - 16
        y: 16
        visible: true
        contentItem: Column {
            id: overlay
            objectName: "toastOverlay"
            spacing: 8

            Repeater {
                model: Toasts.toasts
                delegate: Rectangle {
                    id: toast
                    required property var modelData
                    objectName: "toast_" + toast.modelData.id
                    width: overlay.width
                    height: content.implicitHeight + 24 + ((toast.modelData.actionText ?? "").length > 0 ? 40 : 0)
                    radius: 12
                    color: "white"
                    border.color: toast.modelData.kind === "error" ? Theme.error : (toast.modelData.kind === "success" ? "#FF2FA84F" : Theme.primary)
                    border.width: 1
                    Rectangle {
                        width: 6
                        radius: 3
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
                        color: toast.border.color
                    }
                    Column {
                        id: content
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 24; rightMargin: 16 }
                        spacing: 4
                        Text {
                            visible: text.length > 0
                            text: toast.modelData.title
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.headlineSmall
                            font.bold: true
                            color: Theme.text
                            width: parent.width
                            wrapMode: Text.Wrap
                        }
                        Text {
                            text: toast.modelData.message
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            color: Theme.text
                            width: parent.width
                            wrapMode: Text.Wrap
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: Toasts.dismiss(toast.modelData.id)
                    }
                    // The toast's one action (a reprint), above the tap that closes it.
                    KitTextButton {
                        objectName: "toastAction_" + toast.modelData.id
                        visible: (toast.modelData.actionText ?? "").length > 0
                        text: toast.modelData.actionText ?? ""
                        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8 }
                        onTapped: Toasts.runAction(toast.modelData.id)
                    }
                    x: 0
                    NumberAnimation on x { from: overlay.width + 24; to: 0; duration: 400; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
