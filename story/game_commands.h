// The game's own story commands, in the flowchart editor's terms (category,
// display name, help text, colour). Register them before the flowcharts are
// loaded: the loader resolves command names once.
//   ChangeBalance      {value: int or $var}      money through GameController
//   LoadGameVariable   {key: text, variable: $v} a saved value into a variable
//   SaveGameVariable   {key: text, variable: $v} a variable into the save file
//   OpenMenuPage       {page: int or $var}       page of the choice menu
//   SetMenuPageSize    {newPageSize: int or $var}
//   SetCameraSize      {newSize: float, camera: object path (default: main)}
//   RunBlock           {flowchart: start, block: Menu}  starts a block of another
//                                                       flowchart and goes on at once
//   Face               {mood: smile, shy: true}    Nika's face (either key may be left out)
//   SetLineText        {object: Main/..., id: gui.x.1, text: "..."}
//                      a translatable line into a text widget
//   CopyVariable       {from: main, variable: relationLevel}  the same-named variable of another flowchart
//   QuitGame                                       ends the app (saving on the way out)
//   SetLocalization                                the language from the stored choice or the device
//   GDPRYes, GDPRNo, GDPRTested                    the consent answer, to the start-up sequencer
//   Log                {text: "..."}               a line with substituted variables to the log
//   PlaySound          {clip: path, volume: float or $var, source: object path}
//   Today              {variable: $day}            the device's local date, days since 1970-01-01
//   SetResourceImage   {rUiImage: object path, SpritePath: shop/x.svg}  a resource image's path
//   SetImage           {uiImage: object path, newSprite: ui/x.svg}     a picture into a UI image
//   SetSprite          {sprite: object path, newSprite: room/x.svg}    a picture onto a scene sprite
// Every command the game adds to the story runtime is registered here (once;
// later calls do nothing), so a new one is a file pair in this folder and a
// line in RegisterGameStoryCommands.
#pragma once

namespace pouty {

void RegisterGameStoryCommands();

}  // namespace pouty
