pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Payment
import Pos.Shell
// The tip editor of the signature sheet: suggested tips, a custom tip and "No tip". The chosen
// tip reaches the sheet through the view model's tipChosen signal.
Column {
    id: editor
    objectName: "adjustTipEditor"
    required property AdjustTipViewModel vm
    spacing: 12
    // 100 while the custom field is not focused, 0 while it is (the "No tip" button shrinks away).
    property int noTipFlex: customField.activeFocus ? 0 : 100
    Behavior on noTipFlex { NumberAnimation { duration: 200 } }

    Text {
        width: editor.width
        text: editor.vm.header
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        font.bold: true
        color: Theme.text
    }
    Text {
        objectName: "tipTotal"
        width: editor.width
        text: editor.vm.total
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        color: Theme.hint
    }
    Row {
        objectName: "tipSuggestions"
        visible: editor.vm.suggestions.length > 0
        width: editor.width
        height: 72
        Repeater {
            model: editor.vm.suggestions
            delegate: Rectangle {
                id: suggestion
                required property paymentChoiceChip modelData
                required property int index
                objectName: "tipSuggestion_" + suggestion.index
                width: editor.width / Math.max(1, editor.vm.suggestions.length)
                height: 72
                radius: 10
                color: suggestion.modelData.selected ? Theme.primary : Theme.surfaceMuted
                border.width: 1
                border.color: "white"
                Column {
                    anchors.centerIn: parent
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: suggestion.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleMedium
                        font.bold: true
                        color: suggestion.modelData.selected ? "white" : Theme.text
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: suggestion.modelData.amount
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        color: suggestion.modelData.selected ? "white" : Theme.hint
                    }
                }
                TapHandler { onTapped: editor.vm.chooseSuggestion(suggestion.index) }
            }
        }
    }
    Row {
        id: tipRow
        width: editor.width
        height: 56
        spacing: editor.noTipFlex > 0 ? 8 : 0
        TextField {
            id: customField
            objectName: "customTipField"
            width: (editor.width - tipRow.spacing) * 100 / (100 + editor.noTipFlex)
            height: 56
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            color: Theme.text
            onTextEdited: editor.vm.customTyped(text)
            onActiveFocusChanged: if (activeFocus) editor.vm.customTyped(text)
            background: Rectangle {
                radius: 10
                color: "white"
                border.width: editor.vm.customSelected ? 2 : 1
                border.color: editor.vm.customSelected ? Theme.primary : Theme.fieldBorder
            }
            Text {
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: editor.vm.currencySuffix
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                color: Theme.hint
            }
        }
        Button {
            id: noTip
            objectName: "noTipButton"
            visible: editor.noTipFlex > 0
            width: (editor.width - tipRow.spacing) * editor.noTipFlex / (100 + editor.noTipFlex)
            height: 56
            text: editor.vm.noTipText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            onClicked: editor.vm.chooseNoTip()
            contentItem: Text {
                text: noTip.text
                font: noTip.font
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: editor.vm.choice === 0 ? "white" : Theme.text
            }
            background: Rectangle { radius: 10; color: editor.vm.choice === 0 ? Theme.primary : Theme.surfaceMuted }
        }
    }
}
