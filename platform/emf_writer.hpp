// The metafile canvas: records every drawing as enhanced-metafile records and writes them as
// one EMF file. The picture has no frame of its own: its bounds are what was drawn, at the 96-per-
// inch reference screen. The file goes to a temporary name in the target's folder and is renamed
// over the target only when complete, so a reader that has the previous figure open keeps
// reading it whole.
#pragma once

#include "platform/dc.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zeko {

class CMetaFileDC : public CDC {
  public:
    CMetaFileDC();
    ~CMetaFileDC() override;

    // Prepares the file at `path`: false (and nothing drawn or written) when no file can be
    // created in its folder. A canvas that is never created still records, for Finish().
    BOOL Create(const std::string& path);
    // Ends the drawing and writes the file; false when it could not be written (the previous
    // file then stays as it was).
    bool Close();
    // Why Create or Close failed, in words (FileErrorText); empty when not known.
    const std::string& Problem() const { return m_problem; }
    // Ends the drawing and returns the file's bytes.
    std::vector<std::uint8_t> Finish();

    bool IsMetafile() const override { return true; }

  protected:
    void OnMoveTo(CPoint to) override;
    void OnLineTo(CPoint from, CPoint to) override;
    void OnRectangle(const CRect& r) override;
    void OnEllipse(const CRect& r) override;
    void OnFillRect(const CRect& r, const LOGBRUSH& brush) override;
    void OnTextOut(CPoint at, std::string_view utf8, CSize extent) override;
    void OnSelectPen() override;
    void OnSelectBrush() override;
    void OnSelectFont() override;
    void OnTextColor() override;
    void OnBkColor() override;
    void OnBkMode() override;
    void OnViewportOrg() override;

  private:
    enum Slot { kPen, kBrush, kFont };
    class Record;

    void Emit(const Record& record);
    std::uint32_t NewHandle();
    void FreeHandle(std::uint32_t handle);
    // Makes the object of `slot` the selected one: its creation record, the selection and the
    // deletion of the object it replaces.
    std::uint32_t CreatePen(const LOGPEN& pen);
    std::uint32_t CreateBrush(const LOGBRUSH& brush);
    std::uint32_t CreateFont(const LOGFONT& font);
    void Select(Slot slot, std::uint32_t handle);
    void Include(int x, int y);
    void IncludeBox(const CRect& r);

    std::string m_path;
    std::vector<std::uint8_t> m_records;
    std::uint32_t m_recordCount = 0;
    std::vector<bool> m_used{false}; // index 0 is reserved
    std::uint32_t m_selected[3];
    bool m_finished = false;
    std::string m_problem;
    bool m_empty = true;
    int m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
};

} // namespace zeko
