// The grid on screen: model adaptor, view with frozen header rows, editors and the binding.
#include "gui/grid_view.hpp"

#include "gui/qt_convert.hpp"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace zeko {

namespace {

// Rounds half up rather than truncating, by adding half a pixel's worth of twips before the
// integer division, so a width of one and a half pixels in twips comes out as 2 pixels, not 1.
int Px(long twips) {
    return static_cast<int>((twips + CGridCtrl::kTwipsPerPixel / 2) / CGridCtrl::kTwipsPerPixel);
}

// strtod stops at the first character it cannot read, so the text counts as numeric only when the
// whole string was consumed: "12.5" passes, "12.5%" and "12 " fail, and empty text is ruled out
// first.
bool LooksNumeric(const std::string& t) {
    if (t.empty())
        return false;
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    return end && *end == '\0';
}

// Codes 0 to 8 pack both directions: code / 3 picks left, centre or right and code % 3 picks top,
// middle or bottom. Code 4 gives centred both ways and code 7 gives right and vertically centred.
// Any other code falls back to right for numeric text and left otherwise, always vertically
// centred.
Qt::Alignment AlignmentOf(int code, const std::string& text) {
    if (code < 0 || code > 8) {
        return (LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    Qt::Alignment h = code / 3 == 0 ? Qt::AlignLeft : code / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    Qt::Alignment v = code % 3 == 0 ? Qt::AlignTop : code % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

// Translates navigation keys into the key codes the grid's UserKeyDown expects. Backtab maps to
// plain Tab because keyPressEvent adds the Shift bit itself. A result of 0 tells keyPressEvent the
// key is not navigation, so it is tried as typed text.
short VirtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F2:
        return VK_F2;
    default:
        return 0;
    }
}

// Builds the grid's shift mask bit by bit, so Ctrl+Shift sets both kShiftMask and kCtrlMask.
short ShiftOf(Qt::KeyboardModifiers m) {
    short s = 0;
    if (m & Qt::ShiftModifier)
        s |= kShiftMask;
    if (m & Qt::ControlModifier)
        s |= kCtrlMask;
    if (m & Qt::AltModifier)
        s |= kAltMask;
    return s;
}

constexpr int kCellPadding = 8; // the text margins of a cell, both sides

// The widest line of the body cells of column `c` that are not merged with others.
int WidestCellText(const CGridCtrl& g, long c, const QFontMetrics& fm) {
    // Only body rows are measured, from the first row after the fixed ones. Hidden rows are
    // skipped, as are cells merged across columns, whose text is laid over several columns and
    // would widen this one too much. Each line of a multi-line cell is measured alone, because the
    // widest line sets the width.
    int widest = 0;
    for (long r = g.GetFixedRows(); r < g.GetRows(); ++r) {
        if (g.GetRowHidden(r))
            continue;
        const CellRange b = g.GetMergedRange(r, c);
        if (b.c1 != b.c2)
            continue;
        const QString text = Q(g.GetTextMatrix(r, c));
        for (const QString& line : text.split('\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// Hands what a person typed into a cell editor to the grid one character at a time, so the
// page's key filter sees each; any other change is passed whole.
void PassTyped(CGridCtrl& g, const QString& typed) {
    // The fast path feeds only the appended characters: with "ab" in the grid and "abc" in the
    // editor, just 'c' goes to UserEditChar. A deletion or a change in the middle ("ab" becoming
    // "a" or "xb") is not an extension, so it is set whole. Identical text passes nothing.
    QString before = Q(g.GetEditText());
    if (typed.startsWith(before)) {
        for (char32_t ch : typed.mid(before.size()).toUcs4())
            g.UserEditChar(ch);
    } else {
        g.UserSetEditText(typed.toStdString());
    }
}

} // namespace

// ---- Model adaptor

GridTableModel::GridTableModel(CGridCtrl& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_alive(grid.AliveToken()) {
    // The counts are cached here and changed only by Reset, so the shape Qt sees stays fixed
    // between resets even when the grid grows or shrinks in between.
    m_rows = static_cast<int>(grid.GetRows());
    m_cols = static_cast<int>(grid.GetCols());
}

// A flat table: an item has no children, so any valid parent has zero rows.
int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}
int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

// Re-reading the counts between beginResetModel and endResetModel makes attached views drop their
// old indexes. A grid that no longer exists leaves an empty 0 by 0 model.
void GridTableModel::Reset() {
    beginResetModel();
    CGridCtrl* g = Grid();
    m_rows = g ? static_cast<int>(g->GetRows()) : 0;
    m_cols = g ? static_cast<int>(g->GetCols()) : 0;
    endResetModel();
}

// Header cells are only enabled. Body cells are marked editable, but the views use NoEditTriggers,
// so an editor opens only through OpenEditor once the grid has agreed to edit.
Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    CGridCtrl* g = Grid();
    if (!g || !index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (index.row() >= g->GetFixedRows() && index.column() >= g->GetFixedCols())
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    CGridCtrl* g = Grid();
    // The cached counts can lag behind the grid until the next Reset, so an index past the grid's
    // current size gets no data instead of reading out of range.
    if (!g || !index.isValid() || index.row() >= g->GetRows() || index.column() >= g->GetCols())
        return {};
    long r = index.row(), c = index.column();
    bool fixed = r < g->GetFixedRows() || c < g->GetFixedCols();
    bool check = g->HasCheckBox(r, c);
    // The row highlight applies only in row-selection mode and only to body rows. It covers the
    // span between Row and RowSel inclusive, whichever is larger: Row 5 and RowSel 3 highlight
    // rows 3, 4 and 5.
    bool selected = !fixed && g->GetSelectionMode() == flexSelectionByRow &&
                    r >= std::min(g->GetRow(), g->GetRowSel()) &&
                    r <= std::max(g->GetRow(), g->GetRowSel()) && g->GetRow() >= 0;
    std::string text = g->GetTextMatrix(r, c);
    switch (role) {
    case Qt::DisplayRole:
        // A caption's closing line break only makes room below it; drawn, it would elide the caption.
        if (fixed)
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
        // A boolean check-box cell shows only its check mark, with no text beside it.
        return check && g->GetColDataType(c) == flexDTBoolean ? QVariant() : QVariant(Q(text));
    case Qt::CheckStateRole:
        if (!check)
            return {};
        return g->GetCellChecked(r, c) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole: {
        if (selected)
            return ColorOf(g->GetHighlightColor());
        // A stored colour of 0 is taken as no colour set. Header cells then get the palette's
        // button colour and body cells get white.
        COLORREF back = static_cast<COLORREF>(g->GetCell(CellProperty::BackColor, r, c));
        if (back != 0)
            return ColorOf(back);
        return fixed ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white);
    }
    case Qt::ForegroundRole: {
        if (selected)
            return QColor(Qt::white);
        COLORREF fore = static_cast<COLORREF>(g->GetCell(CellProperty::ForeColor, r, c));
        return fore != 0 ? ColorOf(fore) : QColor(Qt::black);
    }
    case Qt::TextAlignmentRole:
        // Uses the text after the header trim, so a trailing line break does not affect the
        // numeric test.
        return static_cast<int>(AlignmentOf(g->GetEffectiveAlignment(r, c), text));
    default:
        return {};
    }
}

// ---- View

GridView::GridView(CGridCtrl& grid, QWidget* parent)
    : QTableView(parent), m_model(new GridTableModel(grid, this)) {
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Qt's own editing and selection are turned off. Editors open through OpenEditor, and the
    // highlight comes from BackgroundRole instead of the view's selection.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setWordWrap(true);

    // The header rows stay at the top while the rows below scroll under them.
    m_frozen = new QTableView(this);
    m_frozen->setModel(m_model);
    m_frozen->setItemDelegate(new GridDelegate(this)); // its own: editors belong to one view
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->horizontalHeader()->hide();
    m_frozen->verticalHeader()->hide();
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setHorizontalScrollMode(ScrollPerPixel);
    m_frozen->setSelectionMode(NoSelection);
    m_frozen->setEditTriggers(NoEditTriggers);
    m_frozen->setFrameStyle(QFrame::NoFrame);
    // Clicks on the overlaid header rows are caught in eventFilter and sent to Press, the same
    // path as clicks on the main view.
    m_frozen->viewport()->installEventFilter(this);
    // The overlay has no scroll bars, so it follows the main view's horizontal scroll and the
    // header columns stay aligned with the body.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_frozen->horizontalScrollBar(),
            &QScrollBar::setValue);
    // Runs last because it sizes and spans both views, and the overlay must be configured first.
    SyncFromModel();
}

// Sums the heights of the visible header rows, bounded by the model's cached row count in case it
// lags behind the grid's count of fixed rows.
int GridView::FrozenHeight() const {
    CGridCtrl* g = Grid();
    if (!g)
        return 0;
    int h = 0;
    for (long r = 0; r < g->GetFixedRows() && r < m_model->rowCount(); ++r) {
        if (!isRowHidden(static_cast<int>(r)))
            h += rowHeight(static_cast<int>(r));
    }
    return h;
}

// The overlay sits inside the frame, across the viewport's width. It is hidden when no header row
// is visible.
void GridView::PlaceFrozen() {
    int h = FrozenHeight();
    m_frozen->setVisible(h > 0);
    m_frozen->setGeometry(frameWidth(), frameWidth(), viewport()->width(), h);
}

void GridView::SyncFromModel() {
    CGridCtrl* g = Grid();
    if (!g)
        return;
    // Resetting the model would close the open editor and lose its text. The sync is only noted
    // here, and closeEditor runs it afterwards.
    if (state() == EditingState) {
        m_syncPending = true; // the open editor would close under a reset
        return;
    }
    m_syncPending = false;
    m_model->Reset();
    // Merged ranges may have changed since the last sync, so all spans are rebuilt from scratch.
    clearSpans();
    m_frozen->clearSpans();
    QFontMetrics fm(font());
    for (long c = 0; c < g->GetCols(); ++c) {
        int w = Px(g->GetColWidth(c));
        bool hidden = g->GetColHidden(c) || w == 0;
        // The widths were chosen for narrower Windows faces: a column grows to show the whole
        // text of its cells (a failing check reads "83423.8>3200.00", never "83423.8>3200.…").
        if (!hidden)
            w = std::max(w, WidestCellText(*g, c, fm) + kCellPadding);
        // Both views get identical column widths and hidden columns, so the overlaid headers line
        // up with the body.
        for (QTableView* v : {static_cast<QTableView*>(this), m_frozen}) {
            v->setColumnHidden(static_cast<int>(c), hidden);
            if (!hidden)
                v->setColumnWidth(static_cast<int>(c), w);
        }
    }
    for (long r = 0; r < g->GetRows(); ++r) {
        int h = Px(g->GetRowHeight(r));
        // A header row of height 0 stays out of sight; the others grow to show their lines.
        if (r < g->GetFixedRows() && h > 0) {
            // Header captions carry line breaks; a row grows to show its lines, a caption merged
            // down over several rows sharing them out.
            for (long c = 0; c < g->GetCols(); ++c) {
                std::string t = g->GetTextMatrix(r, c);
                while (!t.empty() && t.back() == '\n')
                    t.pop_back();
                // h keeps the largest need over all columns of the row. A three-line caption
                // merged over two rows, with a 14-pixel line, needs 3 * 14 + 4 = 46 pixels; the
                // division rounds up, (46 + 1) / 2 = 23 pixels per row.
                int lines = 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n'));
                CellRange b = g->GetMergedRange(r, c);
                int rows = static_cast<int>(b.r2 - b.r1 + 1);
                h = std::max(h, (lines * fm.height() + 4 + rows - 1) / rows);
            }
        }
        // The main view still lays out the header rows, and the overlay covers them at the top.
        // The overlay shows only the header rows, so body rows scroll beneath it.
        setRowHidden(static_cast<int>(r), g->GetRowHidden(r) || h == 0);
        m_frozen->setRowHidden(static_cast<int>(r), g->GetRowHidden(r) || r >= g->GetFixedRows());
        setRowHeight(static_cast<int>(r), h);
        m_frozen->setRowHeight(static_cast<int>(r), h);
    }
    for (long r = 0; r < g->GetRows(); ++r) {
        for (long c = 0; c < g->GetCols(); ++c) {
            CellRange b = g->GetMergedRange(r, c);
            // A span is set only at the top-left cell of a range larger than one cell. Other cells
            // of the range report the same range and are skipped.
            if (b.r1 == r && b.c1 == c && (b.r2 > r || b.c2 > c)) {
                setSpan(static_cast<int>(r), static_cast<int>(c), static_cast<int>(b.r2 - r + 1),
                        static_cast<int>(b.c2 - c + 1));
                m_frozen->setSpan(static_cast<int>(r), static_cast<int>(c), static_cast<int>(b.r2 - r + 1),
                                  static_cast<int>(b.c2 - c + 1));
            }
        }
    }
    setEnabled(g->IsWindowEnabled());
    if (g->GetRow() >= 0 && g->GetCol() >= 0) {
        QModelIndex cur = m_model->index(static_cast<int>(g->GetRow()), static_cast<int>(g->GetCol()));
        // NoUpdate moves the current cell without selecting anything, which keeps selection
        // painting to BackgroundRole. The view scrolls only when the grid's ShowRow is set.
        selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
        if (g->GetShowRow() >= 0)
            scrollTo(cur);
    }
    PlaceFrozen();
    viewport()->update();
    m_frozen->viewport()->update();
}

// The flag merges many change notices in one event into a single sync, run by a zero-delay timer
// once control returns to the event loop.
void GridView::ScheduleSync() {
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_syncScheduled = false;
        SyncFromModel();
    });
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The overlay takes the viewport's width, so it is placed again after every resize.
    PlaceFrozen();
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    // Keep the cell out from under the frozen header rows.
    CGridCtrl* g = Grid();
    if (!g || index.row() < g->GetFixedRows())
        return;
    // Scrolls up by the overlap. With header rows 40 pixels high and a cell whose top lands at 25,
    // the scroll value drops by 15.
    QRect r = visualRect(index);
    int h = FrozenHeight();
    if (r.top() < h)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (h - r.top()));
}

