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
    CountLine { key: "cashCountTotalWithdrawal"; label: S.cashCountTotalWithdrawal; value: root.count.totalWithdrawalText; small: root.smallDevice; x: root.smallDevice ? 0 : root.width - width }
    CountLine { key: "cashCountCurrent"; label: S.currentCashCount; value: root.count.currentCountText; small: root.smallDevice; x: root.smallDevice ? 0 : root.width - width }
    CountLine { key: "cashCountNetCash"; label: S.cashCountNetCash; value: root.count.netCashText; small: root.smallDevice; x: root.smallDevice ? 0 : root.width - width }

    // A figure and its label.
    component CountLine: Row {
        id: line
        required property string key
        required property string label
        required property string value
        property bool small: false
        spacing: 6
        Text {
            text: line.label + ":"
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: line.small ? Theme.bodyMedium : Theme.bodyLarge
        }
        Text {
            objectName: line.key
            text: line.value
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: line.small ? Theme.bodyMedium : Theme.bodyLarge
            font.weight: Font.Bold
        }
    }
}
