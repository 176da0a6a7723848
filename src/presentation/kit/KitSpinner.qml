import QtQuick

// A circle spinner (1200 ms a turn).
Item {
    id: root
    property color color: "white"
    property real lineWidth: 2
    implicitWidth: 30
    implicitHeight: 30
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.strokeStyle = root.color;
            ctx.lineWidth = root.lineWidth;
            ctx.lineCap = "round";
            ctx.beginPath();
            ctx.arc(width / 2, height / 2, Math.min(width, height) / 2 - root.lineWidth, 0, Math.PI * 1.5);
            ctx.stroke();
        }
        RotationAnimator on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: root.visible && root.opacity > 0 }
    }
}