void GridView::Press(QTableView* view, const QPoint& pos, Qt::MouseButton button,
                     Qt::KeyboardModifiers mods) {
    CGridCtrl* g = Grid();
    QModelIndex index = view->indexAt(pos);
    if (!g || !index.isValid())
        return;
    setFocus(Qt::MouseFocusReason);
    // Click co-ordinates go to the grid in twips of the scrolled content. For the overlay, the
    // vertical scroll bar is never shown, so only the horizontal offset shifts its points.
    float x =
        static_cast<float>((pos.x() + view->horizontalScrollBar()->value()) * CGridCtrl::kTwipsPerPixel);
    float y = static_cast<float>((pos.y() + view->verticalScrollBar()->value()) * CGridCtrl::kTwipsPerPixel);
    short b = button == Qt::RightButton ? 2 : button == Qt::MiddleButton ? 4 : 1;
    std::weak_ptr<bool> alive = g->AliveToken();
    // Measured before the click, which can move the current cell. The button counts only if the
    // click left the pressed cell current.
    bool onButton = GridDelegate::ButtonRect(view->visualRect(index)).contains(pos);
    g->UserClickCell(index.row(), index.column(), b, ShiftOf(mods), x, y);
    // The grid's click handlers can destroy the grid; the expired token stops any further use of
    // it.
    if (alive.expired())
        return;
    if (onButton && g->GetRow() == index.row() && g->GetCol() == index.column())
        g->UserClickCellButton();
}

