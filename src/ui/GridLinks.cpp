#include "GridLinks.h"

#include "DBGrid.h"
#include "Desktop.h"
#include "ErrorRouting.h"
#include "LanguageDispatcher.h"
#include "db/Field.h"
#include "db/Query.h"

#include <QApplication>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QUrl>

namespace ui {
namespace {

bool isLinkColumn(DBGrid& grid, const QString& fieldName, const QModelIndex& index) {
    db::Query* q = grid.dataSource();
    return q != nullptr && q->isActive() && index.isValid() && index.column() < q->fieldCount() &&
           q->field(index.column()).fieldName().compare(fieldName, Qt::CaseInsensitive) == 0;
}

class LinkDelegate final : public QStyledItemDelegate {
public:
    LinkDelegate(DBGrid& grid, QString fieldName)
        : QStyledItemDelegate(&grid), grid_(grid), fieldName_(std::move(fieldName)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!isLinkColumn(grid_, fieldName_, index))
            return;
        option->font.setUnderline(true);
        const QColor link = QApplication::palette().color(QPalette::Link);
        option->palette.setColor(QPalette::Text, link);
        option->palette.setColor(QPalette::HighlightedText, link.lighter(180));
    }

private:
    DBGrid& grid_;
    QString fieldName_;
};

constexpr const char* kContext = "ui::GridLinks";

// A link as the user sees it in a message: whole unless it is absurdly long.
QString shown(const QString& link) {
    constexpr int kMaximum = 200;
    return link.size() <= kMaximum ? link : link.left(kMaximum) + QChar(0x2026);
}

}  // namespace

bool isOpenableLink(const QString& link, const QStringList& schemes) {
    if (link.isEmpty() || link != link.trimmed())
        return false;
    const QUrl url(link, QUrl::StrictMode);
    // A ".." step has no business in a result's address and is how a link climbs out of where it
    // claims to point, so it is refused even where the browser would resolve it harmlessly.
    const bool climbs = url.path().split(QLatin1Char('/')).contains(QStringLiteral(".."));
    return url.isValid() && !url.isRelative() && schemes.contains(url.scheme().toLower()) &&
           !url.host().isEmpty() && url.userInfo().isEmpty() && !climbs;
}

bool openLink(const QString& link, const QStringList& schemes) {
    if (!isOpenableLink(link, schemes)) {
        desktop().message(tr(kContext, "O endereço \"%1\" não foi aberto: só são abertos endereços %2.")
                              .arg(shown(link), schemes.join(QStringLiteral(", "))),
                          MessageKind::Warning, Buttons::Ok);
        return false;
    }
    if (desktop().openUrl(QUrl(link, QUrl::StrictMode)))
        return true;
    desktop().message(tr(kContext, "Nenhum programa abriu o endereço \"%1\".").arg(shown(link)),
                      MessageKind::Warning, Buttons::Ok);
    return false;
}

void setLinkColumn(DBGrid& grid, const QString& fieldName, LinkSchemes schemes) {
    grid.setItemDelegate(new LinkDelegate(grid, fieldName));
    QObject::connect(&grid, &QAbstractItemView::clicked, &grid,
                     guardedSlot([&grid, fieldName, schemes = std::move(schemes)](const QModelIndex& index) {
                         if (!isLinkColumn(grid, fieldName, index))
                             return;
                         // The stored value itself, not the text the grid formats from it.
                         const QVariant link = rowValue(*grid.dataSource(), index.row(), fieldName);
                         if (link.isNull())
                             return;  // an empty cell is no link
                         openLink(link.toString(), schemes());
                     }));
}

}  // namespace ui
