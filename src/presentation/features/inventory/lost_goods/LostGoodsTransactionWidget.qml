pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The transaction sheet of one lost-goods report: its code and type, the quantity and the time,
// two to a row, then Close. Nothing but the sheet's title until the transaction is read.
Item {
    id: root
    objectName: "lostGoodsTransactionSheet"
    required property QtObject cubit
    required property string reportId
    // The sheet this content stands in.
    required property BaseBottomSheet sheet
    readonly property real margin: AppHandler.isSmallDevice ? 16 : 24
    readonly property alias model: transaction
    implicitHeight: transaction.loaded ? content.height + root.margin : 0

    LostGoodsTransactionModel {
        id: transaction
        cubit: root.cubit
    }
    Component.onCompleted: transaction.load(root.reportId)

    component SingleInfo: Column {
        id: info
        required property string label
        required property string value
        spacing: 4
        Text {
            width: info.width
            text: info.label
            elide: Text.ElideRight
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
        Text {
            objectName: "lostInfoValue"
            width: info.width
            text: info.value
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            font.weight: Font.Bold
        }
    }

    Column {
        id: content
        visible: transaction.loaded
        x: root.margin
        width: root.width - 2 * root.margin
        spacing: 20
        Row {
            width: content.width
            spacing: 16
            SingleInfo {
                objectName: "lostTransactionCode"
                width: (content.width - 16) / 2
                label: S.transactionCode
                value: transaction.code
            }
            SingleInfo {
                objectName: "lostTransactionType"
                width: (content.width - 16) / 2
                label: S.transactionType
                value: transaction.transactionType
            }
        }
        Row {
            width: content.width
            spacing: 16
            SingleInfo {
                objectName: "lostTransactionQuantity"
                width: (content.width - 16) / 2
                label: S.requestedQuantity
                value: transaction.requestedQuantity
            }
            SingleInfo {
                objectName: "lostTransactionCreatedAt"
                width: (content.width - 16) / 2
                label: S.createdAt
                value: transaction.createdAt
            }
        }
        ButtonContainer {
            objectName: "lostTransactionClose"
            width: content.width
            text: S.close
            backgroundColor: Theme.surfaceMuted
            textColor: Theme.text
            onPressed: root.sheet.close()
        }
    }
}
