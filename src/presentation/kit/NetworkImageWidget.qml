import QtQuick
import QtQuick.Window
import Pos.Widgets

// A product, category or menu picture: a shimmer while it loads (and only then), the default-image icon when it
// cannot be loaded (a local file that is not there is never asked for); a blank address shows the shimmer for 1 second, then the icon.
// The picture is decoded at the size it is shown (in device pixels), not at the size it was
// taken: a camera picture in a tile would otherwise keep megabytes for a few hundred pixels. It is
// asked for once the widget has its size, so that it is never decoded whole first.
Item {
    id: root
    property string address
    property string resolvedUrl: address.trim()   // the caller completes relative addresses
    property int fillMode: Image.PreserveAspectCrop
    // A local file that is not there shows the icon at once and is never asked for.
    readonly property bool missingLocal: KitLayout.isMissingLocalPicture(resolvedUrl)
    readonly property string shown: resolvedUrl.length === 0 ? (blankTimer.expired ? "icon" : "placeholder")
                                  : root.missingLocal ? "icon"
                                  : (image.status === Image.Ready ? "image" : (image.status === Image.Error ? "icon" : "placeholder"))
    implicitWidth: 100
    implicitHeight: 100
    Image {
        id: image
        anchors.fill: parent
        objectName: "networkImage"
        readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        readonly property bool sized: root.width > 0 && root.height > 0
        source: image.sized && !root.missingLocal ? root.resolvedUrl : ""
        sourceSize: image.sized ? Qt.size(Math.ceil(root.width * image.pixelRatio), Math.ceil(root.height * image.pixelRatio)) : undefined
        fillMode: root.fillMode
        asynchronous: true
        cache: true
        opacity: root.shown === "image" ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }
    // Faded out, the shimmer is hidden too, so that its sweep stops and asks for no more frames.
    ShimmerSkeleton {
        id: skeleton
        anchors.fill: parent
        opacity: root.shown === "placeholder" ? 1 : 0
        visible: skeleton.opacity > 0
        Behavior on opacity { NumberAnimation { duration: root.resolvedUrl.length === 0 ? 500 : 1000 } }
    }
    SvgIcon {
        anchors.centerIn: parent
        width: root.width; height: root.height
        visible: root.shown === "icon"
        source: "assets/icons/img_default.svg"
    }
    Timer { id: blankTimer; property bool expired: false; interval: 1000; running: root.resolvedUrl.length === 0; onTriggered: expired = true }
}
