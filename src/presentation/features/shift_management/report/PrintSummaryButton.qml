pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// "Print summary" of the summary reports, its printer icon before the label, always enabled.
ButtonContainer {
    id: root
    objectName: "printSummaryButton"
    text: S.printSummary
    throttleTag: "printSummary"
    titleComponent: Component {
        Row {
            spacing: 8
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "print"; size: 22; color: "white" }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: "white"
                font.family: Theme.fontFamily; font.pixelSize: root.fontSize; font.weight: Font.DemiBold
            }
        }
    }
}
