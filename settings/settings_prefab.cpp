/*
 * Builds three interfaces in code: the player's settings window, the developer panel and the
 * clothes tester scene. SliderRow, ToggleRow and CycleRow add both a row and a focus item, so the
 * order of calls is the order on screen and under the keyboard. Objects whose components need
 * their fields on waking are created inactive and switched on after those are filled. The
 * callbacks capture plain pointers to components and windows, so these must live as long as the
 * controls that call them.
 */
#include "settings/settings_prefab.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "persistence/save_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/render/picture.h"
#include "platform/story/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/character_view.h"
#include "scenes/clothes_manager.h"
#include "scenes/localized_label.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"
#include "platform/anim/animation_library.h"
#include "platform/anim/animator.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "settings/alpha_controller.h"
#include "settings/back_to_scene.h"
#include "settings/clothes_tester.h"
#include "settings/canvas_scale_controller.h"
#include "settings/dialogue_settings_controller.h"
#include "settings/fullscreen_controller.h"
#include "settings/localization_disable.h"
#include "settings/localization_setting_controller.h"
#include "settings/rotation_controller.h"
#include "settings/secret_settings.h"
#include "settings/settings_panel.h"
#include "settings/sound_controller.h"
#include "settings/stroke_controller.h"
#include "settings/version_text.h"
#include "settings/zoom_controller.h"
#include "story/set_localization.h"