// The base handler is not called, so Qt never moves the current cell itself. That happens only
// through the grid and the next sync.
void GridView::mousePressEvent(QMouseEvent* event) {
    Press(this, event->position().toPoint(), event->button(), event->modifiers());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    CGridCtrl* g = Grid();
    QModelIndex index = indexAt(event->position().toPoint());
    if (!g || !index.isValid())
        return;
    // A double-click edits only the grid's current cell, and only when UserBeginEdit allows it.
    if (g->GetRow() == index.row() && g->GetCol() == index.column() && g->UserBeginEdit())
        OpenEditor();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_frozen->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            Press(m_frozen, me->position().toPoint(), me->button(), me->modifiers());
            return true;
        }
        // Double-clicks on the header rows are swallowed so the overlay never starts its own
        // editing.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::OpenEditor(bool typed) {
    CGridCtrl* g = Grid();
    if (!g || !g->IsEditing())
        return;
    QModelIndex index = m_model->index(static_cast<int>(g->EditRow()), static_cast<int>(g->EditCol()));
    setCurrentIndex(index);
    // AllEditTriggers overrides the view's NoEditTriggers for this one call.
    edit(index, AllEditTriggers, nullptr);
    if (!typed)
        return;
    // The view selects an opened line editor's whole text: the next key would replace the
    // character that opened it.
    QWidget* editor = indexWidget(index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        line = combo->lineEdit();
    if (line) {
        line->deselect();
        line->end(false);
    }
}

