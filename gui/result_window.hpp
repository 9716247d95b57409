// Result windows on screen: a result window's frame, once created, becomes a top-level window
// owned by the main window, with its hosted dialog in a scroll area and its dialog bar under it.
// Sizes and scroll positions follow the model; the person's resizing, scrolling, activation and
// close box go back to it as messages, Return to a hosted dialog that turns it into Tab, and its
// bar takes its states in the idle step.
#pragma once

#include <QWidget>

namespace zeko {

class CZekoFrameWnd;

// Renders every result window created from now on as a window owned by `owner`, and measures the
// frames' metrics from the dialogs' font.
void InstallResultWindows(QWidget* owner);
// Builds the window of one result window (a frame already created); it goes with the frame.
QWidget* RenderResultWindow(CZekoFrameWnd& frame, QWidget* owner);

} // namespace zeko
