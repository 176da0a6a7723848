pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The SKU code sheet: the ingredient's name, its SKU as a QR code to scan from the screen and
// the SKU in a pill. No buttons: it closes by dragging it down or tapping beside it.
BaseBottomSheet {
    id: sheet
    objectName: "ingredientQrSheet"
    property string sku
    property string ingredientName
    content: Component {
        Column {
            width: sheet.width
            topPadding: 12
            bottomPadding: 24
            spacing: 16
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: Theme.border }
            Text {
                objectName: "qrSheetName"
                visible: sheet.ingredientName.length > 0
                width: parent.width - 48
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: sheet.ingredientName
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                font.weight: Font.Bold
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 212; height: 212; radius: 16
                color: "white"
                border.width: 1
                border.color: Theme.divider
                QrCodeItem {
                    objectName: "ingredientQr"
                    anchors.centerIn: parent
                    width: 180; height: 180
                    text: sheet.sku
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(pill.implicitWidth + 24, parent.width - 48); height: 36; radius: 18
                color: Theme.surfaceSubtle
                Row {
                    id: pill
                    anchors.centerIn: parent
                    spacing: 6
                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "qr_code"; size: 18; color: Theme.text }
                    Text {
                        objectName: "qrSheetSku"
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.sku
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleSmall
                        font.weight: Font.Bold
                        font.letterSpacing: 1.5
                    }
                }
            }
        }
    }
}