void GridView::keyPressEvent(QKeyEvent* event) {
    CGridCtrl* g = Grid();
    if (!g)
        return;
    short vk = VirtualKeyOf(event->key());
    short shift = ShiftOf(event->modifiers());
    // Backtab already means Shift+Tab, and some platforms do not report Shift with it, so the bit
    // is added here.
    if (event->key() == Qt::Key_Backtab)
        shift |= kShiftMask;
    std::weak_ptr<bool> alive = g->AliveToken();
    if (vk != 0) {
        g->UserKeyDown(vk, shift);
        // A key the grid handles, such as F2, may start editing; the on-screen editor is then
        // opened over it.
        if (!alive.expired() && g->IsEditing())
            OpenEditor(); // F2
        return;
    }
    QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint()) {
        // Typing over a cell opens its editor with what was typed.
        if (!g->UserBeginEdit() || alive.expired())
            return;
        // Typing replaces the cell's text: the edit text is cleared, then each typed character
        // passes the grid's key filter in turn.
        g->SetEditText({});
        for (char32_t ch : text.toUcs4())
            g->UserEditChar(ch);
        if (!alive.expired())
            OpenEditor(true);
        return;
    }
    // Keys that are neither navigation nor printable text get Qt's default handling.
    QTableView::keyPressEvent(event);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // NoHint stops Qt from moving to the next cell itself. Tab navigation is given to the grid
    // below as VK_TAB, with or without Shift.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    CGridCtrl* g = Grid();
    if (!g)
        return;
    std::weak_ptr<bool> alive = g->AliveToken();
    // setModelData commits, which ends the grid's edit. A grid still editing here means the editor
    // closed without committing.
    if (g->IsEditing())
        g->UserCancelEdit(); // Esc: the editor closed without its text
    if (alive.expired())
        return;
    if (hint == QAbstractItemDelegate::EditNextItem)
        g->UserKeyDown(VK_TAB, 0);
    if (hint == QAbstractItemDelegate::EditPreviousItem)
        g->UserKeyDown(VK_TAB, kShiftMask);
    // The sync deferred while the editor was open runs after this close, on a zero-delay timer.
    if (!alive.expired() && m_syncPending)
        QTimer::singleShot(0, this, [this] { SyncFromModel(); });
}

