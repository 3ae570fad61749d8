#include <gtk/gtk.h>

#include <cmath>
#include <string>
#include <vector>

#include <wx/stattext.h>

#include "gui/accessibility/accessible_names.h"

// wx on GTK has no accessibility support of its own, so this talks to ATK, which GTK's AT-SPI
// bridge exports.

namespace kestro::gui {
namespace {

AtkObject* accessibleOf(GtkWidget* widget) {
  return gtk_widget_get_accessible(widget);
}

AtkObject* accessibleOf(wxWindow& window) {
  return accessibleOf(static_cast<GtkWidget*>(window.GetHandle()));
}

// The box's label, which wx on GTK links to the control after the box.
AtkObject* labelOf(wxStaticBox& box) {
  GtkWidget* label = gtk_frame_get_label_widget(GTK_FRAME(box.GetHandle()));
  return label != nullptr ? accessibleOf(label) : accessibleOf(box);
}

// A drop-down list takes the keyboard with a button of its own, which the tree does not list
// among the list's children but names as the focus when the user tabs to the list.
void findToggleButton(GtkWidget* widget, gpointer found) {
  auto** button = static_cast<GtkWidget**>(found);
  if (*button != nullptr) {
    return;
  }
  if (GTK_IS_TOGGLE_BUTTON(widget)) {
    *button = widget;
  } else if (GTK_IS_CONTAINER(widget)) {
    gtk_container_forall(GTK_CONTAINER(widget), &findToggleButton, found);
  }
}

GtkWidget* toggleButtonIn(GtkWidget* list) {
  GtkWidget* button = nullptr;
  gtk_container_forall(GTK_CONTAINER(list), &findToggleButton, &button);
  return button;
}

// GTK's radio button works out the group it reports from the toolkit's group the first time it is
// asked, and keeps that answer for as long as the toolkit's group stays the same. So it is asked
// once, and its answer replaced. On that first time it drops the group it finds, and warns when
// there is none; so it finds one.
void replaceGroup(AtkObject* button, std::vector<AtkObject*>& members) {
  AtkRelation* group =
      atk_relation_new(members.data(), static_cast<gint>(members.size()), ATK_RELATION_MEMBER_OF);
  atk_relation_set_add(button->relation_set, group);
  AtkRelationSet* relations = atk_object_ref_relation_set(button);
  if (AtkRelation* toolkitGroup =
          atk_relation_set_get_relation_by_type(relations, ATK_RELATION_MEMBER_OF)) {
    atk_relation_set_remove(relations, toolkitGroup);
  }
  atk_relation_set_add(relations, group);
  g_object_unref(group);
  g_object_unref(relations);
}

// GTK's sliders report their position as a bare number. A slider given texts reports the text of
// its position as well; the texts live on the slider's accessible object and go with it.
GQuark valueTextsKey() {
  static const GQuark key = g_quark_from_static_string("kestro-value-texts");
  return key;
}

void deleteValueTexts(gpointer texts) {
  delete static_cast<std::vector<std::string>*>(texts);
}

// The text of the slider's position, or none: the texts live on the slider's accessible object.
const char* positionText(AtkObject* slider, gdouble position) {
  const auto* texts = static_cast<const std::vector<std::string>*>(
      g_object_get_qdata(G_OBJECT(slider), valueTextsKey()));
  const long index = std::lround(position);
  if (texts == nullptr || index < 0 || static_cast<size_t>(index) >= texts->size()) {
    return nullptr;
  }
  return (*texts)[static_cast<size_t>(index)].c_str();
}

gdouble rangePosition(AtkObject* slider) {
  GtkWidget* range = gtk_accessible_get_widget(GTK_ACCESSIBLE(slider));
  return range != nullptr ? gtk_range_get_value(GTK_RANGE(range)) : 0.0;
}

// Takes the place of GTK's own answer, which is the same position with no text.
void rangeValueAndText(AtkValue* value, gdouble* current, gchar** text) {
  *current = rangePosition(ATK_OBJECT(value));
  *text = g_strdup(positionText(ATK_OBJECT(value), *current));
}

GtkWidget* rangeOf(wxSlider& slider) {
  auto* widget = static_cast<GtkWidget*>(slider.GetHandle());
  if (GTK_IS_RANGE(widget)) {
    return widget;
  }
  // A slider with labels of its own is a box around the range.
  GtkWidget* range = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* child = children; child != nullptr && range == nullptr; child = child->next) {
    if (GTK_IS_RANGE(child->data)) {
      range = GTK_WIDGET(child->data);
    }
  }
  g_list_free(children);
  return range;
}

// GTK labels a slider by the text before it, which for the first slider of a box is the box's
// label. A slider's label is its caption: the text on its parent that reads as its name.
void labelWithCaption(AtkObject* slider, wxWindow& parent, const wxString& name) {
  for (wxWindow* sibling : parent.GetChildren()) {
    auto* caption = dynamic_cast<wxStaticText*>(sibling);
    if (caption == nullptr || caption->GetLabel() != name) {
      continue;
    }
    AtkRelationSet* relations = atk_object_ref_relation_set(slider);
    if (AtkRelation* toolkitLabel =
            atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY)) {
      atk_relation_set_remove(relations, toolkitLabel);
    }
    g_object_unref(relations);
    atk_object_add_relationship(slider, ATK_RELATION_LABELLED_BY, accessibleOf(*caption));
    return;
  }
}

