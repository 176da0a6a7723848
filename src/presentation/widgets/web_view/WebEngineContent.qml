import QtQuick
import Pos.Shared
import QtWebEngine

// The browser engine's view, loaded only where QtWebEngine is available. Every decision is the
// handler's: which navigations load, which go to the system, which are refused.
WebEngineView {
    id: view
    objectName: "webEngineView"
    required property var handler
    profile: handler.profile
    backgroundColor: "white"
    settings.javascriptEnabled: true
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.pluginsEnabled: false
    // Other schemes reach the handler only after a tap; it launches tel: and mailto: itself.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowUnknownUrlSchemesFromUserInteraction

    onNavigationRequested: function(request) {
        if (view.handler.navigationAction(request.url, request.isMainFrame) !== 0)
            request.reject()
    }
    // Links that ask for a new window open here, under the same rules.
    onNewWindowRequested: function(request) {
        if (view.handler.navigationAction(request.requestedUrl, true) === 0)
            view.url = request.requestedUrl
    }
    onUrlChanged: view.handler.viewUrlChanged(view.url)
    onJavaScriptConsoleMessage: function(level, message, lineNumber, sourceID) {
        view.handler.pageConsoleMessage(level, message, lineNumber, sourceID)
    }
    onLoadingChanged: function(info) {
        if (info.status === WebEngineLoadingInfo.LoadSucceededStatus)
            view.handler.viewLoadFinished(info.url)
    }

    Connections {
        target: view.handler
        function onLoadRequested(url) { view.url = url }
        function onReloadRequested() { view.reload() }
        function onRunJavaScriptRequested(script) { view.runJavaScript(script) }
    }
}
