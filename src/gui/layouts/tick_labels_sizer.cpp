#include "gui/layouts/tick_labels_sizer.h"

#include <algorithm>

#include "gui/controls/slider_ticks.h"

namespace kestro::gui {

TickLabelsSizer::TickLabelsSizer(wxSlider& slider, const std::vector<wxWindow*>& labels)
    : slider_(slider) {
  for (wxWindow* label : labels) {
    Add(label);
  }
}

int TickLabelsSizer::tickOffset() {
  const wxSize size = slider_.GetSize();
  const wxSize dpi = slider_.GetDPI();
  if (size != measuredSize_ || dpi != measuredDpi_) {
    offset_ = firstTickOffset(slider_);
    measuredSize_ = size;
    measuredDpi_ = dpi;
  }
  return offset_;
}

wxSize TickLabelsSizer::CalcMin() {
  wxSize widest;
  for (const wxSizerItem* item : GetChildren()) {
    widest.IncTo(item->GetMinSizeWithBorder());
  }
  // The slider must be long enough for a label's height between ticks, and for the first and
  // last labels, centred on their ticks, to stay within its ends.
  const int gaps = std::max(static_cast<int>(GetItemCount()) - 1, 1);
  const int ends = std::max(tickOffset(), (widest.y + 1) / 2);
  return wxSize(widest.x, gaps * widest.y + 2 * ends);
}

void TickLabelsSizer::RepositionChildren(const wxSize&) {
  const int count = static_cast<int>(GetItemCount());
  if (count == 0) {
    return;
  }
  // The slider has its place already: it comes before this sizer in their row.
  const int offset = tickOffset();
  const int first = slider_.GetPosition().y + offset;
  const int last = slider_.GetPosition().y + slider_.GetSize().y - offset;
  for (int position = 0; position < count; ++position) {
    wxSizerItem* item = GetItem(static_cast<size_t>(position));
    const wxSize size = item->GetMinSizeWithBorder();
    const int tick = count == 1 ? first : first + (last - first) * position / (count - 1);
    item->SetDimension(wxPoint(m_position.x, tick - size.y / 2), size);
  }
}

}  // namespace kestro::gui
