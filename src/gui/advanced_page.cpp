#include "gui/advanced_page.h"

namespace kestro::gui {
namespace {

constexpr int sharpnessId = 1050;
constexpr int exposureId = 1051;
constexpr int contrastId = 1052;
constexpr int saturationId = 1053;
constexpr int colorOptionId = 1054;
constexpr int whiteBalanceId = 1055;

}  // namespace

AdvancedPage::AdvancedPage(wxWindow* parent)
    : ResourcePanel(parent, "advanced_page"),
      sharpnessSlider_(controlById<wxSlider>(*this, sharpnessId)),
      whiteBalanceSlider_(controlById<wxSlider>(*this, whiteBalanceId)),
      colorOptionSlider_(controlById<wxSlider>(*this, colorOptionId)),
      saturationSlider_(controlById<wxSlider>(*this, saturationId)),
      contrastSlider_(controlById<wxSlider>(*this, contrastId)),
      exposureSlider_(controlById<wxSlider>(*this, exposureId)),
      logic_(sharpnessSlider_, whiteBalanceSlider_, colorOptionSlider_, saturationSlider_,
             contrastSlider_, exposureSlider_) {
  logic_.OnInitDialog();
}

}  // namespace kestro::gui
