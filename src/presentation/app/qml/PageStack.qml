import QtQuick
import Pos.App
import QtQuick.Controls.Basic
import Pos.Shell

// The root StackView, driven only by the root navigator's signals, which PageRequests hands on in
// their order. The transition of each change is the one of the route it concerns: the route's own
// on push and replace, the popped route's on pop (slide up, fade, or the standard one).
StackView {
    id: stack
    objectName: "rootStack"
    property string kind: "standard"

    function pageFor(url) {
        const c = Qt.createComponent(url)
        if (c.status === Component.Error) console.error("page failed to load: " + url + ": " + c.errorString())
        return c
    }

    // Where the pages made ahead of their change are made: hidden, at the stack's size.
    Item {
        id: ahead
        anchors.fill: parent
        visible: false
    }
    // The navigator's requests in their order; a page made ahead comes as the item itself.
    PageRequests {
        id: requests
        navigator: RootNavigator
        holder: ahead
        onPush: function (url, made, properties, transition) {
            // The first page (the splash) is there from the window's first frame, not faded in.
            // (An immediate push would leave the page at the first value of the route's animators.)
            stack.kind = stack.depth === 0 ? "none" : transition
            if (made) stack.push(made)
            else stack.push(stack.pageFor(url), properties)
        }
        onReplaceTop: function (url, made, properties, transition) {
            stack.kind = stack.depth === 0 ? "none" : transition
            const page = made ? made : stack.pageFor(url)
            if (stack.depth === 0) stack.push(page, made ? {} : properties)
            else stack.replace(page, made ? {} : properties)
        }
        onReset: function (url, made, properties, transition) {
            stack.kind = transition
            if (made) stack.replace(null, made)
            else stack.replace(null, stack.pageFor(url), properties)
        }
        onPopTo: function (toDepth, transition) {
            stack.kind = transition
            if (toDepth >= 1 && toDepth < stack.depth) stack.pop(stack.get(toDepth - 1))
        }
    }

    // Slide up: 200 ms in from one page height below with the ease curve; 300 ms back.
    Transition {
        id: slideIn
        YAnimator { from: stack.height; to: 0; duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1.0, 1, 1] }
    }
    Transition {
        id: slideOut
        YAnimator { from: 0; to: stack.height; duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1.0, 1, 1] }
    }
    // Fade: 100 ms in with ease-out, 300 ms back.
    Transition {
        id: fadeIn
        OpacityAnimator { from: 0; to: 1; duration: 100; easing.type: Easing.Bezier; easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1, 1] }
    }
    Transition {
        id: fadeOut
        OpacityAnimator { from: 1; to: 0; duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1, 1] }
    }
    // Standard: a short fade and rise, as the desktop toolkit default.
    Transition {
        id: standardIn
        ParallelAnimation {
            OpacityAnimator { from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
            YAnimator { from: 24; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
    }
    Transition {
        id: standardOut
        OpacityAnimator { from: 1; to: 0; duration: 200; easing.type: Easing.InCubic }
    }
    Transition { id: stay }

    pushEnter: kind === "none" ? stay : (kind === "slide" ? slideIn : (kind === "fade" ? fadeIn : standardIn))
    pushExit: stay
    replaceEnter: kind === "slide" ? slideIn : (kind === "fade" ? fadeIn : standardIn)
    replaceExit: standardOut
    popEnter: stay
    popExit: kind === "slide" ? slideOut : (kind === "fade" ? fadeOut : standardOut)
}
