/*
 * Measures the widgets of a laid-out window to find texts that do not fit, and compares its
 * captions with the text tables to find those in the wrong language. CutTexts passes one list of
 * faults through a series of checks, which append to it; they share the helpers that decide
 * whether a widget counts, how much of it its parents leave visible and how to name it in a
 * message. TextsInOtherLanguage gathers the shown texts first and then looks them up in two sets
 * built once per process. Neither changes the window, so both judge the geometry and texts it has
 * at the time of the call.
 */
#include "tests/support/WholeText.h"

#include "platform/FitToContents.h"
#include "platform/TextProvider.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace tav::test {

// Drops each '&' that has a character after it and copies that character as it stands, so "&Save
// && close" gives "Save & close". A lone '&' at the very end has nothing to mark and is kept.
QString ShownCaption(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

namespace {

// The widget's path inside its window, for the messages.
QString Where(const QWidget &widget, const QWidget &window)
{
    QStringList names;
    // Climbs from the widget to just below the window, putting each name in front of the last.
    // Unnamed widgets and Qt's own "qt_" helpers are skipped, and the class name goes first: a
    // line edit "name" in a frame "panel" reads "QLineEdit/panel/name".
    for (const QWidget *w = &widget; w && w != &window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            names.prepend(w->objectName());
    }
    names.prepend(QString::fromLatin1(widget.metaObject()->className()));
    return names.join(u'/');
}

// The part of the widget that its parents let show, in its own coordinates. A widget inside a
// scrolled area counts whole: the user scrolls to it.
QRect ShownRect(const QWidget &widget, const QWidget &window)
{
    // Starts from the whole widget and cuts it down by each parent in turn, the window included. A
    // widget 100 px wide at x = 60 in a parent 120 px wide keeps 60 px: the parent's rectangle,
    // moved by -60, ends at 60 in the widget's coordinates.
    QRect shown = widget.rect();
    QPoint offset(0, 0); // the widget's origin in the current parent's coordinates
    const QWidget *child = &widget;
    for (const QWidget *parent = widget.parentWidget(); parent && child != &window;
         parent = parent->parentWidget()) {
        offset += child->pos();
        // Here the parent is the viewport of a scroll area, so the climb ends before the viewport
        // or anything outside it can clip. Item views are excepted: what lies in their viewport is
        // clipped as usual.
        if (qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) &&
            !qobject_cast<const QAbstractItemView *>(parent->parentWidget()))
            break;
        shown &= parent->rect().translated(-offset);
        child = parent;
    }
    return shown;
}

// findChildren also returns the widgets of dialogs and popups owned by this window; comparing
// window() keeps those out. isVisibleTo asks whether the widget would show along with the window,
// so a widget on a hidden tab page does not count.
bool Shown(const QWidget &widget, const QWidget &window)
{
    return widget.isVisibleTo(&window) && widget.window() == &window;
}

// The mnemonic flag keeps the '&' marks out of the width, and for a caption of several lines the
// result is that of the widest line.
int TextWidth(const QFontMetrics &metrics, const QString &caption)
{
    return metrics.size(Qt::TextShowMnemonic, caption).width();
}

// The width a push button needs to show its caption and icon: what the style puts around its
// contents, without the style's floor for short captions.
int PushButtonNeed(const QPushButton &button)
{
    // The option is filled in by hand from the button's state, because the style's margins can
    // depend on whether it is flat, default or has a menu.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    if (button.isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button.menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // The contents are the bare caption plus whatever stands beside it: a 40 px caption with a 16
    // px icon needs 40 + 16 + 4 = 60 px before the style adds its frame.
    QSize contents(TextWidth(button.fontMetrics(), button.text()), button.fontMetrics().height());
    if (!button.icon().isNull())
        contents.rwidth() += button.iconSize().width() + 4;
    if (button.menu())
        contents.rwidth() +=
            button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    return button.style()
        ->sizeFromContents(QStyle::CT_PushButton, &option, contents, &button)
        .width();
}

// Push buttons get the exact measure above; check boxes, radio buttons and the rest use their size
// hint. A tool button that shows only its icon needs 0, so its hidden text can never be reported
// as too wide, though CheckButtons still tests its height.
int ButtonNeed(const QAbstractButton &button)
{
    if (auto *push = qobject_cast<const QPushButton *>(&button))
        return PushButtonNeed(*push);
    if (auto *tool = qobject_cast<const QToolButton *>(&button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return 0;
    }
    return button.sizeHint().width();
}

void CheckLabels(const QWidget &window, QStringList &faults)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!Shown(*label, window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect shown = ShownRect(*label, window);
        const QString text = label->text().simplified();
        // A wrapped label can always break its lines to suit its width, so what can be cut is the
        // height: the height its text takes at the present width is held against the height left
        // visible.
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > shown.height())
                faults << QStringLiteral("%1 \"%2\": %3 px high of %4")
                              .arg(Where(*label, window), text, QString::number(shown.height()),
                                   QString::number(height));
            continue;
        }
        // Without wrapping, the minimum size hint is as wide as the text itself, so any narrower
        // visible width cuts it.
        const int need = label->minimumSizeHint().width();
        if (shown.width() < need || shown.height() < label->fontMetrics().height())
            faults << QStringLiteral("%1 \"%2\": %3x%4 px shown of %5 wide")
                          .arg(Where(*label, window), text, QString::number(shown.width()),
                               QString::number(shown.height()), QString::number(need));
    }
}

