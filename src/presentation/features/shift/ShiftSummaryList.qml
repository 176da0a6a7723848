pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// The rows of the revenue summary, as the view model gives them for the build's brand: values
// (a placeholder while the shift loads), dashed rules, the "Total" heading, the summing
// asterisks, the pay-outs of the Ombrix report, the count's reason and the large total.
Flickable {
    id: root
    property var rows: []
    property var withdrawals: []
    property bool loading: false
    property bool small: AppHandler.isSmallDevice
    property bool withdrawalsOpen: false
    readonly property int fontSize: small ? Theme.bodyMedium : Theme.bodyLarge
    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: root.width
        spacing: root.small ? 10 : 14
        Repeater {
            model: root.rows
            delegate: Item {
                id: row
                required property shiftSummaryLine modelData
                required property int index
                objectName: "summaryRow_" + (row.modelData.key.length > 0 ? row.modelData.key : row.modelData.kind + row.index)
                width: column.width
                implicitHeight: row.modelData.kind === "separator" ? 9
                               : row.modelData.kind === "withdrawals" ? withdrawalList.implicitHeight
                               : row.modelData.kind === "reason" ? Math.max(reasonLabel.implicitHeight, reasonText.implicitHeight)
                               : row.modelData.kind === "total" ? (root.small ? 40 : 48)
                               : Math.max(22, valueLabel.implicitHeight)
                height: implicitHeight

                DashedRule {
                    visible: row.modelData.kind === "separator"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                }
                Text {
                    visible: row.modelData.kind === "heading"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: row.modelData.label
                    font.family: Theme.fontFamily; font.pixelSize: root.fontSize; font.weight: Font.Bold
                    color: Theme.text
                }
                Text {
                    visible: row.modelData.kind === "asterisks"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: row.modelData.label
                    font.family: Theme.fontFamily; font.pixelSize: root.fontSize
                    color: Theme.textSecondary
                }
                // Values, and the total in large type.
                Text {
                    id: valueLabel
                    visible: row.modelData.kind === "value" || row.modelData.kind === "total"
                    anchors { left: parent.left; right: valueBox.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: row.modelData.label
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: row.modelData.kind === "total" ? (root.small ? Theme.titleMedium : Theme.titleLarge) : root.fontSize
                    font.weight: row.modelData.kind === "total" ? Font.Bold : Font.Normal
                    color: row.modelData.kind === "total" ? Theme.text : Theme.captionText
                }
                Item {
                    id: valueBox
                    visible: row.modelData.kind === "value" || row.modelData.kind === "total"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: root.loading ? (row.modelData.kind === "total" ? 100 : 80) : value.implicitWidth
                    height: 22
                    Skeleton {
                        visible: root.loading
                        anchors.fill: parent
                        height: 18
                        radius: 4
                    }
                    Text {
                        id: value
                        objectName: "summaryValue"
                        visible: !root.loading
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: row.modelData.value
                        font.family: Theme.fontFamily
                        font.pixelSize: row.modelData.kind === "total" ? (root.small ? Theme.titleLarge : Theme.headlineSmall) : root.fontSize
                        font.weight: row.modelData.kind === "total" ? Font.Bold : Font.Medium
                        color: row.modelData.kind === "total" ? Theme.primary : Theme.text
                    }
                }
                // The count's reason, wrapped and justified beside its label.
                Text {
                    id: reasonLabel
                    visible: row.modelData.kind === "reason"
                    anchors { left: parent.left; top: parent.top }
                    width: parent.width * 0.35
                    text: row.modelData.label
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily; font.pixelSize: root.fontSize
                    color: Theme.captionText
                }
                Text {
                    id: reasonText
                    objectName: "cashCountReason"
                    visible: row.modelData.kind === "reason"
                    anchors { left: reasonLabel.right; leftMargin: 12; right: parent.right; top: parent.top }
                    text: row.modelData.value
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignJustify
                    font.family: Theme.fontFamily; font.pixelSize: root.fontSize
                    color: Theme.text
                }
                // The pay-outs with their reasons, folded under their total.
                Column {
                    id: withdrawalList
                    objectName: "withdrawalReasons"
                    visible: row.modelData.kind === "withdrawals"
                    width: parent.width
                    spacing: 6
                    ShowMoreWidget {
                        anchors.right: parent.right
                        isExpanded: root.withdrawalsOpen
                        onTapped: root.withdrawalsOpen = !root.withdrawalsOpen
                    }
                    Repeater {
                        model: root.withdrawalsOpen ? root.withdrawals : []
                        delegate: Item {
                            id: payout
                            required property shiftPayoutLine modelData
                            width: withdrawalList.width
                            height: Math.max(20, payoutReason.implicitHeight)
                            Text {
                                id: payoutReason
                                anchors { left: parent.left; leftMargin: 16; right: payoutAmount.left; rightMargin: 8 }
                                text: payout.modelData.reason
                                wrapMode: Text.WordWrap
                                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                                color: Theme.textSecondary
                            }
                            Text {
                                id: payoutAmount
                                anchors.right: parent.right
                                text: payout.modelData.amount
                                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                                color: Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
