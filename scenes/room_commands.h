// The scene's own story commands. Register them before the flowcharts load.
//   RunBlock         {flowchart: start, block: Menu}   starts a block of another
//                                                      flowchart and goes on at once
//   Face             {mood: smile, shy: true}          Nika's face (either key may be left out)
//   SetLineText      {object: Main/..., id: gui.x.1, text: "..."}
//                    a translatable line into a text widget
//   CopyVariable     {from: main, variable: relationLevel}  the same-named variable of another flowchart
//   QuitGame                                           ends the app (saving on the way out)
//   SetLocalization                                    the language from the stored choice or the device
#pragma once

namespace pouty {

void RegisterRoomCommands();

}  // namespace pouty
