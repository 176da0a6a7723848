pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.App
import Pos.Shell
import Pos.Widgets

// Toasts at the top end of the window, 400 wide, sliding in; at most four (a fifth pushes the
// oldest out). They are drawn in the window's overlay above every sheet, dialog and popup (a
// layer of its own that never closes and leaves the rest of the window to its own taps), placed
// by the window, not by this item (which takes no room: its size would follow the toasts and the
// window's size back into their own place). A toast keeps the place it came in at until it goes:
// one that closes above leaves its gap, so a button the cashier is reaching for (a reprint) never
// moves under the finger. A new toast takes the first gap at the top that holds it, else comes in
// under the lowest.
Item {
    id: holder

    Popup {
        id: layer
        objectName: "toastLayer"
        parent: T.Overlay.overlay
        readonly property real windowWidth: parent ? parent.width : 1280
        z: Theme.toastLayer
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
        contentItem: Item {
            id: overlay
            objectName: "toastOverlay"
            readonly property int spacing: 8
            implicitHeight: overlay.childrenRect.height
            // Only a toast takes a tap: the rest of the layer's area (the gap a closed toast
            // leaves above one still shown) is the screen's, its header buttons included.
            TapPartsMask { layer: overlay.parent; parts: overlay }

            // The place of each shown toast (and whether it slid in), kept while the list is made again.
            ToastPlaces {
                id: places
                toasts: Toasts
                spacing: overlay.spacing
            }

            Repeater {
                model: Toasts.toasts
                delegate: Rectangle {
                    id: toast
                    required property toastRow modelData
                    objectName: "toast_" + toast.modelData.id
                    width: overlay.width
                    height: content.implicitHeight + 24 + (toast.modelData.actionText.length > 0 ? 48 : 0)
                    y: places.placeOf(toast.modelData.id, toast.height)
                    radius: 12
                    color: "white"
                    readonly property color accent: toast.modelData.kind === "error" ? Theme.error : (toast.modelData.kind === "success" ? Theme.toastSuccess : Theme.primary)
                    border.color: toast.accent
                    border.width: 1
                    Rectangle {
                        width: 6
                        radius: 3
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
                        color: toast.accent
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
                        visible: toast.modelData.actionText.length > 0
                        text: toast.modelData.actionText
                        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8 }
                        onTapped: Toasts.runAction(toast.modelData.id)
                    }
                    // Only a toast that has just come slides in, from beyond the window's edge from
                    // its first frame on; one made again for a changed list stays where it is.
                    x: 0
                    NumberAnimation {
                        id: slide
                        target: toast
                        property: "x"
                        from: overlay.width + 24
                        to: 0
                        duration: 400
                        easing.type: Easing.OutCubic
                    }
                    Component.onCompleted: {
                        if (places.slidIn(toast.modelData.id)) return
                        places.markSlid(toast.modelData.id)
                        slide.start()
                    }
                }
            }
        }
    }
}
