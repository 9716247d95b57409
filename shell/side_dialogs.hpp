// Small pieces of the shell: the about box, the label that shows a program's version, and the
// settings dialog, start-up dialog, bitmap button and coloured label that nothing in this edition
// constructs (the work folder is chosen through the folder dialog).
#pragma once

#include "platform/dialog.hpp"

#include <string>
#include <vector>

namespace zeko {

// A static that shows a program's file version.
class CVersionLabel : public CStatic {
  public:
    CVersionLabel() : CStatic(1020) {}
    // Shows "Ver <version>", or with `detail` "Version <version> / <date of the file>"; a file
    // without a version of ours leaves the text as it is. Always 1.
    int SetVersion(const std::string& programFile, const std::string& language, bool detail);
    // The install folder of `profileFile` (section "Setup", key "InstallPath" in the user's
    // configuration folder) joined with `fileName`, or `fileName` alone without the key.
    std::string GetInstallPath(const std::string& fileName, const std::string& profileFile) const;

    std::string m_faceName = "ＭＳ ゴシック";
    int m_fontHeight = 16;
    int m_fontWeight = 700;
    std::string m_strKey = "InstallPath";
    std::string m_strSection = "Setup";
};

class CAboutDlg : public CDialog {
  public:
    CAboutDlg();
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CVersionLabel m_wndVersion;
    std::string m_strTitle;
};
const DialogTemplate& AboutTemplate();

class CSettingsDlg : public CDialog {
  public:
    CSettingsDlg(CWnd* parent, int* confirm, std::string* workDir);
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    std::string m_strWorkDir;
    int m_bConfirm = 0;

  private:
    int* m_pConfirm;
    std::string* m_pWorkDir;
};

class CImageButton : public CButton {
  public:
    bool SetBitmap(int bitmap, int cx, int cy, COLORREF transparent, bool map = true);
    bool SetBitmapPlain(int bitmap, int cx, int cy) { return SetBitmap(bitmap, cx, cy, 0, false); }
    int m_nBitmap = 0;
    int m_cx = 0, m_cy = 0;
};

class CColorLabel : public CWnd {
  public:
    CColorLabel() : CWnd(ControlKind::Static) {}
    // At most 49 bytes of text are kept, cut at a character boundary.
    void SetText(COLORREF color, const std::string& text);
    std::string m_szText;
    COLORREF m_crText = 0;
};

class CProcessSelectDlg : public CDialog {
  public:
    explicit CProcessSelectDlg(CWnd* parent = nullptr);
    bool OnInitDialog() override;
    // Opens the entry `index` of the recent (tab 0) or sample (tab 1) list.
    bool OpenSelected(int tab, int index);

    static constexpr int kMaxEntries = 50;
    std::vector<std::string> m_aRecentPath, m_aRecentName, m_aSamplePath;
};

} // namespace zeko