GQuark toolkitAttributesKey() {
  static const GQuark key = g_quark_from_static_string("kestro-toolkit-attributes");
  return key;
}

// A live region, as browsers expose one: assistive technologies read out its changes of text
// without the user going there.
GQuark liveKey() {
  static const GQuark key = g_quark_from_static_string("kestro-live");
  return key;
}

using GetAttributes = AtkAttributeSet* (*)(AtkObject*);

AtkAttributeSet* addAttribute(AtkAttributeSet* attributes, const char* name, const char* value) {
  auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
  attribute->name = g_strdup(name);
  attribute->value = g_strdup(value);
  return g_slist_append(attributes, attribute);
}

// Takes the place of the toolkit's attributes of a class, which it still asks first. Subclasses
// inherit the replacement, so the toolkit's own is found on the nearest class that was replaced.
// A slider with texts names the text of its position as "valuetext", the attribute screen
// readers speak in place of the bare number.
AtkAttributeSet* attributesWithOwn(AtkObject* object) {
  AtkAttributeSet* attributes = nullptr;
  for (GType type = G_OBJECT_TYPE(object); type != 0; type = g_type_parent(type)) {
    if (auto toolkit =
            reinterpret_cast<GetAttributes>(g_type_get_qdata(type, toolkitAttributesKey()))) {
      attributes = toolkit(object);
      break;
    }
  }
  if (g_object_get_qdata(G_OBJECT(object), liveKey()) != nullptr) {
    attributes = addAttribute(attributes, "live", "polite");
    attributes = addAttribute(attributes, "container-live", "polite");
    attributes = addAttribute(attributes, "atomic", "true");
  }
  if (g_object_get_qdata(G_OBJECT(object), valueTextsKey()) != nullptr) {
    if (const char* text = positionText(object, rangePosition(object)); text != nullptr) {
      attributes = addAttribute(attributes, "valuetext", text);
    }
  }
  return attributes;
}

void answerOwnAttributes(AtkObject* object) {
  auto* objectClass = ATK_OBJECT_GET_CLASS(object);
  if (objectClass->get_attributes != &attributesWithOwn) {
    g_type_set_qdata(G_OBJECT_TYPE(object), toolkitAttributesKey(),
                     reinterpret_cast<gpointer>(objectClass->get_attributes));
    objectClass->get_attributes = &attributesWithOwn;
  }
}

void makeLive(AtkObject* object) {
  g_object_set_qdata(G_OBJECT(object), liveKey(), GINT_TO_POINTER(1));
  answerOwnAttributes(object);
}

}  // namespace

void setAccessibleName(wxWindow& control, const wxString& name) {
  atk_object_set_name(accessibleOf(control), name.utf8_str());
}

void setListLabel(wxChoice& list, wxStaticBox& box) {
  AtkObject* label = labelOf(box);
  atk_object_add_relationship(accessibleOf(list), ATK_RELATION_LABELLED_BY, label);
  GtkWidget* button = toggleButtonIn(static_cast<GtkWidget*>(list.GetHandle()));
  if (button != nullptr) {
    AtkObject* object = accessibleOf(button);
    atk_object_set_name(object, box.GetLabel().utf8_str());
    atk_object_add_relationship(object, ATK_RELATION_LABELLED_BY, label);
  }
}

// Readers count a button's place in its group from the end of the group's list, as GTK lists its
// own groups, last button first; and they count a control among its siblings, which here are
// every control of the page, unless it names the object that holds it and that names its children.
// The box's label holds each group's buttons, in the order the user sees them.
void setRadioGroup(wxStaticBox& box, const std::vector<wxRadioButton*>& choices) {
  AtkObject* label = labelOf(box);
  std::vector<AtkObject*> members;
  for (wxRadioButton* choice : choices) {
    members.push_back(accessibleOf(*choice));
  }
  std::vector<AtkObject*> lastFirst(members.rbegin(), members.rend());
  for (AtkObject* member : members) {
    atk_object_add_relationship(member, ATK_RELATION_LABELLED_BY, label);
    atk_object_add_relationship(label, ATK_RELATION_LABEL_FOR, member);
    atk_object_add_relationship(member, ATK_RELATION_NODE_CHILD_OF, label);
    atk_object_add_relationship(label, ATK_RELATION_NODE_PARENT_OF, member);
    replaceGroup(member, lastFirst);
  }
}

