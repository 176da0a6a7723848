import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One line of the confirm-quantity sheet: the ingredient and its unit, the requested quantity
// (read only) and the field of the actual quantity, outlined in dark orange while it leaves a
// warehouse short; the warehouse's stock of it below when it is known. The field starts from the
// actual quantity and follows it while it is not being typed in.
Rectangle {
    id: root
    property string name
    property string unitName
    property string requestQuantityText
    property string actualText
    property bool outlined: false
    property bool hasStock: false
    property string inStockText
    property string requestedText
    property string lostText
    property string defectiveText
    // The field's edit filter: the part of a typed text it keeps.
    property var filter: function (typed) { return typed }
    signal edited(string text)
    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: Theme.surfaceMuted

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12
        Row {
            id: fields
            width: column.width
            spacing: 12
            // The name takes three shares of what the requested box leaves, the field one (44 px
            // at least, for a finger).
            readonly property real shared: fields.width - requestedColumn.width - 2 * fields.spacing
            readonly property real fieldWidth: Math.max(88, fields.shared / 4)
            Column {
                width: fields.shared - fields.fieldWidth
                spacing: 8
                Text {
                    objectName: "confirmLineName"
                    width: parent.width
                    text: root.name
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMedium
                    font.weight: Font.DemiBold
                }
                Rectangle {
                    objectName: "confirmLineUnit"
                    visible: root.unitName.length > 0
                    width: Math.min(parent.width, unitText.implicitWidth + 24)
                    height: 32
                    radius: 8
                    color: "white"
                    border.width: 1
                    border.color: Theme.border
                    Text {
                        id: unitText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 16)
                        text: root.unitName
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelLarge
                    }
                }
            }
            Column {
                id: requestedColumn
                spacing: 4
                Text {
                    text: S.invStockQty
                    color: Theme.disabledText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                }
                Rectangle {
                    width: Math.max(64, requested.implicitWidth + 24)
                    height: 40
                    radius: 8
                    color: Theme.divider
                    Text {
                        id: requested
                        objectName: "confirmLineRequested"
                        anchors.centerIn: parent
                        text: root.requestQuantityText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                    }
                }
            }
            Column {
                width: fields.fieldWidth
                spacing: 4
                Text {
                    width: parent.width
                    text: S.invStockActualQty
                    elide: Text.ElideRight
                    color: Theme.disabledText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                }
                Rectangle {
                    objectName: "confirmLineActualBox"
                    width: parent.width
                    height: 44
                    radius: 8
                    color: "white"
                    border.width: root.outlined ? 2 : 1
                    border.color: root.outlined ? Theme.shortage : (actual.activeFocus ? Theme.primary : Theme.border)
                    TextInput {
                        id: actual
                        objectName: "confirmLineActual"
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        verticalAlignment: TextInput.AlignVCenter
                        horizontalAlignment: TextInput.AlignHCenter
                        clip: true
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        Component.onCompleted: actual.text = root.actualText
                        onTextEdited: {
                            const kept = root.filter(actual.text)
                            if (kept !== actual.text) actual.text = kept
                            root.edited(kept)
                        }
                        onEditingFinished: actual.focus = false
                        Text {
                            anchors.fill: parent
                            visible: actual.text.length === 0
                            text: "0"
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.hint
                            font: actual.font
                        }
                    }
                }
            }
        }
        TransactionQuantityWidget {
            visible: root.hasStock
            width: column.width
            inStockText: root.inStockText
            requestedText: root.requestedText
            lostText: root.lostText
            defectiveText: root.defectiveText
        }
    }
    // Taken from the holder while nobody types in the field.
    onActualTextChanged: if (!actual.activeFocus) actual.text = root.actualText
}
