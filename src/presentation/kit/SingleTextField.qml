import QtQuick
import Pos.Widgets
import Pos.Shell

// A named text field in the kit's frame. With a controller (MaskedTextController,
// MoneyMaskedTextController) every edit goes through it and the field shows its masked text.
// Validation ("required", "email", "mobile") shows only after the user's first change.
FormContainer {
    id: root
    property string name
    property TextMaskController controller
    property string initialValue
    property string placeholder
    property bool obscureText: false
    property int maxLength: 32767
    property int inputMethodHints: Qt.ImhNone
    property string validator
    readonly property string value: input.text
    readonly property alias formState: fieldState
    readonly property alias textInput: input
    signal changed(string value)
    signal submitted(string value)

    focused: input.activeFocus
    hasError: fieldState.hasError
    errorText: fieldState.errorText
    onFrameTapped: input.forceActiveFocus()

    FormFieldState { id: fieldState; name: root.name; required: root.isRequired; validator: root.validator }

    TextInput {
        id: input
        width: parent.width
        enabled: root.enabled
        clip: true
        maximumLength: root.maxLength
        echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        inputMethodHints: root.inputMethodHints
        color: root.enabled ? Theme.text : Theme.inputTextDisabled
        font.family: Theme.fontFamily
        font.pixelSize: 14
        selectByMouse: true
        Component.onCompleted: {
            text = root.controller ? root.controller.text : root.initialValue
            fieldState.setValue(text)
        }
        onTextEdited: {
            if (root.controller) {
                root.controller.text = text
                if (text !== root.controller.text) text = root.controller.text
                cursorPosition = length
            }
            fieldState.didChange(text)
            root.changed(text)
        }
        onAccepted: root.submitted(text)
        Text {
            anchors.fill: parent
            visible: input.text.length === 0
            text: root.placeholder
            color: Theme.hint
            font: input.font
            elide: Text.ElideRight
        }
    }
    Connections {
        target: root.controller
        ignoreUnknownSignals: true
        function onTextChanged() {
            if (input.text !== root.controller.text) {
                input.text = root.controller.text
                input.cursorPosition = input.length
                fieldState.didChange(input.text)
                root.changed(input.text)
            }
        }
    }
    // Sets the value as the form does (reset, set by name).
    function setValue(text) {
        if (root.controller) { root.controller.text = text; input.text = root.controller.text }
        else input.text = text
        input.cursorPosition = input.length
        fieldState.setValue(input.text)
    }
}
