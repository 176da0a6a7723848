pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell

// The figures beside the cash count: the shift's total withdrawal, the count being entered and
// the shift's net cash, each "label: value".
Column {
    id: root
    required property CashCountViewModel count
    property bool smallDevice: AppHandler.isSmallDevice
    spacing: 2
    Repeater {
        model: [
            { key: "cashCountTotalWithdrawal", label: S.cashCountTotalWithdrawal, value: root.count.totalWithdrawalText },
            { key: "cashCountCurrent", label: S.currentCashCount, value: root.count.currentCountText },
            { key: "cashCountNetCash", label: S.cashCountNetCash, value: root.count.netCashText }
        ]
        Row {
            id: line
            required property var modelData
            x: root.smallDevice ? 0 : root.width - line.width
            spacing: 6
            Text {
                text: line.modelData.label + ":"
                color: Theme.hint
                font.family: Theme.fontFamily
                font.pixelSize: root.smallDevice ? Theme.bodyMedium : Theme.bodyLarge
            }
            Text {
                objectName: line.modelData.key
                text: line.modelData.value
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: root.smallDevice ? Theme.bodyMedium : Theme.bodyLarge
                font.weight: Font.Bold
            }
        }
    }
}
