import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// The shift screens' two empty views: "An error has occurred" after a failed load and "Not in
// shift" when the back office holds no open shift; each with its Back button.
Item {
    id: root
    required property ShiftScreenViewModel vm
    signal back()
    visible: vm.view !== "content"
    EmptyWidget {
        objectName: root.vm.view === "failure" ? "shiftLoadFailed" : "shiftNotInShift"
        anchors.centerIn: parent
        image: root.vm.view === "failure" ? "qrc:/assets/images/normal_empty.svg" : "qrc:/assets/images/no_appointment.svg"
        message: root.vm.view === "failure" ? S.loadFail : S.notInShift
        onBack: root.back()
    }
}
