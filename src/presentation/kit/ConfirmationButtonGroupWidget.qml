import QtQuick
import QtQuick.Layouts
import Pos.Shell

// The confirm / cancel pair at the foot of sheets and dialogs (vertical on small devices).
Item {
    id: root
    property bool isDisableConfirm: false
    property string confirmText: S.confirm
    property string cancelText: S.cancel
    property bool isLoading: false
    property bool showCancel: true
    property real padding: 16
    property bool smallDevice: AppHandler.isSmallDevice
    property bool vertical: smallDevice
    signal confirm()
    signal cancel()
    readonly property real buttonHeight: smallDevice ? AppConstants.kIconButtonSmallSize : AppConstants.kIconButtonSize
    // A finger or the mouse is down on one of the buttons.
    readonly property bool held: cancelWide.held || confirmButton.held || cancelTall.held
    implicitWidth: 400
    implicitHeight: layout.implicitHeight + 2 * padding
    GridLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: root.padding
        flow: root.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rowSpacing: 8
        columnSpacing: 16
        ButtonContainer {
            id: cancelWide
            objectName: "groupCancel"
            visible: root.showCancel && !root.vertical
            Layout.fillWidth: true; Layout.preferredWidth: 1
            implicitHeight: root.buttonHeight
            backgroundColor: Theme.divider; textColor: Theme.text
            text: root.cancelText
            onPressed: root.cancel()
        }
        ButtonContainer {
            id: confirmButton
            objectName: "groupConfirm"
            Layout.fillWidth: true; Layout.preferredWidth: 1
            implicitHeight: root.buttonHeight
            text: root.confirmText
            disabled: root.isDisableConfirm
            loading: root.isLoading
            onPressed: root.confirm()
        }
        ButtonContainer {
            id: cancelTall
            objectName: "groupCancel"
            visible: root.showCancel && root.vertical
            Layout.fillWidth: true
            implicitHeight: root.buttonHeight
            backgroundColor: Theme.divider; textColor: Theme.text
            text: root.cancelText
            onPressed: root.cancel()
        }
    }
}