void CheckButtons(const QWidget &window, QStringList &faults)
{
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // Buttons that sit in a tab bar, such as its scroll arrows, belong to the bar and are not
        // captions of the window.
        if (!Shown(*button, window) || button->text().isEmpty() ||
            qobject_cast<const QTabBar *>(button->parentWidget()))
            continue;
        const QRect shown = ShownRect(*button, window);
        const int need = ButtonNeed(*button);
        if (shown.width() < need || shown.height() < button->fontMetrics().height())
            faults << QStringLiteral("%1 \"%2\": %3x%4 px shown of %5 wide")
                          .arg(Where(*button, window), ShownCaption(button->text()),
                               QString::number(shown.width()), QString::number(shown.height()),
                               QString::number(need));
    }
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        if (!Shown(*box, window) || box->title().isEmpty())
            continue;
        // The title needs its own width and 8 px more; a checkable box also needs room for its
        // indicator, taken as one font height. With a 60 px title and a 15 px font that is 68 px
        // plain and 83 px checkable.
        const int need = TextWidth(box->fontMetrics(), box->title()) +
                         (box->isCheckable() ? box->fontMetrics().height() + 8 : 8);
        const int shown = ShownRect(*box, window).width();
        if (shown < need)
            faults << QStringLiteral("%1 \"%2\": %3 px shown of %4")
                          .arg(Where(*box, window), ShownCaption(box->title()),
                               QString::number(shown), QString::number(need));
    }
}

void CheckTabs(const QWidget &window, QStringList &faults)
{
    for (const QTabBar *bar : window.findChildren<QTabBar *>()) {
        if (!Shown(*bar, window))
            continue;
        const QRect shown = ShownRect(*bar, window);
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect tab = bar->tabRect(i);
            int need = TextWidth(bar->fontMetrics(), bar->tabText(i)) + space;
            if (!bar->tabIcon(i).isNull())
                need += bar->iconSize().width() + 4;
            // Both rectangles are in the bar's coordinates. A tab scrolled out of the bar
            // therefore has little or no visible width and is reported, even if its own rectangle
            // is wide enough.
            const QRect seen = tab & shown;
            if (seen.width() < need)
                faults << QStringLiteral("%1 tab \"%2\": %3 px shown of %4")
                              .arg(Where(*bar, window), ShownCaption(bar->tabText(i)),
                                   QString::number(seen.width()), QString::number(need));
        }
    }
}

