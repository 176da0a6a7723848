#pragma once
// What the page selector under paged tables shows: the item range, the page buttons (with
// ellipses) and which of Previous and Next can be used. The screen owns the page and the size;
// the selector only reports the user's choice.
#include <QObject>
#include <QVariantList>
#include <vector>

namespace pos {

class PageSelectorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY changed FINAL)
    Q_PROPERTY(int totalItems READ totalItems WRITE setTotalItems NOTIFY changed FINAL)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY changed FINAL)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY changed FINAL)
    Q_PROPERTY(int firstItem READ firstItem NOTIFY changed FINAL)
    Q_PROPERTY(int lastItem READ lastItem NOTIFY changed FINAL)
    // Page numbers; 0 stands for an ellipsis.
    Q_PROPERTY(QVariantList pages READ pagesVariant NOTIFY changed FINAL)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed FINAL)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed FINAL)
public:
    static constexpr int kWideLayoutWidth = 600;  // logical pixels

    using QObject::QObject;

    static int totalPagesOf(int totalItems, int pageSize);
    static std::vector<int> pageButtons(int totalPages, int currentPage);
    Q_INVOKABLE static bool isWide(double width) { return width >= kWideLayoutWidth; }
    // The first and last item shown on a page (0 and 0 without items).
    Q_INVOKABLE static int firstItemOf(int currentPage, int pageSize, int totalItems);
    Q_INVOKABLE static int lastItemOf(int currentPage, int pageSize, int totalItems);

    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    int totalItems() const { return totalItems_; }
    void setTotalItems(int total);
    int pageSize() const { return pageSize_; }
    void setPageSize(int size);
    bool loading() const { return loading_; }
    void setLoading(bool loading);
    int totalPages() const { return totalPagesOf(totalItems_, pageSize_); }
    int firstItem() const;
    int lastItem() const;
    QVariantList pagesVariant() const;
    bool canPrevious() const { return !loading_ && currentPage_ >= 2; }
    bool canNext() const { return !loading_ && currentPage_ < totalPages(); }

Q_SIGNALS:
    void changed();

private:
    int currentPage_ = 1;
    int totalItems_ = 0;
    int pageSize_ = 10;
    bool loading_ = false;
};

}  // namespace pos
