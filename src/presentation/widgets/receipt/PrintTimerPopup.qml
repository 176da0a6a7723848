pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// "Your receipt will be available shortly." while a receipt prints. The caller keeps this
// object and closes it through it (done()), so closing it can never close another screen; a
// second done() does nothing.
BasePopup {
    id: popup
    objectName: "printTimerPopup"
    hasIconClose: false
    isDismissible: false
    function done() { if (popup.opened) popup.close() }
    content: Component {
        Column {
            spacing: 16
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "print"; size: popup.smallDevice ? 100 : 200; color: Theme.primary }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: S.receiptWillBeAvailable
                color: Theme.text; font.family: Theme.fontFamily; font.weight: Font.Medium
                font.pixelSize: popup.smallDevice ? 24 : 32
            }
        }
    }
}
