import QtQuick
import QtQuick.Window

Window {
    id: root
    width: 1280
    height: 900
    visible: true
    title: "POS"
}
