pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// The standard button: an orange face (or the disabled grey), a label, an optional leading view,
// a spinner while loading. Taps pass the shared throttle of its tag (300 ms).
Item {
    id: root
    property string text
    property color textColor: "white"
    property real fontSize: Theme.titleMedium
    property Component titleComponent
    property Component leading
    property bool loading: false
    property bool disabled: false
    property color backgroundColor: Theme.primary
    property color disabledColor: "#E9EAEC"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property string throttleTag: "buttonContainer"
    property real radius: 12
    property real padding: 16
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property bool interactive: !loading && !disabled
    signal pressed()

    implicitHeight: smallDevice ? AppConstants.kMobileButtonHight : AppConstants.kButtonHight
    implicitWidth: Math.max(implicitHeight, contentRow.implicitWidth + 2 * padding)

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.disabled ? root.disabledColor : root.backgroundColor
        border.color: root.borderColor
        border.width: root.borderWidth
        Rectangle { anchors.fill: parent; radius: parent.radius; color: "#000000"; opacity: area.pressed ? 0.08 : 0 }
    }
    KitSpinner { anchors.centerIn: parent; visible: root.loading; width: 30; height: 30; color: "white" }
    Item {
        id: contentRow
        visible: !root.loading
        anchors.fill: parent
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        // The title's own width: the slot takes the title's laid-out width, which follows this
        // row's width, so a button without a set width would shrink to an ellipsis.
        implicitWidth: (leadingSlot.item ? leadingSlot.implicitWidth + 8 : 0) + (titleSlot.item ? titleSlot.item.implicitWidth : 0)
        ComponentSlot { id: leadingSlot; sourceComponent: root.leading; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter }
        ComponentSlot {
            id: titleSlot
            sourceComponent: root.titleComponent ? root.titleComponent : defaultTitle
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: root.leading ? undefined : parent.horizontalCenter
            anchors.right: root.leading ? parent.right : undefined
        }
    }
    Component {
        id: defaultTitle
        Text {
            text: root.text
            color: root.disabled ? Theme.disabledText : root.textColor
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            width: Math.min(implicitWidth, contentRow.width)
            horizontalAlignment: Text.AlignHCenter
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.interactive
        onClicked: if (TapThrottle.tap(root.throttleTag)) root.pressed()
    }
}
