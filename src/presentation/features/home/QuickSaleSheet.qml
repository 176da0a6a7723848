pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// Quick sale: an item that is not in the catalogue, with its name and price, straight into the
// cart.
BaseBottomSheet {
    id: sheet
    objectName: "quickSaleSheet"
    title: S.createQuicksaleItem
    QuickSaleViewModel {
        id: form
        toasts: Toasts
        onCreated: sheet.closeWith(true)
    }
    content: Component {
        Column {
            spacing: 12
            padding: 24
            Text { text: S.itemName; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            TextField {
                id: nameField
                objectName: "quickSaleName"
                width: sheet.width - 48
                height: 52
                text: form.name
                inputMethodHints: Qt.ImhNoPredictiveText
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                onTextEdited: form.name = text
                onAccepted: priceField.forceActiveFocus()
                background: Rectangle { radius: 8; border.width: 1; border.color: form.nameError.length > 0 ? Theme.danger : Theme.border }
            }
            Text { visible: form.nameError.length > 0; objectName: "quickSaleNameError"; text: form.nameError; color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            Text { text: S.itemPrice; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            Row {
                spacing: 8
                TextField {
                    id: priceField
                    objectName: "quickSalePrice"
                    width: sheet.width - 48 - 48
                    height: 52
                    text: form.priceText
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                    // Digits enter from the right, so the caret stays at the end.
                    onTextEdited: { form.priceText = text; text = form.priceText; cursorPosition = text.length }
                    onActiveFocusChanged: if (activeFocus) cursorPosition = text.length
                    onAccepted: form.confirm()
                    background: Rectangle { radius: 8; border.width: 1; border.color: form.priceError.length > 0 ? Theme.danger : Theme.border }
                }
                Rectangle {
                    width: 40; height: 40; radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.surfaceMuted
                    Text { anchors.centerIn: parent; text: form.currencySymbol; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                }
            }
            Text { visible: form.priceError.length > 0; objectName: "quickSalePriceError"; text: form.priceError; color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            Row {
                spacing: 16
                topPadding: 12
                ButtonContainer {
                    objectName: "quickSaleCancel"
                    width: (sheet.width - 48 - 16) / 2
                    text: S.cancel
                    textColor: Theme.text
                    backgroundColor: Theme.surfaceMuted
                    onPressed: sheet.close()
                }
                ButtonContainer {
                    objectName: "quickSaleConfirm"
                    width: (sheet.width - 48 - 16) / 2
                    text: S.confirm
                    loading: form.busy
                    onPressed: form.confirm()
                }
            }
        }
    }
}
