pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.App
import Pos.Shell
import Pos.Widgets

// The prints that did not come out, in one list at the start of the window: each names its
// document, its order and the printer's notice, with Reprint and a close of its own. It stays
// until the print came out or the cashier lets it go, above every sheet and dialog (a layer of
// its own that never closes and leaves the rest of the window to its own taps), below the toasts.
Item {
    id: holder

    Popup {
        id: layer
        objectName: "failedPrintsLayer"
        parent: T.Overlay.overlay
        readonly property real windowWidth: parent ? parent.width : 1280
        readonly property real windowHeight: parent ? parent.height : 900
        z: Theme.toastLayer - 1
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        visible: FailedPrints.count > 0
        width: Math.min(400, windowWidth - 32)
        height: Math.min(list.contentHeight, windowHeight * 0.5)
        // At the bottom start of a wide window, away from the cart's buttons at the bottom end;
        // on a phone under the app bar, above the cart's bar.
        x: 16
        y: AppHandler.isSmallDevice ? 64 : windowHeight - height - 16
        contentItem: ListView {
            id: list
            objectName: "failedPrintsList"
            clip: true
            spacing: 8
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: FailedPrints.items
            // Only a print's card takes a tap, not the gaps between them.
            TapPartsMask { layer: list.parent; parts: list.contentItem }
            delegate: Rectangle {
                id: row
                required property failedPrintRow modelData
                objectName: "failedPrint_" + row.modelData.id
                width: list.width
                height: words.implicitHeight + 24 + 48
                radius: 12
                color: "white"
                border.color: Theme.error
                border.width: 1
                Rectangle {
                    width: 6
                    radius: 3
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
                    color: Theme.error
                }
                Column {
                    id: words
                    anchors { left: parent.left; right: close.left; top: parent.top; leftMargin: 24; rightMargin: 8; topMargin: 12 }
                    spacing: 4
                    Text {
                        objectName: "failedPrintDocument"
                        width: parent.width
                        visible: text.length > 0
                        text: row.modelData.heading
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleSmall
                        font.bold: true
                        color: Theme.text
                    }
                    Text {
                        objectName: "failedPrintMessage"
                        width: parent.width
                        text: row.modelData.message
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        color: Theme.text
                    }
                }
                Item {
                    id: close
                    objectName: "failedPrintDismiss_" + row.modelData.id
                    anchors { right: parent.right; top: parent.top; margins: 4 }
                    width: 44; height: 44
                    MaterialIcon { anchors.centerIn: parent; name: "close"; size: 20; color: Theme.icon }
                    MouseArea { anchors.fill: parent; onClicked: FailedPrints.dismiss(row.modelData.id) }
                }
                KitTextButton {
                    objectName: "failedPrintReprint_" + row.modelData.id
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8 }
                    enabled: !row.modelData.printing
                    text: S.printReprint
                    onTapped: FailedPrints.reprint(row.modelData.id)
                }
            }
        }
    }
}
