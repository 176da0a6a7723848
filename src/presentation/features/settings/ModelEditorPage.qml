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
    readonly property bool small: root.vm.small
    color: "white"
    Component.onCompleted: root.vm.beginModelEdit()

    // One paper size of the choice.
    component PaperChoice: ChoiceRadio {
        id: paper
        required property string size
        objectName: "paper_" + paper.size
        text: root.vm.paperName(paper.size)
        small: root.small
        checked: root.vm.workPaperSize === paper.size
        onChosen: root.vm.setWorkPaperSize(paper.size)
    }

    HardwareHeader { id: header; title: S.printerEditDevice; small: root.small; onBack: root.vm.back() }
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
            PaperChoice { size: "mm76" }
            PaperChoice { size: "mm80" }
            PaperChoice { size: "mm58" }
        }
    }
    ButtonContainer {
        objectName: "modelComplete"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.small ? 16 : 24 }
        text: S.printerCreateConfirm
        onPressed: { root.vm.confirmModel(); root.vm.back() }
    }
}
