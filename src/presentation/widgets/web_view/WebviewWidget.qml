import QtQuick
import Pos.Shell
import Pos.Shared
import Pos.Widgets
// One embedded web page. The owner gives the address and the request headers, and gets the
// handler through created(handler) (null when this terminal cannot show web pages, in which
// case a notice stands in the page's place). The browser engine is loaded only when available.
Item {
    id: root
    objectName: "webviewWidget"
    property string url
    property var headers: ({})
    signal created(var handler)
    readonly property bool showsPage: engine.status === Loader.Ready

    WebviewHandler { id: handler }

    Rectangle { anchors.fill: parent; color: "white" }

    Loader {
        id: engine
        anchors.fill: parent
        asynchronous: false
        onLoaded: handler.loadUrl(root.url, root.headers)
    }

    Component.onCompleted: {
        if (handler.available)
            engine.setSource("WebEngineContent.qml", { handler: handler })
        root.created(handler.available && engine.status !== Loader.Error ? handler : null)
    }
    Component.onDestruction: handler.dispose()
    onUrlChanged: if (engine.status === Loader.Ready) handler.loadUrl(root.url, root.headers)

    Column {
        objectName: "webviewUnavailable"
        visible: engine.status !== Loader.Ready
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        spacing: 12
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "warning"
            size: 40
            color: Theme.textSecondary
        }
        Text {
            width: parent.width
            text: handler.unavailableText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 16
            color: Theme.textSecondary
        }
    }
}
