import QtQuick
import Pos.Shell
import Pos.Widgets

// The history button: the full-width "History" under the desktop shift card, or the small-device
// header's square icon button (`compact`).
ButtonContainer {
    id: root
    objectName: "shiftHistoryButton"
    property bool compact: AppHandler.isSmallDevice
    signal tapped()
    implicitWidth: compact ? AppConstants.kIconButtonSize : 200
    implicitHeight: compact ? AppConstants.kIconButtonSize : AppConstants.kButtonHight
    padding: compact ? 0 : 16
    text: compact ? "" : S.history
    textColor: Theme.primary
    backgroundColor: "#FFF2EB"
    throttleTag: "shiftHistory"
    titleComponent: compact ? icon : null
    Component { id: icon; MaterialIcon { name: "receipt_long"; color: Theme.primary } }
    onPressed: root.tapped()
}
