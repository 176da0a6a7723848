import QtQuick

// A paged list of the stock requests and lost goods reports: a list view that holds what its
// footer (InboundListParts) shows, the paging status and whether it shows, and is asked through
// retryRequested() to load the failed page again.
ListView {
    property string footerStatus: "idle"
    property bool footerShown: false
    signal retryRequested()
}
