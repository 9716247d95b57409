// prindo's window: the report's pages one under another at a chosen zoom, with 開く, 印刷
// and PDF保存. Without a report only 開く is offered.
#pragma once

#include "report/output_tool/report_pages.hpp"

#include <QMainWindow>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;

namespace zeko::prindo {

// The pages of a report, stacked, painted at `zoom` (1.0 = actual size on the screen).
class PagesView : public QWidget {
    Q_OBJECT
  public:
    explicit PagesView(QWidget* parent = nullptr);
    void SetReport(const LoadedReport* report);
    void SetZoom(double zoom);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double Scale() const; // device pixels per point
    void UpdateSize();

    const LoadedReport* m_report = nullptr;
    double m_zoom = 1.0;
};

// Where PDF保存 proposes to save: the design's folder when the report comes from a design, else
// the folder chosen last time, else the documents folder, else home; the file is named after the
// design, else the report. The report's own folder (the work folder, emptied when the program
// ends) is never proposed. Folders that no longer exist are passed over.
QString ProposedPdfPath(const QString& reportPath, const QString& designPath, const QString& lastFolder,
                        const QString& documentsFolder, const QString& homeFolder);

// The file that keeps the folder last chosen for PDF保存.
QString PdfFolderSettingsPath();

class PreviewWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit PreviewWindow(QWidget* parent = nullptr);

    // Reads `path` and shows it; false (with a message box) when it cannot be read.
    bool Open(const QString& path);
    const LoadedReport* Report() const { return m_report.get(); }

    // Shows the print dialog and prints; false when cancelled or nothing to print.
    bool PrintWithDialog();
    // The design file the report was written from (empty: none); PDF保存 proposes its folder.
    void SetDesign(const QString& designPath) { m_design = designPath; }

  private:
    void OnOpen();
    void OnSavePdf();
    void SetZoomIndex(int index);
    void UpdateActions();

    std::unique_ptr<LoadedReport> m_report;
    QString m_design;
    PagesView* m_view = nullptr;
    QAction* m_print = nullptr;
    QAction* m_pdf = nullptr;
    QComboBox* m_zoom = nullptr;
    QLabel* m_pages = nullptr;
};

} // namespace zeko::prindo
