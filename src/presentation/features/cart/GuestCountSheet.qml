pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shell
import Pos.Widgets

// "Numbers of guests": the count on the keypad or from the suggestions; Confirm stores it on the
// active cart. Only small devices close it on a tap beside it.
BaseBottomSheet {
    id: sheet
    objectName: "guestSheet"
    property int start: 1
    title: S.paxSheetTitle
    isDismissible: AppHandler.isSmallDevice
    GuestCountViewModel { id: guests; toasts: Toasts; start: sheet.start }
    content: Component {
        Column {
            spacing: 12
            padding: 24
            width: sheet.width
            CustomTextField { objectName: "guestField"; width: sheet.width - 48; text: guests.text }
            Row {
                spacing: 8
                Repeater {
                    model: guests.suggestions
                    Rectangle {
                        id: chip
                        required property int modelData
                        objectName: "guestSuggest_" + chip.modelData
                        width: (sheet.width - 48 - 4 * 8) / 5
                        height: 44
                        radius: 8
                        color: Theme.surfaceMuted
                        Text { anchors.centerIn: parent; text: chip.modelData; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                        MouseArea { anchors.fill: parent; onClicked: guests.suggest(chip.modelData) }
                    }
                }
            }
            Grid {
                id: pad
                columns: 3
                spacing: 8
                Repeater {
                    model: guests.keys
                    Rectangle {
                        id: key
                        required property string modelData
                        objectName: "guestKey_" + key.modelData
                        width: (sheet.width - 48 - 16) / 3
                        height: AppHandler.isSmallDevice ? 48 : 60
                        radius: 8
                        border.width: 1
                        border.color: Theme.divider
                        color: keyArea.pressed ? Theme.surfaceMuted : "white"
                        Text { anchors.centerIn: parent; visible: key.modelData !== "remove"; text: key.modelData; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 22; font.weight: Font.Bold }
                        MaterialIcon { anchors.centerIn: parent; visible: key.modelData === "remove"; name: "arrow_back"; size: 22 }
                        MouseArea { id: keyArea; anchors.fill: parent; onClicked: guests.press(key.modelData) }
                    }
                }
            }
            ButtonContainer {
                objectName: "guestConfirm"
                width: sheet.width - 48
                text: S.confirm
                throttleTag: "guestConfirm"
                onPressed: if (guests.confirm()) sheet.closeWith(AppHandler.isSmallDevice)
            }
        }
    }
}
