import QtQuick
import Pos.App
import QtQuick.Controls.Basic
import Pos.Shell

// The root StackView, driven only by the root navigator's signals. The transition of each change
// is the one of the route it concerns: the route's own on push and replace, the popped route's on
// pop (slide up, fade, or the standard one).
StackView {
    id: stack
    objectName: "rootStack"
    property string kind: "standard"

    function pageFor(url) {
        const c = Qt.createComponent(url)
        if (c.status === Component.Error) console.error("page failed to load: " + url + ": " + c.errorString())
        return c
    }

    Connections {
        target: RootNavigator
        function onPushRequested(id, url, properties, transition) {
            // The first page (the splash) is there from the window's first frame, not faded in.
            // (An immediate push would leave the page at the first value of the route's animators.)
            stack.kind = stack.depth === 0 ? "none" : transition
            stack.push(stack.pageFor(url), properties)
        }
        function onReplaceTopRequested(id, url, properties, transition) {
            stack.kind = stack.depth === 0 ? "none" : transition
            if (stack.depth === 0) stack.push(stack.pageFor(url), properties)
            else stack.replace(stack.pageFor(url), properties)
        }
        function onResetRequested(id, url, properties, transition) {
            stack.kind = transition
            stack.replace(null, stack.pageFor(url), properties)
        }
        function onPopRequested(toDepth, transition) {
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
