/*
 * Turns a command's picture argument into a path while the flowchart loads. Problems are reported
 * at the argument's own node when it has one, else at the command.
 */
#include "story/picture_path_arg.h"

#include <filesystem>

#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/render/resources_util.h"

namespace pouty {

std::string PicturePathArg(CommandArgs& args, std::string_view key, bool required) {
  const DataNode* node = args.Has(key) ? args.node().Get(key) : nullptr;
  std::string path = args.Text(key, {}, required);
  if (path.empty() || path.find('{') != std::string::npos) return path;
  const SourceLocation& where = node ? node->where : args.where();
  // A refused path returns empty here, before the disk is looked at.
  if (!ResourcesUtil::IsResourcePath(path)) {
    args.Error(where, Cat(args.commandName(), ": '", path, "' is not a path inside content/art"));
    return {};
  }
  // With an error code the lookup does not throw; a failure counts as no such file, which only
  // warns, and the path is still returned.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(Paths::ContentDir() / "art" / path, ec))
    args.diagnostics().Warning(where, Cat(args.commandName(), ": no picture '", path, "' in content/art"));
  return path;
}

}  // namespace pouty