void hideFromReaders(wxRadioButton& hiddenButton) {
  AtkObject* button = accessibleOf(hiddenButton);
  std::vector<AtkObject*> alone{button};
  replaceGroup(button, alone);
  // Readers skip an object of this role: the tree has it only because the toolkit needs it.
  atk_object_set_role(button, ATK_ROLE_REDUNDANT_OBJECT);
}

void hideFromReaders(wxStaticBitmap& decoration) {
  atk_object_set_role(accessibleOf(decoration), ATK_ROLE_REDUNDANT_OBJECT);
}

void setSliderTexts(wxSlider& slider, const wxString& name, std::vector<wxString> valueTexts) {
  GtkWidget* range = rangeOf(slider);
  if (range == nullptr) {
    return;
  }
  AtkObject* object = accessibleOf(range);
  atk_object_set_name(object, name.utf8_str());
  labelWithCaption(object, *slider.GetParent(), name);
  if (!ATK_IS_VALUE(object)) {
    return;
  }
  auto* texts = new std::vector<std::string>;
  for (const wxString& text : valueTexts) {
    texts->push_back(text.utf8_string());
  }
  g_object_set_qdata_full(G_OBJECT(object), valueTextsKey(), texts, &deleteValueTexts);
  auto* valueInterface = static_cast<AtkValueIface*>(
      g_type_interface_peek(G_OBJECT_GET_CLASS(object), ATK_TYPE_VALUE));
  valueInterface->get_value_and_text = &rangeValueAndText;
  answerOwnAttributes(object);
}

// GTK tells of a field's focus twice, the second time once it is idle, and selects the field's
// text between the two. A reader keeps only the later of two equal notices and takes the
// selection for the focus itself, so it reads the date and never the field's name and role.
// Selecting the text again once the focus has settled, the caret now at its start, gives the
// reader a newer selection to keep instead, after the focus it then reads in full; the text is
// selected as before.
void setPickerField(wxTextCtrl& field, const wxString& name) {
  setAccessibleName(field, name);
  field.Bind(wxEVT_SET_FOCUS, [&field](wxFocusEvent& event) {
    event.Skip();
    field.CallAfter([&field] {
      if (field.HasFocus()) {
        const auto length = static_cast<gint>(field.GetLastPosition());
        gtk_editable_select_region(GTK_EDITABLE(field.GetHandle()), length, 0);
      }
    });
  });
}

// GTK selects a field's whole text as it takes the keyboard; a field that then selects one part by
// itself gains nothing by it. Worse, a field gives up its selection when another takes one, so the
// date field lost its selection while a reader still took it for the focus, between GTK's two
// notices of the time field's focus, and the reader said "Text unselected" on the way. Without
// the whole selection the date field keeps its selection until the time field selects its part,
// after the reader has moved on.
void setPartSelectingField(wxTextCtrl& field, const wxString& name) {
  setAccessibleName(field, name);
  g_signal_connect(field.GetHandle(), "grab-focus", G_CALLBACK(+[](GtkWidget* entry, gpointer) {
                     // In place of GTK's own handler, which would select all of the text.
                     g_signal_stop_emission_by_name(entry, "grab-focus");
                     gtk_entry_grab_focus_without_selecting(GTK_ENTRY(entry));
                   }),
                   nullptr);
}

// GTK names a label by its text; a name set outright stays, and the controls that the title labels
// read it too.
void keepTitleReadingAs(wxWindow& title, const wxString& text) {
  auto* box = dynamic_cast<wxStaticBox*>(&title);
  atk_object_set_name(box != nullptr ? labelOf(*box) : accessibleOf(title), text.utf8_str());
}

void setLiveStatus(wxTextCtrl& line, const wxString& name) {
  AtkObject* object = accessibleOf(line);
  atk_object_set_name(object, name.utf8_str());
  atk_object_set_role(object, ATK_ROLE_STATUSBAR);
  makeLive(object);
}

// A live region whose name is its whole text: a reader hears the name's change, and one that
// follows live regions hears the label's new text.
void announceAs(wxWindow& control, const wxString& text) {
  AtkObject* object = accessibleOf(control);
  makeLive(object);
  atk_object_set_name(object, text.utf8_str());
}

}  // namespace kestro::gui
