// The game's own story commands, in the flowchart editor's terms (category,
// display name, help text, colour). Register them before the flowcharts are
// loaded: the loader resolves command names once.
//   ChangeBalance      {value: int or $var}      money through GameController
//   LoadGameVariable   {key: text, variable: $v} a saved value into a variable
//   SaveGameVariable   {key: text, variable: $v} a variable into the save file
//   OpenMenuPage       {page: int or $var}       page of the choice menu
//   SetMenuPageSize    {newPageSize: int or $var}
//   SetCameraSize      {newSize: float, camera: object path (default: main)}
//   PlaySound          {clip: path, volume: float or $var, source: object path}
#pragma once

namespace pouty {

void RegisterGameStoryCommands();

}  // namespace pouty
