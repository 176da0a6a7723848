import QtQuick
import Pos.Widgets
import Pos.Shell

// A read-only field that opens the date and/or time picker; it never keeps the focus.
FormContainer {
    id: root
    property string name
    property string inputType: "date"   // "date", "time", "both"
    property var value                  // a Date or undefined
    property string placeholder
    property string format: inputType === "time" ? "HH:mm" : (inputType === "both" ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd")
    property date lastDate: new Date(2100, 0, 1)
    signal changed(var value)
    readonly property bool pickerOpen: datePicker.opened || timePicker.opened
    hasError: isRequired && fieldState.hasError
    errorText: fieldState.errorText
    onFrameTapped: open()

    FormFieldState { id: fieldState; name: root.name; required: root.isRequired }

    Text {
        width: parent.width
        text: root.value ? Qt.formatDateTime(root.value, root.format) : root.placeholder
        color: root.value ? Theme.text : Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
    suffix: SvgIcon {
        source: "assets/icons/ic_calendar.svg"
        MouseArea { anchors.fill: parent; onClicked: root.open() }
    }
    CustomDatePicker {
        id: datePicker
        lastDate: root.lastDate
        onFinished: (result) => {
            if (result === undefined) return
            if (root.inputType === "both") { root._pendingDate = result; timePicker.openAt(root.value ? root.value.getHours() : 12, root.value ? root.value.getMinutes() : 0); return }
            root._take(result)
        }
    }
    InputTimePicker {
        id: timePicker
        onFinished: (result) => {
            if (root.inputType === "time") {
                if (result !== undefined) { const d = new Date(1, 0, 1, result.hour, result.minute); d.setFullYear(1); root._take(d) }
                return
            }
            const base = root._pendingDate
            let h = 0, m = 0
            if (result !== undefined) { h = result.hour; m = result.minute }
            else if (root.value) { h = root.value.getHours(); m = root.value.getMinutes() }
            root._take(new Date(base.getFullYear(), base.getMonth(), base.getDate(), h, m))
        }
    }
    property var _pendingDate
    function _take(v) { value = v; fieldState.didChange(v); changed(v) }
    function open() {
        if (!enabled) return
        if (inputType === "time") timePicker.openAt(value ? value.getHours() : 12, value ? value.getMinutes() : 0)
        else datePicker.openAt(value ? value : new Date())
    }
}
