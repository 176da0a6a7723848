import QtQuick
import Pos.Shared
import QtWebEngine

// The browser engine's view, loaded only where QtWebEngine is available. Every decision is the
// handler's: which navigations load, which go to the system, which are refused.
WebEngineView {
    id: view
    objectName: "webEngineView"
    required property WebviewHandler handler
    profile: view.handler.profile as WebEngineProfile
    backgroundColor: "white"
    settings.javascriptEnabled: true
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.pluginsEnabled: false
    // Other schemes reach the handler only after a tap; it launches tel: and mailto: itself.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowUnknownUrlSchemesFromUserInteraction

    onNavigationRequested: (request) => {
        if (!view.handler.loadsInView(request.url, request.isMainFrame))
            request.reject()
    }
    // Links that ask for a new window open here, under the same rules.
    onNewWindowRequested: (request) => {
        if (view.handler.loadsInView(request.requestedUrl, true))
            view.url = request.requestedUrl
    }
    onUrlChanged: view.handler.viewUrlChanged(view.url)
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => view.handler.pageConsoleMessage(level, message, lineNumber, sourceID)
    onLoadingChanged: (info) => {
        if (info.status === WebEngineLoadingInfo.LoadSucceededStatus)
            view.handler.viewLoadFinished(info.url)
    }

    Connections {
        target: view.handler
        function onLoadRequested(address: url) { view.url = address }
        function onReloadRequested() { view.reload() }
        function onRunJavaScriptRequested(script: string) { view.runJavaScript(script) }
    }
}
