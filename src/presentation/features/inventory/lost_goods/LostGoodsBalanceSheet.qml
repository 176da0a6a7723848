pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The balance sheet of one lost-goods report: the ingredient, what was lost, the quantity that
// came back and Completed. A booked make-up closes the sheet and reloads the list.
Item {
    id: root
    objectName: "lostGoodsBalanceSheet"
    required property QtObject cubit
    required property string reportId
    // The sheet this content stands in.
    required property BaseBottomSheet sheet
    // The make-up was booked (the list reloads).
    signal succeeded()
    readonly property real margin: AppHandler.isSmallDevice ? 16 : 24
    readonly property alias model: balance
    implicitHeight: content.height + root.margin

    LostGoodsBalanceModel {
        id: balance
        cubit: root.cubit
        toasts: Toasts
        reportId: root.reportId
        onBalanced: {
            root.sheet.close()
            root.succeeded()
        }
    }

    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    Column {
        id: content
        x: root.margin
        width: root.width - 2 * root.margin
        Text {
            objectName: "lostBalanceName"
            width: content.width
            text: balance.ingredientName
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.headlineSmall
            font.weight: Font.DemiBold
        }
        Item { width: 1; height: 6 }
        Text {
            objectName: "lostBalanceLost"
            width: content.width
            text: balance.lostText
            wrapMode: Text.Wrap
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
        Item { width: 1; height: 16 }
        Text {
            width: content.width
            text: S.quantity
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
        }
        Item { width: 1; height: 6 }
        CustomTextFormField {
            id: quantity
            objectName: "lostBalanceQuantity"
            width: content.width
            height: 48
            hintText: S.quantity
            clearButton: false
            textInput.inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
        Item { width: 1; height: 16 }
        ButtonContainer {
            objectName: "lostBalanceCompleted"
            width: content.width
            height: 48
            radius: 8
            text: S.completed
            backgroundColor: Theme.primary
            loading: balance.busy
            onPressed: balance.submit(quantity.text)
        }
    }
}