// ---- Editors

GridDelegate::GridDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}

QRect GridDelegate::ButtonRect(const QRect& cell) {
    // The button is square at the cell's height, at least 16 pixels wide, and never wider than the
    // cell. An 80 by 20 cell gets a 20-pixel button at its right edge; a 10-pixel-wide cell is
    // covered entirely.
    int w = std::min(cell.width(), std::max(16, cell.height()));
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    CGridCtrl* g = m_view->Grid();
    if (!g || !g->IsEditing())
        return nullptr;
    // The editor's kind comes from the grid's edit cell, not from the index Qt passes in;
    // OpenEditor sets the two to the same cell.
    CGridCtrl::EditorKind kind = g->EditorFor(g->EditRow(), g->EditCol());
    if (kind.list) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(kind.editable);
        for (const std::string& item : kind.items)
            combo->addItem(Q(item));
        combo->setCurrentIndex(static_cast<int>(g->GetComboIndex()));
        if (kind.editable) {
            combo->setEditText(Q(g->GetEditText()));
            connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this](const QString& t) {
                if (CGridCtrl* grid = m_view->Grid())
                    PassTyped(*grid, t);
            });
        }
        connect(combo, &QComboBox::activated, combo, [this](int i) {
            if (CGridCtrl* grid = m_view->Grid())
                grid->UserChooseListItem(i);
        });
        // Opens the drop-down list only after the view has placed and shown the editor.
        QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
        return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setText(Q(g->GetEditText()));
    // textEdited fires only for the user's own edits, not for setText. Resetting the text to the
    // grid's version therefore does not loop, and a character the grid's filter refused disappears
    // from the editor.
    connect(edit, &QLineEdit::textEdited, edit, [this, edit](const QString& t) {
        CGridCtrl* grid = m_view->Grid();
        if (!grid)
            return;
        PassTyped(*grid, t);
        QString now = Q(grid->GetEditText());
        if (grid->IsEditing() && now != edit->text())
            edit->setText(now); // a dropped key
    });
    return edit;
}

