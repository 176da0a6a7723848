import QtQuick
import Pos.Shell

// An empty or failed state: picture, message and a Back button.
Column {
    id: root
    property string image: "qrc:/assets/images/normal_empty.svg"
    property string message: S.loadFail
    signal back()
    spacing: 0
    // The pictures are drawn as vectors: rendered at the size shown.
    Image { objectName: "emptyPicture"; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; sourceSize.width: 140; sourceSize.height: 140
        source: root.image; fillMode: Image.PreserveAspectFit
        SvgIcon { anchors.fill: parent; visible: parent.status !== Image.Ready; source: "assets/icons/img_default.svg" } }
    Item { width: 1; height: 24 }
    // A message wider than the screen wraps, centred.
    Text { objectName: "emptyMessage"; anchors.horizontalCenter: parent.horizontalCenter; text: root.message; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
        width: Math.min(implicitWidth, (root.parent ? root.parent.width : 1280) - 32); wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
    Item { width: 1; height: 40 }
    ButtonGoBack { anchors.horizontalCenter: parent.horizontalCenter; screenWidth: root.parent ? root.parent.width : 1280; onPressed: root.back() }
    Item { width: 1; height: 40 }
}
