/*
 * Compares what the pages hold now with two baselines and shows the outcome on the tabs and
 * controls. `loaded_` is the file itself and decides the marks; `shown_` is what the pages made of
 * it and decides what counts as the user's edit. Control events, undo, redo, reverts and page
 * defaults all end in refresh, which collects the pages, records the history, retitles the tabs
 * and marks each page whose controls exist. startUp or loaded sets both baselines and starts the
 * history, and the pages must already show the image by then.
 */
#include "gui/dialogs/edit_tracking.h"

#include <wx/choice.h>
#include <wx/dateevt.h>
#include <wx/intl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <ctime>

#include "app/settings_edit.h"
#include "app/transfer_image.h"
#include "gui/accessibility/accessible_names.h"
#include "gui/controls/control_ids.h"
#include "gui/dialogs/discard_dialog.h"
#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"
#include "gui/layouts/change_mark.h"

namespace kestro::gui {
namespace {

int sliderId(AdvancedSlider slider) {
  switch (slider) {
    case AdvancedSlider::sharpness:
      return advanced_page_ids::sharpnessSlider;
    case AdvancedSlider::exposure:
      return advanced_page_ids::exposureSlider;
    case AdvancedSlider::contrast:
      return advanced_page_ids::contrastSlider;
    case AdvancedSlider::saturation:
      return advanced_page_ids::saturationSlider;
    case AdvancedSlider::colorOption:
      return advanced_page_ids::colorOptionSlider;
    case AdvancedSlider::whiteBalance:
      break;
  }
  return advanced_page_ids::whiteBalanceSlider;
}

// The control that stands for a setting on its page: its group's first button, its list, its
// slider, the date picker.
wxWindow* anchorOf(wxWindow& page, const SettingKey& key) {
  switch (key.kind) {
    case KeyKind::optionGroup:
      // Relies on the group having at least one button, as the first is taken without a check.
      return page.FindWindow(key.group->buttons.begin()->controlId);
    case KeyKind::slider:
      return page.FindWindow(sliderId(key.slider));
    case KeyKind::clock:
      return page.FindWindow(general_page_ids::datePicker);
    case KeyKind::list:
      break;
  }
  // Only direct children are searched, and the first wxChoice found is taken, so a page's list
  // setting has to be its first choice control.
  for (wxWindow* child : page.GetChildren()) {
    if (dynamic_cast<wxChoice*>(child) != nullptr) {
      return child;
    }
  }
  return nullptr;
}

// The title a setting goes by on its page: the smallest group box around its control, or for a
// slider the label that names it.
wxWindow* titleOf(wxWindow& page, const SettingKey& key, wxWindow& anchor,
                  const std::map<wxWindow*, wxString>& unmarked) {
  wxWindow* best = nullptr;
  // A marked title carries the change mark in its label and would no longer equal the setting's
  // title, so the text saved before marking is compared instead.
  const auto textOf = [&unmarked](wxWindow* window) {
    const auto found = unmarked.find(window);
    return found != unmarked.end() ? found->second : window->GetLabel();
  };
  for (wxWindow* child : page.GetChildren()) {
    if (key.kind == KeyKind::slider) {
      if (dynamic_cast<wxStaticText*>(child) != nullptr && textOf(child) == settingTitle(key)) {
        return child;
      }
      continue;
    }
    // Group boxes are siblings of the controls here, not their parents, so belonging is judged by
    // geometry. If a box of 300 by 200 and one of 100 by 50 both contain the control, the areas
    // 60000 and 5000 make the inner one win.
    if (dynamic_cast<wxStaticBox*>(child) != nullptr &&
        child->GetRect().Contains(anchor.GetRect()) &&
        (best == nullptr ||
         child->GetSize().x * child->GetSize().y < best->GetSize().x * best->GetSize().y)) {
      best = child;
    }
  }
  return best;
}

// The controls a setting's description goes on.
std::vector<wxWindow*> controlsOf(wxWindow& page, const SettingKey& key, wxWindow& anchor) {
  if (key.kind == KeyKind::optionGroup) {
    std::vector<wxWindow*> buttons;
    for (const CodeButton& button : key.group->buttons) {
      if (wxWindow* found = page.FindWindow(button.controlId)) {
        buttons.push_back(found);
      }
    }
    return buttons;
  }
  if (key.kind == KeyKind::clock) {
    // The time picker is looked up unchecked and may be null; markPage skips null entries.
    return {&anchor, page.FindWindow(general_page_ids::timePicker)};
  }
  return {&anchor};
}

}  // namespace

EditTracking::EditTracking(wxDialog& dialog, wxNotebook& tabs, SettingsPages& pages,
                           std::function<wxWindow*(PageId)> builtControls,
                           std::function<void()> historyMoved)
    : dialog_(dialog),
      tabs_(tabs),
      pages_(pages),
      builtControls_(std::move(builtControls)),
      historyMoved_(std::move(historyMoved)) {
  // The bare titles are saved before any count is added; refresh builds each title from them, so
  // counts do not pile up.
  for (size_t tab = 0; tab < tabs_.GetPageCount(); ++tab) {
    tabTitles_.push_back(tabs_.GetPageText(tab));
  }
  // Whatever the user does to a control, the marks follow once the page has taken it in.
  const auto follow = [this](wxCommandEvent& event) {
    // Skip lets the page's own handler see the event, and CallAfter puts the refresh off until
    // event handling is over. Refreshing at once could collect the state from before the change.
    event.Skip();
    dialog_.CallAfter([this] { refresh(); });
  };
  dialog_.Bind(wxEVT_RADIOBUTTON, follow);
  dialog_.Bind(wxEVT_CHOICE, follow);
  dialog_.Bind(wxEVT_SLIDER, follow);
  const auto followDate = [follow](wxDateEvent& event) { follow(event); };
  dialog_.Bind(wxEVT_DATE_CHANGED, followDate);
  dialog_.Bind(wxEVT_TIME_CHANGED, followDate);
  // A page's controls may have come into being since the last refresh, which passes over pages
  // without any, so its marks are put on now.
  tabs_.Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    event.Skip();
    refresh();
  });
}

