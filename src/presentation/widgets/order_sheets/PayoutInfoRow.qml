import QtQuick
import Pos.Shell

// One caption and value of the payout card: the label takes what it needs, the value the rest,
// wrapping without limit beside the label (flush right on small devices), both top-aligned.
Row {
    id: row
    required property string label
    required property string value
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property real fontSize: row.smallDevice ? 14 : 18
    spacing: 12
    Text {
        id: caption
        objectName: "payoutLabel"
        text: row.label
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: row.fontSize
        font.weight: Font.Medium
    }
    Text {
        objectName: "payoutValue"
        width: Math.max(0, row.width - caption.width - row.spacing)
        text: row.value
        wrapMode: Text.Wrap
        horizontalAlignment: row.smallDevice ? Text.AlignRight : Text.AlignLeft
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: row.fontSize
        font.weight: Font.Medium
    }
}
