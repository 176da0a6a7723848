import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell

// One labelled field of the master-data forms: the label (a red " *" after a required one), a
// filled light-grey box (orange frame while focused, red when its check failed, none when
// disabled) with its hint, an optional character counter and the check's message under it. One
// line, or up to two lines for an address.
Column {
    id: root
    property string label
    property bool required: false
    property string text
    property string hint
    property string error
    property int maximumLength: 32767
    property bool counter: false
    property int counterLimit: 25
    property int inputHints: Qt.ImhNone
    property bool multiLine: false
    property string fieldName: "field"
    readonly property string shownText: root.multiLine ? area.text : line.text
    signal edited(string text)
    spacing: 6

    Text {
        text: root.required ? root.label + " <font color=\"" + Theme.requiredMark + "\">*</font>" : root.label
        textFormat: Text.StyledText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelLarge
        font.weight: Font.Medium
    }
    TextField {
        id: line
        objectName: root.fieldName
        visible: !root.multiLine
        enabled: root.enabled
        width: root.width
        height: 48
        text: root.text
        maximumLength: root.maximumLength
        placeholderText: root.hint
        placeholderTextColor: Theme.hint
        color: enabled ? Theme.text : Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        leftPadding: 12
        rightPadding: 12
        inputMethodHints: root.inputHints
        background: Rectangle {
            radius: 8
            color: Theme.surfaceMuted
            border.width: !line.enabled ? 0 : (line.activeFocus || root.error.length > 0 ? 1 : 0)
            border.color: root.error.length > 0 ? Theme.error : Theme.primary
        }
        onTextEdited: root.edited(line.text)
    }
    TextArea {
        id: area
        objectName: root.fieldName + "Area"
        visible: root.multiLine
        enabled: root.enabled
        width: root.width
        // Two lines at most before it scrolls within itself.
        height: Math.max(48, Math.min(contentHeight, font.pixelSize * 2.8) + topPadding + bottomPadding)
        wrapMode: TextEdit.Wrap
        text: root.text
        placeholderText: root.hint
        placeholderTextColor: Theme.hint
        color: enabled ? Theme.text : Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        leftPadding: 12
        rightPadding: 12
        topPadding: 13
        bottomPadding: 13
        background: Rectangle {
            radius: 8
            color: Theme.surfaceMuted
            border.width: !area.enabled ? 0 : (area.activeFocus ? 1 : 0)
            border.color: Theme.primary
        }
        onTextChanged: if (area.activeFocus) root.edited(area.text)
    }
    Item {
        width: root.width
        height: Math.max(root.error.length > 0 ? errorText.implicitHeight : 0, root.counter ? counterText.implicitHeight : 0)
        visible: height > 0
        Text {
            id: errorText
            objectName: root.fieldName + "Error"
            visible: text.length > 0
            width: parent.width - (counterText.visible ? counterText.width + 8 : 0)
            text: root.error
            color: Theme.error
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
        Text {
            id: counterText
            visible: root.counter
            anchors.right: parent.right
            text: root.shownText.length + "/" + root.counterLimit
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
    }
}
