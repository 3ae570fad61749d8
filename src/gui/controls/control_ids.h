#pragma once

// The numeric ids of the controls the code looks up by id, as the XRC layouts in res/ name them
// (name="1021"). Radio buttons are not here: each page's option-group table holds its own.
namespace kestro::gui {

// res/main_dialog.xrc
namespace main_dialog_ids {
inline constexpr int tabControl = 1000;
inline constexpr int statusLine = 1001;
inline constexpr int headerLabel = 1002;
inline constexpr int loadButton = 1003;
inline constexpr int generateButton = 1004;
inline constexpr int aboutButton = 1005;
inline constexpr int saveProfileButton = 1006;
inline constexpr int applyProfileButton = 1007;
inline constexpr int reviewButton = 1008;
inline constexpr int revertButton = 1009;
inline constexpr int pageDefaultsButton = 1010;
inline constexpr int undoButton = 1100;
inline constexpr int redoButton = 1101;
// An empty text beside them, through which a screen reader hears what an undo or redo did.
inline constexpr int stepSpeech = 1102;
inline constexpr int historyButton = 1013;
inline constexpr int logo = 2034;
}  // namespace main_dialog_ids

// res/general_page.xrc
namespace general_page_ids {
inline constexpr int languageList = 1021;
inline constexpr int datePicker = 3030;
inline constexpr int timePicker = 3032;
inline constexpr int nowButton = 3041;
inline constexpr int clockWhenWriting = 3042;
}  // namespace general_page_ids

// res/advanced_page.xrc
namespace advanced_page_ids {
inline constexpr int sharpnessSlider = 1050;
inline constexpr int exposureSlider = 1051;
inline constexpr int contrastSlider = 1052;
inline constexpr int saturationSlider = 1053;
inline constexpr int colorOptionSlider = 1054;
inline constexpr int whiteBalanceSlider = 1055;
}  // namespace advanced_page_ids

}  // namespace kestro::gui
