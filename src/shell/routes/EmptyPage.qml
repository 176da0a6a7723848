import QtQuick

// The route "/": a page with an empty body.
Item {
    objectName: "emptyPage"
}
