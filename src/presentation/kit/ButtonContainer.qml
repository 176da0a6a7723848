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
    property color disabledColor: Theme.divider
    property color borderColor: "transparent"
    property real borderWidth: 0
    property string throttleTag: "buttonContainer"
    property real radius: 12
    property real padding: 16
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property bool interactive: !loading && !disabled
    // A finger or the mouse is down on the button.
    readonly property bool held: area.pressed
    signal pressed()

    implicitHeight: smallDevice ? AppConstants.kMobileButtonHight : AppConstants.kButtonHight
    implicitWidth: Math.max(implicitHeight, contentRow.implicitWidth + 2 * padding)

    // The default title's natural width, measured apart from the laid-out title: a text's own
    // implicit width, read while its width follows this button's, loops back into the button.
    TextMetrics {
        id: titleMetrics
        text: root.text
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        font.weight: Font.DemiBold
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.disabled ? root.disabledColor : root.backgroundColor
        border.color: root.borderColor
        border.width: root.borderWidth
        Rectangle { anchors.fill: parent; radius: parent.radius; color: Theme.pressOverlay; opacity: area.pressed ? 0.08 : 0 }
    }
    KitSpinner { anchors.centerIn: parent; visible: root.loading; width: 30; height: 30; color: "white" }
    Item {
        id: contentRow
        visible: !root.loading
        anchors.fill: parent
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        readonly property real leadingWidth: leadingSlot.item ? leadingSlot.implicitWidth + 8 : 0
        // A title of the user's own gives its laid-out width (a wrapping text computes its
        // implicit width while it is read, which loops back here when its width follows ours).
        readonly property real titleWidth: root.titleComponent ? (titleSlot.item ? titleSlot.item.width : 0)
                                                               : Math.ceil(titleMetrics.advanceWidth)
        implicitWidth: leadingWidth + titleWidth
        ComponentSlot { id: leadingSlot; sourceComponent: root.leading; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter }
        ComponentSlot {
            id: titleSlot
            sourceComponent: root.titleComponent ? root.titleComponent : defaultTitle
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: root.leading ? undefined : parent.horizontalCenter
            anchors.right: root.leading ? parent.right : undefined
        }
    }
    // A title wider than the button shrinks to fit it.
    Component {
        id: defaultTitle
        Text {
            objectName: "buttonTitle"
            text: root.text
            color: root.disabled ? Theme.disabledText : root.textColor
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.min(root.fontSize, 10)
            elide: Text.ElideRight
            width: Math.max(0, Math.min(contentRow.titleWidth, contentRow.width - contentRow.leadingWidth))
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // At least 44 x 44 px around the centre, however small a screen draws the button.
    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(parent.width, 44)
        height: Math.max(parent.height, 44)
        enabled: root.interactive
        onClicked: if (TapThrottle.tap(root.throttleTag)) root.pressed()
    }
}
