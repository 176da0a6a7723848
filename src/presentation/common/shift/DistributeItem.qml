import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// One employee's share of the tips: the name and a money field in the shop currency. A typed
// amount above what the others leave is cut to it in the field and in the holder; a split made
// elsewhere ("Equally") rewrites the field unless it already shows that share.
Item {
    id: root
    required property CloseBatchSheetModel sheetModel
    property int row: 0
    property string name
    property real tip: 0
    property bool small: AppHandler.isSmallDevice
    implicitHeight: 60

    MoneyMaskedTextController {
        id: money
        precision: root.sheetModel.precision
        thousandSeparator: root.sheetModel.thousandSeparator
        Component.onCompleted: money.updateValue(root.tip)
    }
    Connections {
        target: money
        function onTextChanged() { if (field.text !== money.text) field.text = money.text }
    }
    onTipChanged: if (Math.round(money.numberValue * 100) !== Math.round(root.tip * 100)) money.updateValue(root.tip)

    Row {
        id: person
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: (parent.width - 12) * 2 / (root.small ? 4 : 7)
        spacing: 8
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "person"; size: 24; color: Theme.textSecondary }
        Text {
            objectName: "employeeName"
            anchors.verticalCenter: parent.verticalCenter
            width: person.width - 32
            text: root.name
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
            color: Theme.text
        }
    }
    Rectangle {
        anchors { left: person.right; leftMargin: 12; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 4; bottomMargin: 4 }
        radius: 12
        color: "white"
        border.width: 1
        border.color: field.activeFocus ? Theme.primary : Theme.divider
        TextInput {
            id: field
            objectName: "tipField"
            anchors { left: parent.left; leftMargin: 12; right: suffix.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            font.family: Theme.fontFamily
            font.pixelSize: root.small ? 16 : 20
            color: Theme.text
            clip: true
            text: money.text
            onTextEdited: {
                money.text = field.text
                var kept = root.sheetModel.typeTip(root.row, money.numberValue)
                if (Math.round(kept * 100) !== Math.round(money.numberValue * 100)) money.updateValue(kept)
                field.text = money.text
                field.cursorPosition = field.length
            }
            onAccepted: field.focus = false
            Text {
                anchors.fill: parent
                visible: field.text.length === 0
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: S.refundInputAmountHint
                elide: Text.ElideLeft
                color: Theme.hint
                font.family: Theme.fontFamily
                font.pixelSize: root.small ? 14 : 16
            }
        }
        Text {
            id: suffix
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: root.sheetModel.suffix
            font.family: Theme.fontFamily; font.pixelSize: root.small ? 16 : 20
            color: Theme.textSecondary
        }
    }
}