void CheckHeaders(const QWidget &window, QStringList &faults)
{
    for (const QHeaderView *header : window.findChildren<QHeaderView *>()) {
        if (!Shown(*header, window) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        const QAbstractItemModel &model = *header->model();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text =
                model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // Rebuilds what the header would hand to the style for this section, so that the
            // needed width includes the style's margins, the icon and the sort arrow.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = section;
            option.orientation = Qt::Horizontal;
            option.text = text;
            QFont font = header->font();
            const QVariant role = model.headerData(section, Qt::Horizontal, Qt::FontRole);
            // A section may have its own font, for instance a bold one; resolving it against the
            // header's font fills in the attributes the model left unset.
            if (role.canConvert<QFont>())
                font = qvariant_cast<QFont>(role).resolve(font);
            option.fontMetrics = QFontMetrics(font);
            const QVariant icon = model.headerData(section, Qt::Horizontal, Qt::DecorationRole);
            option.icon = qvariant_cast<QIcon>(icon);
            // Only the sorted section needs room for the arrow. Its direction is fixed because
            // only the width matters here.
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                option.sortIndicator = QStyleOptionHeader::SortDown;
            const int need =
                header->style()
                    ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
                    .width();
            if (header->sectionSize(section) < need)
                faults << QStringLiteral("%1 column \"%2\": %3 px of %4")
                              .arg(Where(*header, window), text,
                                   QString::number(header->sectionSize(section)),
                                   QString::number(need));
        }
    }
}

void CheckFields(const QWidget &window, QStringList &faults)
{
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>()) {
        if (!Shown(*edit, window) || edit->isReadOnly() ||
            qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()))
            continue;
        // A field that accepts fewer characters than the standard count need only show those: with
        // a limit of 5 and an average character of 7 px it needs 35 px.
        const int characters = qMin(edit->maxLength(), TextFieldCharacters);
        const int need = characters * edit->fontMetrics().averageCharWidth();
        // TextFieldRoom is given the field alone, so the part that the parents hide is taken off
        // separately: 20 px cut off the field leaves 20 px less room.
        const int clipped = edit->width() - ShownRect(*edit, window).width();
        const int room = TextFieldRoom(*edit) - clipped;
        if (room < need)
            faults << QStringLiteral("%1: field shows %2 px of %3 (%4 characters)")
                          .arg(Where(*edit, window), QString::number(room), QString::number(need),
                               QString::number(characters));
    }
    for (const QComboBox *combo : window.findChildren<QComboBox *>()) {
        // An editable box is skipped because its inner line edit is already measured in the loop
        // above.
        if (!Shown(*combo, window) || combo->isEditable() || combo->count() == 0)
            continue;
        int widest = 0;
        QString longest;
        for (int i = 0; i < combo->count(); ++i) {
            const int width = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (width > widest) {
                widest = width;
                longest = combo->itemText(i);
            }
        }
        // The style adds frame and arrow around the widest choice, so the need does not depend on
        // which choice is current.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        const int need = combo->style()
                             ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                QSize(widest, combo->fontMetrics().height()), combo)
                             .width();
        const int shown = ShownRect(*combo, window).width();
        // the style's own measure of a choice differs from this one by a pixel or two
        if (shown + 2 < need)
            faults << QStringLiteral("%1 choice \"%2\": %3 px shown of %4")
                          .arg(Where(*combo, window), longest, QString::number(shown),
                               QString::number(need));
    }
    for (const QAbstractSpinBox *spin : window.findChildren<QAbstractSpinBox *>()) {
        if (!Shown(*spin, window))
            continue;
        const int need = spin->minimumSizeHint().width();
        const int shown = ShownRect(*spin, window).width();
        if (shown < need)
            faults << QStringLiteral("%1: number box %2 px shown of %3")
                          .arg(Where(*spin, window), QString::number(shown), QString::number(need));
    }
}

// A list with a selection must show its current row at least in part: touching the viewport is
// enough. Headers are item views too, hence the test that leaves them out, and a view without a
// current row has nothing to show.
void CheckCurrentRows(const QWidget &window, QStringList &faults)
{
    for (const QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        if (!Shown(*view, window) || qobject_cast<const QHeaderView *>(view) ||
            !view->currentIndex().isValid() ||
            view->selectionMode() == QAbstractItemView::NoSelection)
            continue;
        const QRect row = view->visualRect(view->currentIndex());
        if (!row.isValid() || !row.intersects(view->viewport()->rect()))
            faults << QStringLiteral("%1: the current row \"%2\" is out of sight")
                          .arg(Where(*view, window), view->currentIndex().data().toString());
    }
}

