pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// Sign-out: end the shift (only while one is open) or take a lunch break, which keeps the
// shift open for the next sign-in. Closing the popup changes nothing.
BasePopup {
    id: popup
    objectName: "logoutPopup"
    property HomeViewModel screen
    content: Component {
        Column {
            spacing: 16
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: S.logout
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 24; font.weight: Font.Bold
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: "<b>" + S.outShiftTitle + "</b>" + S.outShiftContent
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
            }
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "logout"; size: 96; color: Theme.primary }
            ButtonContainer {
                objectName: "logoutEndShift"
                visible: popup.screen && popup.screen.hasShift
                width: parent.width
                text: S.logoutWithEndShift
                loading: popup.screen && popup.screen.busy
                onPressed: popup.screen.endShift()
            }
            ButtonContainer {
                objectName: "logoutLunchBreak"
                width: parent.width
                text: S.lunchBreak
                textColor: Theme.primary
                backgroundColor: Theme.primarySurface
                onPressed: popup.screen.lunchBreak()
            }
        }
    }
}
