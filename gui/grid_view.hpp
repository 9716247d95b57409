// The grid control on screen: a table view over the grid model with its header rows frozen at
// the top, merged header cells as spans, and editors for drop-down, editable drop-down,
// check-box and ellipsis cells. Clicks, keys and edits go to the grid model's user actions, so
// the page sees the same events as under the headless driver; the view only shows the result.
#pragma once

#include "gui/renderer.hpp"
#include "platform/grid.hpp"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace zeko {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridTableModel(CGridCtrl& grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Reset();
    CGridCtrl* Grid() const { return m_alive.expired() ? nullptr : &m_grid; }

  private:
    CGridCtrl& m_grid;
    std::weak_ptr<bool> m_alive;
    int m_rows = 0, m_cols = 0;
};

class GridView : public QTableView {
    Q_OBJECT
  public:
    GridView(CGridCtrl& grid, QWidget* parent);
    CGridCtrl* Grid() const { return m_model->Grid(); }
    // Brings the view up to the grid model (layout, spans, current cell); deferred while an
    // editor is open.
    void SyncFromModel();
    // Asks for SyncFromModel once the current event is done (many model changes, one sync).
    void ScheduleSync();
    // The press of a person on a cell of either view at `pos` (viewport co-ordinates of `view`).
    void Press(QTableView* view, const QPoint& pos, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    // Opens the on-screen editor over the grid's open cell editor.
    // Opens the cell editor on the grid's edit text. Typed open, the caret follows the typed
    // characters; opened by F2 or a double-click, the text is selected.
    void OpenEditor(bool typed = false);
    QTableView* FrozenRows() const { return m_frozen; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceFrozen();
    int FrozenHeight() const;

    GridTableModel* m_model;
    QTableView* m_frozen;
    bool m_syncPending = false;
    bool m_syncScheduled = false;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit GridDelegate(GridView* view);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Where the ellipsis button of a cell is drawn.
    static QRect ButtonRect(const QRect& cell);

  private:
    GridView* m_view;
};

// The grid's widget with its binding.
QWidget* MakeGridView(CGridCtrl& grid, QWidget* parent);

} // namespace zeko