// A list's cells: each column but the last (which takes the rest) as wide as its widest cell.
void CheckCells(const QWidget &window, QStringList &faults)
{
    for (const QTreeWidget *list : window.findChildren<QTreeWidget *>()) {
        if (!Shown(*list, window) || list->isHeaderHidden())
            continue;
        const QHeaderView &header = *list->header();
        // Looks at no more than the first 50 top-level rows, which bounds the work on long lists;
        // child rows are not measured.
        const int rows = qMin(list->topLevelItemCount(), 50);
        for (int column = 0; column < list->columnCount(); ++column) {
            // The last column is found by its visual place, since the user or the code may have
            // moved the columns.
            if (header.isSectionHidden(column) || header.visualIndex(column) == header.count() - 1)
                continue;
            for (int r = 0; r < rows; ++r) {
                const QTreeWidgetItem *row = list->topLevelItem(r);
                const QString text = row->text(column);
                if (text.isEmpty())
                    continue;
                const QVariant role = row->data(column, Qt::FontRole);
                const QFont font = role.isValid() ? qvariant_cast<QFont>(role).resolve(list->font())
                                                  : list->font();
                // The view draws a margin on both sides of a cell's text: with a focus margin of 2
                // px, a 50 px text needs 50 + 2 * 3 = 56 px.
                int need = QFontMetrics(font).horizontalAdvance(text) +
                           2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
                // A list with no icon size of its own is allowed 20 px for the icon.
                if (!row->icon(column).isNull())
                    need += list->iconSize().isValid() ? list->iconSize().width() + 4 : 20;
                // The first column also gives up one indentation to the branch marks when
                // top-level rows have them.
                if (column == 0 && list->rootIsDecorated())
                    need += list->indentation();
                if (list->columnWidth(column) < need) {
                    faults << QStringLiteral("%1 cell \"%2\": %3 px of %4")
                                  .arg(Where(*list, window), text,
                                       QString::number(list->columnWidth(column)),
                                       QString::number(need));
                    // One fault per column is enough, so the rest of its rows are passed over.
                    break;
                }
            }
        }
    }
}

// A field the user types into, with what names it for the user: a label that is its buddy, its
// row's label in a form, or the title of a frame that holds it alone.
bool IsNamed(const QWidget &field, const QWidget &window, const QList<QWidget *> &fields)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy() == &field && Shown(*label, window) && !label->text().isEmpty())
            return true;
    }
    // The name may belong to a container around the field, so each ancestor below the window is
    // tried as well. The field must lie inside the window; this is what guarantees that every
    // widget visited here has a parent.
    for (const QWidget *w = &field; w && w != &window; w = w->parentWidget()) {
        if (auto *form = qobject_cast<const QFormLayout *>(
                w->parentWidget() ? w->parentWidget()->layout() : nullptr)) {
            if (form->labelForField(const_cast<QWidget *>(w)))
                return true;
        }
        auto *box = qobject_cast<const QGroupBox *>(w->parentWidget());
        if (box && !box->title().isEmpty()) {
            int inside = 0;
            // Counts the listed fields at any depth inside the frame. With two or more, the title
            // cannot tell them apart and the search goes on outwards.
            for (const QWidget *other : fields)
                inside += box->isAncestorOf(other) ? 1 : 0;
            if (inside == 1)
                return true;
        }
        // A page's parent is the tab widget's inner stack, so the tab widget itself is two levels
        // up.
        if (auto *tabs = qobject_cast<const QTabWidget *>(w->parentWidget()->parentWidget())) {
            // a page that is the field alone is named by its tab
            if (tabs->indexOf(const_cast<QWidget *>(w)) >= 0)
                return true;
        }
    }
    return false;
}

void CheckFieldNames(const QWidget &window, QStringList &faults)
{
    QList<QWidget *> fields;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!Shown(*widget, window))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // The line edit inside an editable combo box is left out, as the combo box is listed
            // itself. Counting both would make a single field look like two, both for the prompt
            // rule below and for the count inside a frame.
            if (!edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                fields << edit;
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            if (combo->isEditable())
                fields << combo;
        }
    }
    // a prompt's one field is named by the prompt's title
    if (fields.size() == 1 && !window.windowTitle().isEmpty())
        return;
    for (const QWidget *field : fields) {
        // a locked field shows the chosen row of a list until there is one to change
        if (field->isEnabled() && !IsNamed(*field, window, fields))
            faults << QStringLiteral("%1: a field with no caption").arg(Where(*field, window));
    }
}

} // namespace