namespace pouty {
namespace {

using ui_kit::Label;

std::string Pick(const char* ru, const char* en) { return LocalizedLabel::Pick(ru, en); }

// Rounded to the nearest whole, so 0.996 reads 100%.
std::string Percent(float v) { return Cat(static_cast<int>(std::lround(v * 100)), "%"); }

// A row of a settings window: its caption on the left, its control (and a
// value) on the right. Placed by SettingsPanel.
struct RowParts {
  GameObject* row;
  GameObject* control;
  // Null when the row was made without a value text.
  Text* value;
};

// Splits the row by anchors: the caption takes the left 40%, the control runs from 42% to 80%, or
// to the right edge without a value, and the value takes the last 18%. In a 900-unit row the
// control therefore spans 378 to 720. The control is left empty and is not put in the focus list;
// both are up to the caller.
RowParts AddRow(SettingsPanel* panel, const char* name, const char* ru, const char* en, bool withValue = true) {
  GameObject* row = panel->gameObject()->CreateChild(name);
  RectOf(row);
  GameObject* caption = row->CreateChild("Caption");
  RectOf(caption)->SetAnchors({0, 0}, {0.4f, 1});
  RectOf(caption)->SetOffsets({0, 0}, {0, 0});
  Label(caption, ru, en, 42, TextAnchor::MiddleLeft);
  GameObject* control = row->CreateChild("Control");
  RectOf(control)->SetAnchors({0.42f, 0.06f}, {withValue ? 0.8f : 1.f, 0.94f});
  RectOf(control)->SetOffsets({0, 0}, {0, 0});
  Text* value = nullptr;
  if (withValue) {
    GameObject* v = row->CreateChild("Value");
    RectOf(v)->SetAnchors({0.82f, 0}, {1, 1});
    RectOf(v)->SetOffsets({0, 0}, {0, 0});
    value = Label(v, "", 38, TextAnchor::MiddleRight);
  }
  // The format starts empty, and the panel skips such rows. The helpers below fill it in through
  // rows.back(), so that has to happen before another row is added.
  panel->rows.push_back({RectOf(row), value, {}});
  return {row, control, value};
}

// The format is stored here and not called until a UI pass. That lets a caller pass one that reads
// a slider field which is itself assigned from this function's return value.
Slider* SliderRow(SettingsPanel* panel, const char* name, const char* ru, const char* en, float min, float max,
                  std::function<std::string()> format) {
  RowParts r = AddRow(panel, name, ru, en);
  Slider* s = ui_kit::MakeSlider(r.control, min, max);
  panel->rows.back().format = std::move(format);
  panel->items.push_back(s);
  return s;
}

Toggle* ToggleRow(SettingsPanel* panel, const char* name, const char* ru, const char* en) {
  RowParts r = AddRow(panel, name, ru, en);
  Toggle* t = ui_kit::MakeToggle(r.control);
  // Reads the toggle at each refresh, so the text follows the state even when it was set without
  // notifying, and follows a change of language too.
  panel->rows.back().format = [t] { return t->isOn() ? Pick("Вкл.", "On") : Pick("Выкл.", "Off"); };
  panel->items.push_back(t);
  return t;
}

// A button that shows the setting's state on its face and moves it on.
Button* CycleRow(SettingsPanel* panel, const char* name, const char* ru, const char* en,
                 std::function<std::string()> face, std::function<void()> onClick, Image** iconImage = nullptr) {
  // Made without a value text, because the button takes that space and its own label becomes the
  // row's value.
  RowParts r = AddRow(panel, name, ru, en, false);
  Button* b = ui_kit::MakeButton(r.control, "Button", "", "", std::move(onClick), true, 40);
  RectOf(b->gameObject())->Stretch();
  // With an icon the button starts 100 units in: 84 for the picture and 16 of gap.
  RectOf(b->gameObject())->SetOffsets({iconImage ? 100.f : 0.f, 0}, {0, 0});
  if (iconImage) {
    GameObject* pic = r.control->CreateChild("Icon");
    RectOf(pic)->Place({0, 0.5f}, {0, 0}, {84, 84}, {0, 0.5f});
    auto* img = pic->AddComponent<Image>();
    img->preserveAspect = true;
    // Clicks pass through the picture. Its pointer goes straight into the caller's field, so a
    // controller can change the sprite later.
    img->raycastTarget = false;
    *iconImage = img;
  }
  // Found by the child name "Label" inside the button that MakeButton built; renaming that child
  // there would break this line.
  panel->rows.back().value = b->gameObject()->Find("Label")->GetComponent<Text>();
  panel->rows.back().format = std::move(face);
  panel->items.push_back(b);
  return b;
}

// The window is created inactive, so it stays hidden until something activates it. The 1000 by
// 1000 size is provisional: with rows the panel works out its own, and a window without rows has
// to set one after this call.
SettingsPanel* Window(GameObject* parent, const char* name, const char* ru, const char* en) {
  GameObject* w = parent->CreateChild(name, false);
  RectOf(w)->Place({0.5f, 0.5f}, {0, 0}, {1000, 1000});
  ui_kit::Panel(w);
  w->AddComponent<ModalWindow>();
  auto* panel = w->AddComponent<SettingsPanel>();
  GameObject* title = w->CreateChild("Title");
  RectOf(title)->Place({0.5f, 1}, {0, -85}, {880, 100});
  Label(title, ru, en, 62)->heavy = true;
  return panel;
}

// Does not add the button to the focus list. Callers push it themselves after their rows, so that
// the keyboard reaches it last.
Button* CloseButton(SettingsPanel* panel) {
  GameObject* w = panel->gameObject();
  Button* close = ui_kit::MakeButton(w, "Close", "Закрыть", "Close", [w] { w->SetActive(false); }, false, 48);
  RectOf(close->gameObject())->Place({0.5f, 0}, {0, 50}, {420, 116}, {0.5f, 0});
  return close;
}

// "Delete all game data?" with No focused first: Enter on a stray key press
// must not wipe a save.
GameObject* BuildDeleteConfirmation(GameObject* ui) {
  SettingsPanel* panel = Window(ui, "DeleteData", "Удалить данные игры?", "Delete the game data?");
  GameObject* w = panel->gameObject();
  // There are no rows here, so the panel's layout leaves this size alone.
  RectOf(w)->sizeDelta = {960, 640};
  GameObject* note = w->CreateChild("Note");
  RectOf(note)->Place({0.5f, 0.5f}, {0, 30}, {840, 230});
  Label(note, "Монеты, одежда и прогресс пропадут, а игра начнётся заново. Настройки останутся.",
        "Coins, clothes and progress will be gone and the game starts over. Settings stay.", 42);
  Button* no = ui_kit::MakeButton(w, "No", "Оставить", "Keep", [w] { w->SetActive(false); }, true, 46);
  RectOf(no->gameObject())->Place({0.5f, 0}, {-220, 50}, {400, 116}, {0.5f, 0});
  Button* yes = ui_kit::MakeButton(w, "Yes", "Удалить", "Delete", [w] {
    // Closed before the data goes, so the question is already off the screen whatever the removal
    // does to the scene.
    w->SetActive(false);
    if (SaveController* save = SaveController::Instance) save->RemoveData();
  }, false, 46);
  RectOf(yes->gameObject())->Place({0.5f, 0}, {220, 50}, {400, 116}, {0.5f, 0});
  // Opening a panel puts the focus on item 0, which is why Keep has to come first in this list.
  panel->items = {no, yes};
  panel->BuildMarks();
  return w;
}

}  // namespace

// Builds the window closed under ui, and its controllers on a separate object under main. Stored
// settings are thus applied while the window is still closed, and closing it does not stop the
// controllers. Returns the window for the caller to open.
GameObject* BuildPlayerSettings(GameObject* main, GameObject* ui, const PlayerSettingsScene& scene) {
  SettingsPanel* panel = Window(ui, "Settings", "Настройки", "Settings");
  // Switched on once every control is in place: the components read their
  // settings and wire their controls when they wake.
  GameObject* keeper = main->CreateChild("PlayerSettings", false);

  auto* sound = keeper->AddComponent<SoundController>();
  // The percentage is read from the controller, not from the slider, so it shows the volume in
  // effect.
  sound->MainSlider = SliderRow(panel, "Volume", "Громкость", "Volume", 0, 1, [sound] { return Percent(sound->volume()); });
  sound->DefaultMusic = scene.defaultMusic;
  sound->MusicFlowcharts = scene.musicFlowcharts;
  sound->MUSIC_ON = Picture::Load("art/ui/music_on.svg");
  sound->MUSIC_OFF = Picture::Load("art/ui/music_off.svg");
  for (const char* p : {"art/ui/sound_0.svg", "art/ui/sound_1.svg", "art/ui/sound_2.svg"})
    sound->SoundLevels.push_back(Picture::Load(p));
  {
    // The level picture sits at the left end of the volume slider.
    GameObject* control = panel->rows.back().rect->gameObject()->Find("Control");
    // This block must stay ahead of the next row, since rows.back() is still the volume row. The
    // slider gives up 96 units on its left: 80 for the picture and 16 of gap.
    RectOf(control)->SetOffsets({96, 0}, {0, 0});
    GameObject* level = panel->rows.back().rect->gameObject()->CreateChild("Level");
    // The same 0.42 at which AddRow starts the control; with the pivot on the left edge, the
    // picture begins exactly where the control's area does.
    RectOf(level)->SetAnchors({0.42f, 0.5f}, {0.42f, 0.5f});
    RectOf(level)->pivot = {0, 0.5f};
    RectOf(level)->sizeDelta = {80, 80};
    sound->SoundLevelImage = ui_kit::PictureImage(level, "art/ui/sound_2.svg", true, false);
  }
  CycleRow(panel, "Music", "Музыка", "Music", [sound] { return sound->musicOn() ? Pick("Вкл.", "On") : Pick("Выкл.", "Off"); },
           [sound] { sound->OnChagneMusic(); }, &sound->MusicImage);

  auto* alpha = keeper->AddComponent<AlphaController>();
  // The lower end is 0.3 rather than 0, so the slider cannot make the windows vanish entirely.
  alpha->MainSlider = SliderRow(panel, "Transparency", "Непрозрачность окон", "Window opacity", 0.3f, 1,
                                [alpha] { return Percent(alpha->currentAlpha()); });
  alpha->AlphaImages = scene.fadingImages;

  auto* scale = keeper->AddComponent<CanvasScaleController>();
  // A taller reference draws smaller: the slider runs the other way, so
  // right is a larger interface.
  Slider* scaleSlider = SliderRow(panel, "InterfaceSize", "Размер интерфейса", "Interface size", 1600, 2400,
                                  [scale] { return Percent(1920.f / scale->currentScale()); });
  // The percentage shown is 1920 divided by the scale: the right end, 1600, reads 120% and the
  // left end, 2400, reads 80%.
  scaleSlider->direction = Slider::Direction::RightToLeft;
  scale->MainSlider = scaleSlider;
  scale->Scaler = scene.scaler;

  auto* stroke = keeper->AddComponent<StrokeController>();
  stroke->Texts = scene.outlinedTexts;
  CycleRow(panel, "Outline", "Обводка текста", "Text outline", [stroke] {
    // Zero has a word of its own; other widths show their number, so 2 reads "2 px".
    const int w = stroke->currentStroke();
    return w == 0 ? Pick("Нет", "None") : Cat(w, " px");
  }, [stroke] { stroke->OnChagneStroke(); });

  auto* zoom = keeper->AddComponent<ZoomController>();
  zoom->Stage = scene.stage;
  // A smaller zoom value is a closer view, so the percentage divides by it: were DefaultZoom 24, a
  // zoom of 16 would read 150%. The floor of 1 keeps a zoom of zero out of the division.
  zoom->MainSliders = {SliderRow(panel, "Zoom", "Приближение", "Zoom", 16, 30,
                                 [zoom] { return Percent(zoom->DefaultZoom / std::max(zoom->zoom(), 1.f)); })};
  // Closer to the right, as on a phone's pinch.
  zoom->MainSliders.front()->direction = Slider::Direction::RightToLeft;

  auto* rotation = keeper->AddComponent<RotationController>();
  rotation->AUTO = Picture::Load("art/ui/rotate_auto.svg");
  rotation->PORTRAIT = Picture::Load("art/ui/rotate_portrait.svg");
  rotation->LANDSCAPE = Picture::Load("art/ui/rotate_landscape.svg");
  // Waking applies the stored mode and sets the sprite through the Image field. This call has to
  // fill that field, and the three pictures must be loaded, before the keeper is switched on.
  CycleRow(panel, "Orientation", "Ориентация", "Orientation", [rotation] {
    const int m = rotation->currentRotation();
    return m == 0 ? Pick("Авто", "Auto") : m == 1 ? Pick("Портрет", "Portrait") : Pick("Альбом", "Landscape");
  }, [rotation] { rotation->OnButtonClick(); }, &rotation->Image);

  auto* language = keeper->AddComponent<LocalizationSettingController>();
  // Shows the language in effect rather than the stored one, so a language given for the run is
  // named correctly.
  CycleRow(panel, "Language", "Язык", "Language", [] {
    return Cat(LocalizationSettingController::LabelFor(Localization::ActiveLanguage()), " · ",
               Pick("Русский", "English"));
  }, [language] { language->OnChangeLocalization(); });

  auto* dialogue = keeper->AddComponent<DialogueSettingsController>();
  dialogue->Dialogue = scene.dialogue;
  dialogue->HistoryLines = scene.historyLines;
  dialogue->SpeedSlider = SliderRow(panel, "ReadingSpeed", "Скорость текста", "Text speed", DialogueSettingsController::kSlowest,
                                    DialogueSettingsController::kInstant, [dialogue] {
    const float v = dialogue->SpeedSlider->value();
    // The top end alone reads Instant. Below it the fraction is cut off, not rounded: 149.9 reads
    // 149 ch/s.
    return v >= DialogueSettingsController::kInstant ? Pick("Сразу", "Instant") : Cat(static_cast<int>(v), Pick(" зн/с", " ch/s"));
  });
  dialogue->AdvanceSlider = SliderRow(panel, "AutoAdvance", "Автопрокрутка", "Auto-advance", 0,
                                      DialogueSettingsController::kLongestAdvance, [dialogue] {
    const float v = dialogue->AdvanceSlider->value();
    // Rounded to tenths: 2.46 becomes lround(24.6) = 25 and reads 2.5 s.
    return v <= 0 ? Pick("Выкл.", "Off") : Cat(std::lround(v * 10) / 10.0, Pick(" с", " s"));
  });
  dialogue->SkipToggle = ToggleRow(panel, "SkipSeen", "Пропуск прочитанного", "Skip read lines");
  dialogue->TextSizeSlider = SliderRow(panel, "TextSize", "Размер текста", "Text size", DialogueSettingsController::kSmallestText,
                                       DialogueSettingsController::kLargestText,
                                       [dialogue] { return Percent(dialogue->textSize()); });

  auto* full = keeper->AddComponent<FullscreenController>();
  // Must be assigned before the keeper is switched on: the controller attaches its listener on
  // waking, and without a switch it returns before that.
  full->Switch = ToggleRow(panel, "Fullscreen", "Во весь экран", "Full screen");

  // A window of its own under ui, beside the settings window rather than inside it, so either can
  // be shown or hidden without the other.
  GameObject* confirm = BuildDeleteConfirmation(ui);
  // The cycling row serves as a plain button here. Its face does not depend on a state, but it
  // still goes through Pick at each refresh, so it changes with the language.
  CycleRow(panel, "DeleteData", "Данные игры", "Game data", [] { return Pick("Удалить…", "Delete…"); },
           [confirm] { confirm->SetActive(true); });

  Button* close = CloseButton(panel);
  panel->items.push_back(close);
  GameObject* version = panel->gameObject()->CreateChild("Version");
  RectOf(version)->Place({0, 0}, {50, 70}, {300, 60}, {0, 0});
  auto* vt = version->AddComponent<VersionText>();
  vt->Text = Label(version, "", 32, TextAnchor::MiddleLeft, ui_kit::kInk);
  // For players who read a translation: the story was written in Russian.
  GameObject* note = panel->gameObject()->CreateChild("TranslationNote");
  RectOf(note)->Place({1, 0}, {-50, 70}, {300, 60}, {1, 0});
  Label(note, "", "Translated from Russian", 30, TextAnchor::MiddleRight);
  auto* disable = note->AddComponent<LocalizationDisable>();
  disable->Localization = "Russian Ukrainian Belarusian";
  // With Status false the note shows for device languages outside that list: "German" shows it,
  // "Ukrainian" hides it.
  disable->Status = false;
  // One mark is made for each item present now, so a control pushed after this line would take the
  // focus without a highlight.
  panel->BuildMarks();
  keeper->SetActive(true);
  return panel->gameObject();
}

// The root holds two windows, the entry screen and the controls, and is returned inactive with the
// fields of SecretSettings filled in. That component's Start then shows the first and hides the
// second, and Enter swaps them, so the windows' own initial state does not matter.
GameObject* BuildDeveloperPanel(GameObject* ui, const DeveloperPanelScene& scene) {
  GameObject* root = ui->CreateChild("DebugSettings", false);
  RectOf(root)->Stretch();
  auto* secret = root->AddComponent<SecretSettings>();
  secret->Tsundere = scene.character;
  secret->Head = scene.head;
  secret->Breast = scene.breast;
  secret->Body = scene.body;

  // The entry screen.
  SettingsPanel* enter = Window(root, "EnterPanel", "Панель разработчика", "Developer panel");
  // Four short rows read better as one column, so a landscape window does not split them.
  enter->landscapeColumns = 1;
  // Version and challenge are for reading only: a label stands where the control would be, and
  // nothing goes into the focus list, so the keyboard passes over both rows.
  RowParts v = AddRow(enter, "Version", "Версия панели", "Panel version", false);
  secret->PassVersion = Label(v.control, "", 44, TextAnchor::MiddleLeft);
  RowParts c = AddRow(enter, "Challenge", "Запрос", "Challenge", false);
  secret->GeneratedPass = Label(c.control, "", 52, TextAnchor::MiddleLeft);
  secret->GeneratedPass->heavy = true;
  secret->ConsentToggle = ToggleRow(enter, "Consent", "Я разработчик", "I am a developer");
  RowParts k = AddRow(enter, "Code", "Код", "Code", false);
  ui_kit::Panel(k.control, ui_kit::kCreamShadow, 20);
  auto* field = k.control->AddComponent<InputField>();
  field->characterLimit = 12;
  GameObject* typed = k.control->CreateChild("Text");
  RectOf(typed)->Stretch();
  RectOf(typed)->SetOffsets({20, 0}, {-20, 0});
  field->textComponent = Label(typed, "", 44, TextAnchor::MiddleLeft);
  // Keeps the typed text at one size instead of shrinking it as it grows.
  field->textComponent->resizeTextForBestFit = false;
  secret->Key = field;
  // AddRow leaves the focus list alone, so the field is pushed by hand. The place matters: the
  // focus goes from consent to code, then to Enter and Close.
  enter->items.push_back(field);
  Button* ok = ui_kit::MakeButton(enter->gameObject(), "Enter", "Войти", "Enter", [secret] { secret->Enter(); }, false, 48);
  RectOf(ok->gameObject())->Place({0.5f, 0}, {-220, 50}, {400, 116}, {0.5f, 0});
  GameObject* enterObject = enter->gameObject();
  Button* back = ui_kit::MakeButton(enterObject, "Close", "Закрыть", "Close", [root] { root->SetActive(false); }, true, 48);
  RectOf(back->gameObject())->Place({0.5f, 0}, {220, 50}, {400, 116}, {0.5f, 0});
  // Closing acts on the root, because this window is just one part of it: hiding the window alone
  // would leave the root active with nothing on the screen.
  enterObject->GetComponent<ModalWindow>()->onClose = [root] { root->SetActive(false); };
  enterObject->GetComponent<ModalWindow>()->raise = root;
  enter->items.push_back(ok);
  enter->items.push_back(back);
  enter->BuildMarks();
  secret->EnterPanel = enterObject;

  // The controls.
  SettingsPanel* debug = Window(root, "DebugPanel", "Панель разработчика", "Developer panel");
  debug->gameObject()->GetComponent<ModalWindow>()->onClose = [root] { root->SetActive(false); };
  debug->gameObject()->GetComponent<ModalWindow>()->raise = root;
  Toggle* ads = ToggleRow(debug, "Ads", "Реклама", "Ads");
  ads->onValueChanged.AddListener([secret](bool on) { secret->ChangeAds(on); });
  secret->AdsToggle = ads;
  Toggle* boost = ToggleRow(debug, "Boost", "Буст x4", "Boost x4");
  boost->onValueChanged.AddListener([secret](bool on) { secret->ChangeBoost(on); });
  secret->BoostTotggle = boost;
  // The five sliders differ in their names, range, start and the method they call, so each is one
  // line of a table. The scales run half a unit either side of 1 and the offsets 400 units either
  // side of 0, which puts the untouched state in the middle.
  struct Range {
    const char* name;
    const char* ru;
    const char* en;
    float min, max, start;
    void (SecretSettings::*change)(float);
  };
  for (const Range& r : {Range{"Size", "Рост", "Size", 0.5f, 1.5f, 1, &SecretSettings::ChangeSize},
                         Range{"HeadSize", "Голова", "Head", 0.5f, 1.5f, 1, &SecretSettings::ChangeHeadSize},
                         Range{"BreastSize", "Грудь", "Breast", 0.5f, 1.5f, 1, &SecretSettings::ChangeBreastSize},
                         Range{"X", "Сдвиг X", "Offset X", -400, 400, 0, &SecretSettings::ChangeX},
                         Range{"Y", "Сдвиг Y", "Offset Y", -400, 400, 0, &SecretSettings::ChangeY}}) {
    // The format is passed empty because it needs the slider that this call returns; it is filled
    // in just below, while this row is still the last one.
    Slider* s = SliderRow(debug, r.name, r.ru, r.en, r.min, r.max, {});
    // Set without notifying and before the listener is attached, so building the panel does not
    // scale or move her.
    s->SetValueWithoutNotify(r.start);
    // Rounded to hundredths: 1.237 becomes lround(123.7) = 124 and reads 1.24.
    debug->rows.back().format = [s] { return Cat(std::lround(s->value() * 100) / 100.0); };
    // Copied out of the table, whose entries are gone after the loop, while the listener runs
    // whenever the slider moves. Capturing r by reference would leave it dangling.
    auto change = r.change;
    s->onValueChanged.AddListener([secret, change](float x) { (secret->*change)(x); });
  }
  // A few tints to step through, so the keyboard reaches it too.
  struct Tint {
    const char* ru;
    const char* en;
    Color color;
  };
  // Static, because the two callbacks below read the table long after this function has returned.
  static const Tint kTints[] = {{"Обычный", "Natural", Color::White()},
                                {"Персик", "Peach", Color::Hex(0xffd9c7)},
                                {"Лёд", "Ice", Color::Hex(0xd8f0ff)},
                                {"Золото", "Gold", Color::Hex(0xffe08a)}};
  // One index shared by the face and the click, kept on the heap so that it outlives this
  // function; separate copies would let the name and the colour drift apart. It starts at Natural
  // and wraps: from 3, (3 + 1) % 4 gives 0.
  auto tint = std::make_shared<size_t>(0);
  CycleRow(debug, "Colour", "Цвет", "Colour", [tint] { return Pick(kTints[*tint].ru, kTints[*tint].en); },
           [tint, secret] {
             *tint = (*tint + 1) % std::size(kTints);
             secret->ChangeColor(kTints[*tint].color);
           });
  // The row is left out when the engine does not have the scene, so the button cannot ask for one
  // that is absent. The engine is looked up again at the click instead of being captured here.
  if (Engine* e = Engine::Current(); e && e->HasScene("ActionDemo")) {
    CycleRow(debug, "ActionDemo", "Экшен-демо", "Action demo", [] { return Pick("Открыть", "Open"); }, [] {
      if (Engine* engine = Engine::Current()) engine->LoadScene("ActionDemo");
    });
  }
  if (Engine* e = Engine::Current(); e && e->HasScene("ClothesTester")) {
    CycleRow(debug, "ClothesTester", "Тест одежды", "Clothes tester", [] { return Pick("Открыть", "Open"); }, [] {
      if (Engine* engine = Engine::Current()) engine->LoadScene("ClothesTester");
    });
  }
  Button* done = CloseButton(debug);
  // The listener from CloseButton hides the controls window alone. It is replaced by one that
  // hides the root, or the root would stay active with nothing shown in it.
  done->onClick.RemoveAllListeners();
  done->onClick.AddListener([root] { root->SetActive(false); });
  debug->items.push_back(done);
  debug->BuildMarks();
  secret->DebugPanel = debug->gameObject();
  return root;
}

// Assembles the scene from a camera, a stage canvas with the character and a second canvas with
// the buttons and a status line. The tester is created inactive near the start, because the button
// callbacks and the body pieces have to be tied to it, and is switched on as the last step.
void BuildClothesTesterScene(Scene& scene) {
  // Opened on its own (--scene) it speaks the language the game would.
  Localization::SetActiveLanguage(SetLocalization::WorkOut());
  GameObject* root = scene.Create("ClothesTester");
  GameObject* camObj = root->CreateChild("Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Camera>();
  cam->backgroundColor = Color::Hex(0xf1e4da);
  // Woken once everything it drives is in place.
  GameObject* testerObject = root->CreateChild("Tester", false);
  auto* tester = testerObject->AddComponent<ClothesTester>();
  // Nika as the game builds her, on an interface stage behind the buttons:
  // the tester dresses the bare skins of her twelve pieces. Her own poses and
  // blinking would turn the joints the tester's animations turn, and her
  // costumes would cover the pictures under test, so both are off here.
  GameObject* stage = root->CreateChild("Stage");
  // The negative order puts the stage beneath the canvas with the buttons, which keeps its default
  // order.
  stage->AddComponent<Canvas>()->sortingOrder = -10;
  auto* stageScaler = stage->AddComponent<CanvasScaler>();
  // The canvas with the buttons uses the same reference and match, so a unit has the same size on
  // both and the character's shift can be judged against the column of buttons.
  stageScaler->referenceResolution = {1080, 1920};
  stageScaler->matchWidthOrHeight = 1;
  RectOf(stage);
  CharacterView* nika = BuildCharacter(stage);
  GameObject* puppet = nika->gameObject();
  nika->SetEnabled(false);
  // The dresser is found by name and may be missing; when present, its object is switched off so
  // that it does not dress her again.
  if (GameObject* dresser = puppet->Find(ClothesManager::kObjectName)) dresser->SetActive(false);
  for (const CharacterView::Costume& costume : nika->costumes)
    for (GameObject* layer : costume.pieces)
      if (layer) layer->SetActive(false);
  RectTransform* nr = RectOf(puppet);
  // Anchored at the centre, so the positions given to the layout below are shifts from the middle
  // of the stage.
  nr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  nr->sizeDelta = {kCanvasW, kCanvasH};
  // Right of the buttons' column: smaller in a narrow portrait window.
  auto* place = puppet->AddComponent<OrientationLayout>();
  place->landscapePosition = {310, 0};
  place->landscapeScale = 0.95f;
  // In a window 1080 units wide her centre lands at 540 + 290 = 830, which is 270 units right of
  // the buttons' edge at 40 + 520 = 560.
  place->portraitPosition = {290, 0};
  place->portraitScale = 0.5f;
  GameObject* parts[ClothesTester::kParts] = {};
  // Carries the pieces over by index, so their order in CharacterView must match the assignments
  // below, from Body at 0 to Back at 11. A reordering there would compile and still hang the
  // pictures on the wrong pieces. The character also needs at least kParts pieces.
  for (size_t i = 0; i < ClothesTester::kParts; ++i) parts[i] = nika->Pieces[i];
  tester->Body = parts[0];
  tester->Breast = parts[1];
  tester->Neck = parts[2];
  tester->Left_shoulder = parts[3];
  tester->Left_arm = parts[4];
  tester->Left_hand = parts[5];
  tester->Left_leg = parts[6];
  tester->Right_shoulder = parts[7];
  tester->Right_arm = parts[8];
  tester->Right_hand = parts[9];
  tester->Right_leg = parts[10];
  tester->Back = parts[11];
  auto* animator = puppet->AddComponent<Animator>();
  // If the animations do not load, the animator is left without a controller and the rest of the
  // scene is still built.
  if (auto set = AnimationLibrary::Load("anim/clothes_tester.yaml")) animator->SetController(set->Controller("Nika"));
  tester->Character = animator;

  GameObject* canvas = root->CreateChild("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 1;
  RectOf(canvas);
  GameObject* controls = canvas->CreateChild("Controls");
  RectOf(controls)->Place({0, 0.5f}, {40, 0}, {560, 1500}, {0, 0.5f});
  // Used for its keyboard handling and focus marks alone: with no rows, its layout leaves this box
  // as placed.
  auto* keys = controls->AddComponent<SettingsPanel>();
  struct Action {
    const char* name;
    const char* ru;
    const char* en;
    std::function<void()> run;
  };
  // Created ahead of the table, because the Back action captures it.
  BackToScene* back = root->AddComponent<BackToScene>();
  // The order is that of the column from top to bottom and of the focus too, so Load is the first
  // button the keyboard has in hand.
  const Action actions[] = {
      {"Load", "Загрузить", "Load pictures", [tester] { tester->UpdateClothes(); }},
      {"Tentacle", "Щупальца", "Tentacles", [tester] { tester->Tentaklies(); }},
      {"Tap", "Тап", "Tap", [tester] { tester->Tap(); }},
      {"Previous", "Анимация -1", "Animation -1", [tester] { tester->ChangeAnimation(-1); }},
      {"Next", "Анимация +1", "Animation +1", [tester] { tester->ChangeAnimation(1); }},
      {"Play", "Играть", "Play", [tester] { tester->PlayAnimation(); }},
      {"Stop", "Стоп", "Stop", [tester] { tester->StopAnimation(); }},
      {"Back", "Назад", "Back", [back] { back->Go(); }},
  };
  float y = 0;
  for (const Action& a : actions) {
    // The name is wrapped in std::string because comparing two character pointers would compare
    // addresses, not letters. Load alone passes false here, the same flag that Enter and Delete
    // pass above.
    Button* b = ui_kit::MakeButton(controls, a.name, a.ru, a.en, a.run, std::string(a.name) != "Load", 44);
    RectOf(b->gameObject())->Place({0, 1}, {0, y}, {520, 120}, {0, 1});
    keys->items.push_back(b);
    // A button is 120 high and 30 units separate it from the next; eight of them end at 7 * 150 +
    // 120 = 1170, inside the 1500 of the box.
    y -= 150;
  }
  keys->BuildMarks();
  GameObject* status = canvas->CreateChild("Status");
  RectOf(status)->SetAnchors({0, 0}, {1, 0});
  RectOf(status)->pivot = {0.5f, 0};
  // The anchors span the full width, so a negative width is an inset: 40 units on the left and 40
  // on the right.
  RectOf(status)->sizeDelta = {-80, 200};
  RectOf(status)->SetAnchoredPosition({0, 30});
  tester->Status = Label(status, "", 34, TextAnchor::LowerLeft);
  testerObject->SetActive(true);
}

}  // namespace pouty
