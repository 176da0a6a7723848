pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The bar at the foot of the small-device sale screens: the extra-fee and discount cells (the
// discount as it is, grey) and two buttons, the main one with the total.
Rectangle {
    id: bar
    property real totalAmount: 0
    property real extraFee: 0
    property real discountAmount: 0
    property bool hideAdvanceInfo: false
    property string mainLabel: S.payment
    property bool mainDisabled: false
    property string secondLabel: S.clearOrder
    property color secondTextColor: Theme.warning
    property color secondColor: Theme.primarySurface
    property bool secondDisabled: false
    signal mainTapped()
    signal secondTapped()
    signal extraFeeTapped()
    signal discountTapped()
    OrderSummary { id: figures; totalAmount: bar.totalAmount; extraFee: bar.extraFee; discountAmount: bar.discountAmount }
    color: "white"
    implicitHeight: content.implicitHeight + (bar.hideAdvanceInfo ? 16 : 12) + 12
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.top }
        height: 4; color: Theme.divider; opacity: 0.6 }
    // A cell is a finger tall (44 px); an amount with no room beside its label takes a line of its
    // own under it, and one wider than the cell shrinks rather than being cut.
    component Cell: Item {
        id: cell
        property string icon
        property string label
        property string amount
        signal tapped()
        readonly property bool stacked: lead.implicitWidth + 8 + amountText.implicitWidth > cell.width
        height: cell.stacked ? Math.max(44, lead.implicitHeight + amountText.implicitHeight + 6) : 44
        Row {
            id: lead
            y: cell.stacked ? 2 : (cell.height - lead.implicitHeight) / 2
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: cell.icon; size: 18; color: Theme.text }
            Text { anchors.verticalCenter: parent.verticalCenter; text: cell.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 16; color: Theme.textSecondary }
        }
        Text {
            id: amountText
            objectName: cell.objectName + "Amount"
            width: Math.min(implicitWidth, cell.width)
            x: cell.width - width
            y: cell.stacked ? lead.y + lead.implicitHeight + 2 : (cell.height - height) / 2
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
            text: cell.amount; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
        }
        MouseArea { anchors.fill: parent; onClicked: cell.tapped() }
    }
    Column {
        id: content
        x: 12
        y: bar.hideAdvanceInfo ? 16 : 12
        width: bar.width - 24
        spacing: 28
        Row {
            visible: !bar.hideAdvanceInfo
            width: content.width
            spacing: 12
            Cell { objectName: "barExtraFee"; width: (content.width - 26) / 2; icon: "add_card"; label: S.extraFee; amount: figures.extraFeeText; onTapped: bar.extraFeeTapped() }
            Rectangle { width: 2; height: 28; y: (parent.height - height) / 2; color: Theme.divider }
            Cell { objectName: "barDiscount"; width: (content.width - 26) / 2; icon: "sell"; label: S.discount; amount: figures.discountPlainText; onTapped: bar.discountTapped() }
        }
        Row {
            width: content.width
            spacing: 16
            ButtonContainer {
                objectName: "barSecond"
                width: (content.width - 16) * 0.38
                height: 54
                radius: 16
                text: bar.secondLabel
                textColor: bar.secondDisabled ? Theme.icon : bar.secondTextColor
                backgroundColor: bar.secondColor
                disabled: bar.secondDisabled
                fontSize: Theme.bodyLarge
                padding: 8
                throttleTag: "barSecond"
                onPressed: bar.secondTapped()
            }
            Rectangle {
                id: main
                objectName: "barMain"
                readonly property color ink: bar.mainDisabled ? Theme.icon : "white"
                width: content.width - 16 - (content.width - 16) * 0.38
                height: 54
                radius: 16
                color: bar.mainDisabled ? Theme.divider : Theme.primary
                Column {
                    id: total
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(100, parent.width * 0.5)
                    Text { width: parent.width; elide: Text.ElideRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9; text: S.totalAmount; color: main.ink; font.family: Theme.fontFamily; font.pixelSize: 12 }
                    // A long total (dong) takes a smaller size before it is cut.
                    Text { objectName: "barTotal"; width: parent.width; elide: Text.ElideRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11
                        text: figures.totalText; color: main.ink; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.Bold }
                }
                // The label wraps, then takes a smaller size, before it loses its end.
                Text {
                    objectName: "barMainLabel"
                    anchors { left: total.right; leftMargin: 4; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    height: parent.height - 8
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                    text: bar.mainLabel
                    color: main.ink; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold
                }
                MouseArea { anchors.fill: parent; enabled: !bar.mainDisabled; onClicked: bar.mainTapped() }
            }
        }
    }
}
