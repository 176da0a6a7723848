pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.Shell
import Pos.Widgets

// The toasts of the root view's toast list: filled cards (success green, info blue, error red),
// top right (top centre on small devices), 400 wide, at most four, each with a close mark. They
// are drawn in the window's overlay above every sheet, dialog and popup (a layer of its own that
// never closes and leaves the rest of the window to its own taps).
Item {
    id: root
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property int count: list.count
    anchors.fill: parent
    z: Theme.toastLayer

    function colorOf(kind) {
        return kind === "success" ? Theme.success : (kind === "info" ? Theme.info : Theme.error)
    }
    function iconOf(kind) { return kind === "success" ? "assets/icons/ic_done.svg" : "assets/icons/ic_close.svg" }

    Popup {
        id: layer
        objectName: "toastLayer"
        parent: T.Overlay.overlay
        readonly property real windowWidth: parent ? parent.width : root.width
        z: Theme.toastLayer
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        width: Math.min(400, windowWidth - 32)
        x: root.smallDevice ? (windowWidth - width) / 2 : windowWidth - width - 16
        y: 16
        visible: true
        contentItem: ListView {
            id: list
            implicitHeight: contentHeight
            interactive: false
            spacing: 8
            // Only a toast takes a tap, not the gaps between them.
            TapPartsMask { layer: list.parent; parts: list.contentItem }
            model: Toasts.toasts
            add: Transition { NumberAnimation { property: "x"; from: 400; to: 0; duration: 400 } }
            delegate: Rectangle {
                id: toast
                required property toastRow modelData
                objectName: "toast_" + toast.modelData.id
                width: list.width
                height: textColumn.implicitHeight + 24
                radius: 12
                color: root.colorOf(toast.modelData.kind)
                SvgIcon { id: kindIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; source: root.iconOf(toast.modelData.kind); color: "white" }
                Column {
                    id: textColumn
                    anchors.left: kindIcon.right
                    anchors.right: closeMark.left
                    anchors.margins: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        visible: toast.modelData.title.length > 0
                        width: parent.width
                        text: toast.modelData.title
                        color: "white"
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.headlineMedium
                        font.weight: Font.Bold
                    }
                    Text {
                        width: parent.width
                        text: toast.modelData.message
                        color: "white"
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                    }
                }
                SvgIcon {
                    id: closeMark
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16; height: 16
                    source: "assets/icons/ic_close.svg"
                    color: "white"
                    MouseArea { objectName: "toastClose"; anchors.centerIn: parent; width: 44; height: 44; onClicked: Toasts.dismiss(toast.modelData.id) }
                }
            }
        }
    }
}
