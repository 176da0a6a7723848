pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The new tip of a card payment: the amount (typed on the keypad or taken from a suggestion of
// the order total), cleared with its mark, sent by Confirm only when it changed.
BaseBottomSheet {
    id: sheet
    objectName: "tipSheet"
    required property TransactionListViewModel vm
    required property string transactionId
    required property string startText
    title: S.tip
    property bool confirmed: false
    NumericKeyboardController {
        id: keys
        isMoney: true
        Component.onCompleted: { keys.useShopCurrencyKey(); keys.text = sheet.startText }
    }
    onClosed: if (!sheet.confirmed) sheet.vm.tipSheetClosed()
    content: Component {
        Column {
            width: sheet.width
            padding: 24
            spacing: 16
            Rectangle {
                objectName: "tipField"
                width: sheet.width - 48
                height: 56
                radius: 10
                border.width: 1
                border.color: Theme.border
                Text {
                    objectName: "tipFieldText"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: keys.text.length > 0 ? keys.text : "0"
                    color: keys.text.length > 0 ? Theme.text : Theme.hint
                    font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.DemiBold
                }
                Item {
                    objectName: "tipClear"
                    visible: keys.text.length > 0
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44
                    MaterialIcon { anchors.centerIn: parent; name: "close"; size: 20; color: Theme.textSecondary }
                    MouseArea { anchors.fill: parent; onClicked: keys.text = "" }
                }
            }
            Row {
                id: suggestionRow
                readonly property var items: sheet.vm.tipSuggestions()
                visible: suggestions.count > 0
                width: sheet.width - 48
                spacing: 8
                Repeater {
                    id: suggestions
                    model: suggestionRow.items
                    Rectangle {
                        id: suggestion
                        required property tipSuggestionRow modelData
                        required property int index
                        objectName: "tipSuggestion_" + suggestion.index
                        width: (suggestionRow.width - 8 * (suggestions.count - 1)) / suggestions.count
                        height: AppConstants.kIconButtonSize
                        radius: 8
                        color: Theme.surfaceMuted
                        Column {
                            anchors.centerIn: parent
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: suggestion.modelData.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: suggestion.modelData.amountText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                        }
                        MouseArea { anchors.fill: parent; onClicked: keys.text = suggestion.modelData.fieldText }
                    }
                }
            }
            CustomNumericKeyboard { width: sheet.width - 48; controller: keys }
            ButtonContainer {
                objectName: "tipConfirm"
                width: sheet.width - 48
                implicitHeight: AppConstants.kIconButtonSize
                text: S.confirm
                throttleTag: "tipConfirm"
                onPressed: {
                    sheet.confirmed = true
                    sheet.vm.confirmTip(sheet.transactionId, keys.text)
                    sheet.close()
                }
            }
        }
    }
}
