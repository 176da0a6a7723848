pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// Device type and paper of a printer whose model the terminal does not know. The choice stays
// on this page until "Complete".
Rectangle {
    id: root
    objectName: "modelEditorPage"
    required property PrinterStationViewModel vm
    required property var editor
    readonly property bool small: root.vm.small
    color: "white"
    Component.onCompleted: root.vm.beginModelEdit()

    HardwareHeader { id: header; title: S.printerEditDevice; small: root.small; onBack: root.editor.pop() }
    Column {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: root.small ? 16 : 24 }
        spacing: 12
        OptionHeading { title: S.printerOptionDeviceType; required: true; small: root.small }
        Flow {
            width: parent.width
            spacing: 48
            ChoiceRadio { objectName: "typeThermal"; text: root.vm.deviceTypeName("thermal"); small: root.small; checked: root.vm.workDeviceType === "thermal"; onChosen: root.vm.setWorkDeviceType("thermal") }
            ChoiceRadio { objectName: "typeDotMatrix"; text: root.vm.deviceTypeName("dot_matrix"); small: root.small; checked: root.vm.workDeviceType === "dot_matrix"; onChosen: root.vm.setWorkDeviceType("dot_matrix") }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        OptionHeading { title: S.printerOptionPaperSize; required: true; small: root.small }
        Flow {
            width: parent.width
            spacing: 48
            Repeater {
                model: ["mm76", "mm80", "mm58"]
                ChoiceRadio {
                    id: paper
                    required property string modelData
                    objectName: "paper_" + paper.modelData
                    text: root.vm.paperName(paper.modelData)
                    small: root.small
                    checked: root.vm.workPaperSize === paper.modelData
                    onChosen: root.vm.setWorkPaperSize(paper.modelData)
                }
            }
        }
    }
    ButtonContainer {
        objectName: "modelComplete"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.small ? 16 : 24 }
        text: S.printerCreateConfirm
        onPressed: { root.vm.confirmModel(); root.editor.pop() }
    }
}
