#pragma once
// The pull-to-refresh marks of a list: the header's (a refresh running, completed or failed) and
// the footer's (loading the next page, ready for more, no more data, failed). The list asks
// through refresh() and loadMore(); whoever loads reports the outcome. No-more-data stays until
// reset(), so pulling up past the last page asks for nothing. Shared by the lists that page this
// way (order history, stock requests).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

class PullRefreshController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its list's view model")
    // "idle", "refreshing", "completed", "failed"
    Q_PROPERTY(QString headerStatus READ headerStatus NOTIFY changed FINAL)
    // "idle", "loading", "canLoading", "noMore", "failed" (the kit's LoadMoreFooter reads these)
    Q_PROPERTY(QString footerStatus READ footerStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY changed FINAL)
public:
    explicit PullRefreshController(QObject* parent = nullptr);

    QString headerStatus() const { return header_; }
    QString footerStatus() const { return footer_; }
    bool canLoadMore() const { return footer_ != QLatin1String("noMore") && footer_ != QLatin1String("loading"); }

    // The list's gestures: each answers whether a load should start.
    bool beginRefresh();
    bool beginLoad();

    void refreshCompleted();
    void refreshFailed();
    void loadComplete();
    void loadNoData();
    void loadFailed();
    // Clears the no-more-data mark (a reload starts paging again).
    void resetNoData();

    // How far a finger has pulled past an edge during one drag. The list re-lays out its
    // delegates of differing heights while being dragged and then puts its content back on the
    // edge at once; such a jump is not the finger going back and keeps what was pulled.
    Q_INVOKABLE void beginPull();
    Q_INVOKABLE void trackPull(qreal pastEdge);
    Q_INVOKABLE bool pulledFar(qreal distance) const { return pull_ >= distance; }
    qreal pulled() const { return pull_; }

Q_SIGNALS:
    void changed();

private:
    void set(const QString& header, const QString& footer);
    QString header_ = QStringLiteral("idle");
    QString footer_ = QStringLiteral("idle");
    qreal pull_ = 0;
    qreal lastPastEdge_ = 0;
};

}  // namespace pos
