import QtQuick
import Pos.Shell

// A "Back" button, a third of the screen wide.
ButtonContainer {
    property real screenWidth: parent ? parent.width : 1280
    implicitWidth: screenWidth * 0.33
    implicitHeight: Math.max(44, AppConstants.kIconButtonSmallSize)
    text: S.back
}