void EditTracking::startUp(const SettingsImage& image) {
  // collected() starts from `loaded_`, so the image has to be in place before the call. Its result
  // then replaces the image, which makes both baselines equal: at start-up nothing is marked and
  // nothing counts as unshown.
  loaded_ = image;
  loaded_ = collected();
  shown_ = loaded_;
  history_.start(shown_);
  refresh();
}

void EditTracking::loaded(const SettingsImage& image) {
  // Unlike startUp, this keeps the image as it is, so a value the pages cannot show stays a
  // difference between `loaded_` and `shown_`.
  loaded_ = image;
  shown_ = collected();
  history_.start(shown_);
  refresh();
}

SettingsImage EditTracking::collected() const {
  // Copies of the page objects read the window's own controls through the pages' own logic, as
  // Generate does; the window's page members follow only when Generate collects them.
  GeneralSettings general = pages_.general;
  Video1080Settings video1080 = pages_.video1080;
  Video720Settings video720 = pages_.video720;
  PhotoSettings photo = pages_.photo;
  AdvancedSettings advanced = pages_.advanced;
  SettingsPages copies{general, video1080, video720, photo, advanced};
  // Starting from the loaded file means that whatever collectImage does not set keeps the file's
  // value.
  SettingsImage image = loaded_;
  collectImage(image, copies);
  return image;
}

std::vector<SettingDifference> EditTracking::differences() const {
  return settingDifferences(loaded_, collected());
}

std::vector<UnshownValue> EditTracking::unshown() const {
  return unshownValues(loaded_, shown_);
}

// Measured against `shown_`, where differences() uses `loaded_`. If the file has one value no
// control shows and the user changes two other settings, this gives 2 and differences() gives 3.
int EditTracking::editCount() const {
  return static_cast<int>(settingDifferences(shown_, collected()).size());
}

bool EditTracking::mayDiscard() {
  const int edits = editCount();
  // With no edits the question is skipped, even when the tabs still mark values that no control
  // shows.
  return edits == 0 || askDiscardEdits(dialog_, edits, static_cast<int>(differences().size()));
}

