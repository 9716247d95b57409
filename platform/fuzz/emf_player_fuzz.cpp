// libFuzzer target of the metafile player: any bytes must play or stop with a message, never
// crash, hang or read outside the file; afterwards the canvas holds none of the file's objects.
// scripts/fuzz builds and runs it on seeds from emf_player_corpus.
#include "platform/emf_player.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

// Touches what each operation hands over, so a bad object or text would be noticed.
class CheckingDC : public zeko::CDC {
  protected:
    void OnLineTo(zeko::CPoint, zeko::CPoint) override { Touch(); }
    void OnRectangle(const zeko::CRect&) override { Touch(); }
    void OnEllipse(const zeko::CRect&) override { Touch(); }
    void OnFillRect(const zeko::CRect&, const zeko::LOGBRUSH&) override { Touch(); }
    void OnTextOut(zeko::CPoint, std::string_view text, zeko::CSize extent) override {
        Touch();
        for (char c : text)
            m_sum += static_cast<unsigned char>(c);
        if (extent.cx < 0 || extent.cy < 0)
            std::abort();
    }

  private:
    void Touch() {
        m_sum += CurrentPen()->Log().lopnColor + CurrentBrush()->Log().lbColor +
                 static_cast<unsigned>(CurrentFont()->Log().lfFaceName.size());
    }
    unsigned m_sum = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckingDC dc;
    const zeko::EmfPlayResult r = zeko::PlayEmf(data, size, dc);
    if (r.ok != r.error.empty())
        std::abort();
    if (dc.CurrentPen() != &zeko::StockBlackPen() || dc.CurrentFont() != &zeko::StockSystemFont())
        std::abort();
    return 0;
}
