pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// "Print shift receipt": the printouts of a shift, picked in any order; Confirm sends them to
// the printers of shift receipts and closes the popup once they are on their way.
BasePopup {
    id: popup
    objectName: "shiftPrintPopup"
    property alias shiftId: receipts.shiftId
    hasIconClose: false
    ShiftPrintViewModel {
        id: receipts
        toasts: Toasts
        onPrinted: popup.close()
    }
    content: Component {
        Column {
            spacing: 8
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: S.printShiftReceipt
                wrapMode: Text.WordWrap
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: popup.smallDevice ? 20 : 24; font.weight: Font.Bold
            }
            Item { width: 1; height: 8 }
            Repeater {
                model: receipts.offered
                delegate: Rectangle {
                    id: tile
                    required property shiftPrintChoice modelData
                    readonly property bool chosen: receipts.chosenKeys.indexOf(tile.modelData.key) >= 0
                    objectName: "shiftPrint_" + tile.modelData.key
                    width: parent.width
                    // A long title ("Imprimir artículos y complementos" on a phone) takes a second line.
                    height: Math.max(48, title.implicitHeight + 16)
                    radius: 10
                    color: tile.chosen ? Theme.primarySurface : Theme.surfaceMuted
                    border.width: tile.chosen ? 1 : 0
                    border.color: Theme.primary
                    Text {
                        id: title
                        objectName: "shiftPrintTitle"
                        anchors { left: parent.left; right: check.left; margins: 12; verticalCenter: parent.verticalCenter }
                        text: tile.modelData.title
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                    }
                    MaterialIcon {
                        id: check
                        visible: tile.chosen
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        name: "check"; color: Theme.primary
                    }
                    TapHandler { onTapped: receipts.toggle(tile.modelData.key) }
                }
            }
            ConfirmationButtonGroupWidget {
                width: parent.width
                padding: 0
                cancelText: S.close
                isDisableConfirm: !receipts.canConfirm
                isLoading: receipts.printing
                onCancel: popup.close()
                onConfirm: receipts.confirm()
            }
        }
    }
}