void EditTracking::refresh() {
  const SettingsImage now = collected();
  // Every edit ends here, whatever made it, so each one the pages took in is a step of its own.
  history_.record(now);
  const std::vector<SettingDifference> all = settingDifferences(loaded_, now);
  for (size_t tab = 0; tab < tabTitles_.size(); ++tab) {
    // The tab's index is taken as its PageId, so the tabs must stand in the order of that enum.
    const auto page = static_cast<PageId>(tab);
    std::vector<SettingDifference> onPage;
    for (const SettingDifference& difference : all) {
      if (difference.key->page == page) {
        onPage.push_back(difference);
      }
    }
    // Two differences on a tab titled "Photo" give "Photo (2)"; with none the bare title comes
    // back.
    const wxString title = onPage.empty()
                               ? tabTitles_[tab]
                               : wxString::Format(_("%s (%zu)"), tabTitles_[tab], onPage.size());
    if (tabs_.GetPageText(tab) != title) {
      tabs_.SetPageText(tab, title);
    }
    markPage(page, onPage);
  }
  historyMoved_();
}

std::vector<SettingDifference> EditTracking::undo() {
  // The history changes the pages directly, without the tracking noticing, so the refresh is
  // needed to bring marks, counts and the history's listener up to date.
  std::vector<SettingDifference> step = history_.undo(pages_);
  refresh();
  return step;
}

std::vector<SettingDifference> EditTracking::redo() {
  std::vector<SettingDifference> step = history_.redo(pages_);
  refresh();
  return step;
}

void EditTracking::markPage(PageId page, const std::vector<SettingDifference>& differences) {
  wxWindow* controls = builtControls_(page);
  if (controls == nullptr) {
    return;
  }
  // Goes through all the page's settings, not just those that differ, so that a setting changed
  // back loses its mark and description.
  for (const SettingKey& key : settingKeys()) {
    if (key.page != page) {
      continue;
    }
    wxWindow* anchor = anchorOf(*controls, key);
    if (anchor == nullptr) {
      continue;
    }
    // Keys are matched by address, so a difference must point at the very element that
    // settingKeys() gives.
    const auto difference =
        std::find_if(differences.begin(), differences.end(),
                     [&key](const SettingDifference& d) { return d.key == &key; });
    const bool changed = difference != differences.end();
    if (wxWindow* title = titleOf(*controls, key, *anchor, unmarkedTitles_)) {
      // try_emplace stores the label only the first time a title is met, when it has no mark yet.
      // Later calls find the stored text and leave it alone, even if the label is marked by then.
      const auto [entry, isNew] = unmarkedTitles_.try_emplace(title, title->GetLabel());
      if (isNew) {
        // The mark is for the eye; a reader hears the change in the control's description.
        keepTitleReadingAs(*title, entry->second);
      }
      const wxString label = changed ? entry->second + changeMark : entry->second;
      if (title->GetLabel() != label) {
        title->SetLabel(label);
      }
    }
    const wxString description = changed ? wxString::Format(_("Changed: the loaded file has %s."),
                                                            valueInWords(key, difference->before))
                                         : wxString();
    // An empty description takes away the one left from an earlier change.
    for (wxWindow* control : controlsOf(*controls, key, *anchor)) {
      if (control != nullptr && control->GetToolTipText() != description) {
        control->SetToolTip(description);
      }
    }
  }
}

void EditTracking::revert(const SettingKey& key) {
  // Goes back to `shown_`, not `loaded_`: a value no control can show could not be put back on the
  // page.
  revertSetting(pages_, key, shown_);
  refresh();
}

void EditTracking::revertAll() {
  // The qualifier is needed, since the member of the same name hides the free function.
  kestro::revertAll(pages_, shown_);
  refresh();
}

void EditTracking::pageDefaults(PageId page) {
  // Neither baseline moves, so defaults that differ from the loaded file are marked and counted
  // like edits made by hand.
  setPageDefaults(pages_, page, loaded_);
  refresh();
}

}  // namespace kestro::gui