QStringList CutTexts(const QWidget &window)
{
    QStringList faults;
    CheckLabels(window, faults);
    CheckButtons(window, faults);
    CheckTabs(window, faults);
    CheckHeaders(window, faults);
    CheckFields(window, faults);
    CheckCurrentRows(window, faults);
    CheckCells(window, faults);
    CheckFieldNames(window, faults);
    // The title is drawn by the window's frame and not by a child widget, so it is held against
    // the width of the whole window.
    if (!window.windowTitle().isEmpty() &&
        window.width() < TitleBarWidth(window, window.windowTitle()))
        faults << QStringLiteral("title \"%1\": the window is %2 px wide of %3")
                      .arg(window.windowTitle(), QString::number(window.width()),
                           QString::number(TitleBarWidth(window, window.windowTitle())));
    return faults;
}

namespace {

// Every text of the text tables, as shown, by language.
struct TableTexts
{
    QSet<QString> french, english;
};

// Brings table texts and shown texts to the same form: "&Open  file" with two spaces and "Open
// file" compare equal. Both sides must pass through here or the lookups miss.
QString Comparable(const QString &text)
{
    return ShownCaption(text).simplified();
}

const TableTexts &Tables()
{
    // Built on the first call and kept until the process ends, from a provider of its own, so it
    // does not depend on the platform registry that each test replaces.
    static const TableTexts texts = [] {
        TableTexts t;
        const TextProvider provider;
        for (const QString &name : provider.EntryNames()) {
            const QString french = Comparable(provider.TextIn(name, 1));
            const QString english = Comparable(provider.TextIn(name, 2));
            // Texts of one character or none stay out of the sets: they say too little about a
            // language, and an empty caption can then never match.
            if (french.size() > 1)
                t.french.insert(french);
            if (english.size() > 1)
                t.english.insert(english);
        }
        return t;
    }();
    return texts;
}

// The texts the window shows, each with where it shows.
QList<std::pair<QString, QString>> ShownTexts(const QWidget &window)
{
    QList<std::pair<QString, QString>> texts;
    // Empty texts may enter the list from here on, since they find no match in the tables.
    texts.append({QStringLiteral("title"), window.windowTitle()});
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!Shown(*widget, window))
            continue;
        const QString where = Where(*widget, window);
        if (auto *label = qobject_cast<const QLabel *>(widget))
            texts.append({where, label->text()});
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            // An icon-only tool button does not display its text; its tooltip is still picked up
            // at the end of the loop.
            auto *tool = qobject_cast<const QToolButton *>(button);
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                texts.append({where, button->text()});
        } else if (auto *box = qobject_cast<const QGroupBox *>(widget))
            texts.append({where, box->title()});
        else if (auto *bar = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts.append({where, bar->tabText(i)});
        } else if (auto *header = qobject_cast<const QHeaderView *>(widget)) {
            if (header->model()) {
                // Unlike the width check, this reads headers of both orientations, and sections or
                // tabs that are hidden too.
                for (int i = 0; i < header->count(); ++i)
                    texts.append(
                        {where, header->model()->headerData(i, header->orientation()).toString()});
            }
        } else if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            // Only the fixed choices of a list box count; an editable box can hold what the user
            // typed.
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    texts.append({where, combo->itemText(i)});
            }
        }
        if (!widget->toolTip().isEmpty())
            texts.append({where + QStringLiteral(" tooltip"), widget->toolTip()});
    }
    return texts;
}

} // namespace

QStringList TextsInOtherLanguage(const QWidget &window, int language)
{
    const TableTexts &tables = Tables();
    // Any value other than 1 is treated as English.
    const QSet<QString> &own = language == 1 ? tables.french : tables.english;
    const QSet<QString> &other = language == 1 ? tables.english : tables.french;
    QStringList faults;
    for (const auto &[where, text] : ShownTexts(window)) {
        const QString comparable = Comparable(text);
        // A text is reported only if it is found on the other side and not on its own. With
        // "Image" in both sets it passes in either language, and a text found in neither set, such
        // as a file name, passes too.
        if (other.contains(comparable) && !own.contains(comparable))
            faults << QStringLiteral("%1 \"%2\" is in the other language").arg(where, comparable);
    }
    return faults;
}

} // namespace tav::test