// Left empty because createEditor already loads the grid's edit text. The view must not overwrite
// it with the displayed text.
void GridDelegate::setEditorData(QWidget*, const QModelIndex&) const {}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const {
    CGridCtrl* g = m_view->Grid();
    if (!g || !g->IsEditing())
        return;
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // In a fixed list the choice already reached the grid through activated, so only the
        // commit is left.
        if (!combo->isEditable()) {
            g->UserCommitEdit();
            return;
        }
        text = combo->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        text = edit->text();
    }
    // The text is sent only when it differs, so an unchanged edit raises no text change before the
    // commit.
    if (Q(g->GetEditText()) != text)
        g->UserSetEditText(text.toStdString());
    g->UserCommitEdit();
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    // The focus state is removed so the style draws no focus frame; the current cell gets the
    // dotted frame below instead.
    opt.state &= ~QStyle::State_HasFocus;
    CGridCtrl* g = m_view->Grid();
    bool current = g && index.row() == g->GetRow() && index.column() == g->GetCol();
    // Cells paint their own background colour; the view's selection is not used.
    painter->fillRect(opt.rect, index.data(Qt::BackgroundRole).value<QColor>());
    if (index.data(Qt::CheckStateRole).isValid()) {
        opt.displayAlignment = Qt::AlignCenter;
        opt.decorationAlignment = Qt::AlignCenter;
    }
    QStyledItemDelegate::paint(painter, opt, index);
    painter->save();
    painter->setPen(QColor(0xA0, 0xA0, 0xA0));
    painter->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    // The ellipsis button is drawn only on the current cell, and only when the grid is editable
    // and that cell's editor asks for an ellipsis.
    if (current && g->GetEditable() != flexEDNone && g->EditorFor(index.row(), index.column()).ellipsis) {
        QStyleOptionButton button;
        button.rect = ButtonRect(opt.rect);
        button.text = "...";
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }
    // Both views' delegates hold the main view, so the dotted frame depends on the main view's
    // focus, since the overlay never takes focus.
    if (current && m_view->hasFocus()) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(opt.rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

// ---- Binding

namespace {
class GridBinding : public Binding {
  public:
    // A grid created hidden (or disabled) shows so from the start.
    GridBinding(CGridCtrl& grid, GridView* view) : Binding(grid, view), m_view(view) { SyncAll(); }

  protected:
    // Grid and Enabled changes are merged through ScheduleSync, so a batch of model changes costs
    // a single layout pass. Other changes get the base Binding's handling.
    void Sync(Change what) override {
        if (what == Change::Grid || what == Change::Enabled)
            m_view->ScheduleSync();
        else
            Binding::Sync(what);
    }

  private:
    GridView* m_view;
};
} // namespace

QWidget* MakeGridView(CGridCtrl& grid, QWidget* parent) {
    auto* view = new GridView(grid, parent);
    // The binding is made after the view and needs no pointer stored here; it runs a full first
    // sync in its constructor.
    new GridBinding(grid, view);
    return view;
}

} // namespace zeko
