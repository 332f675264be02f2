// Story runtime speed: loading every shipped flowchart and string table
// (goal: 0.5 ms per 20 KB of flowchart YAML), the three YAML parsers reading
// the same files into the loader's tree, and running a block of 10,000
// commands that continue at once (goal: < 2 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/io/durable_file.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/story/story_tools.h"
#include "story/game_commands.h"
#include "yaml_parsers.h"

using namespace pouty;

// The commands are registered once, before timing. Each iteration then loads the content folder
// anew with its own Diagnostics, so no messages carry over from one load to the next.
static void BM_LoadShippedStory(benchmark::State& state) {
  RegisterGameStoryCommands();
  const std::filesystem::path content = std::filesystem::path(POUTY_SOURCE_DIR) / "content";
  for (auto _ : state) {
    Diagnostics diag;
    StoryContent c = LoadStoryContent(content, diag);
    benchmark::DoNotOptimize(c.flowcharts.size());
  }
}
BENCHMARK(BM_LoadShippedStory)->Unit(benchmark::kMillisecond);

namespace {

struct YamlFile {
  std::string name, text;
};

// Every shipped flowchart and string table, read once.
const std::vector<YamlFile>& ShippedYaml() {
  // Filled by the first call and kept until the program ends, so views into the texts stay valid.
  // ParseShipped makes its first call in the checking pass, which keeps the disk reads out of its
  // timed loop.
  static const std::vector<YamlFile> files = [] {
    std::vector<YamlFile> out;
    const std::filesystem::path content = std::filesystem::path(POUTY_SOURCE_DIR) / "content";
    // Takes files directly inside the two folders, not in subfolders, and in no fixed order. A
    // file that cannot be read stays in the list with an empty text.
    for (const char* dir : {"story", "strings"})
      for (const auto& e : std::filesystem::directory_iterator(content / dir))
        if (e.path().extension() == ".yaml") out.push_back({e.path().string(), ReadWholeFile(e.path()).value_or("")});
    return out;
  }();
  return files;
}

using Parser = std::optional<DataNode> (*)(std::string_view, const std::string&);

// Gives ParseData the Parser signature by dropping its diagnostics. It serves both as the
// reference in the check and as one of the parsers timed.
std::optional<DataNode> WithLoader(std::string_view text, const std::string& file) {
  Diagnostics diag;
  return ParseData(text, file, diag);
}

// Times one parser over every file, after checking that its trees match
// the loader's own node for node: kind, text, place, offset, quoted, flow.
void ParseShipped(benchmark::State& state, Parser parse) {
  size_t bytes = 0;
  for (const YamlFile& f : ShippedYaml()) {
    auto mine = parse(f.text, f.name);
    auto loader = WithLoader(f.text, f.name);
    // One file that fails to parse or differs ends the whole run before the timed loop, so no
    // speed is reported for a parser that builds other trees.
    if (!mine || !loader) return state.SkipWithError((f.name + ": not parsed").c_str());
    if (std::string d = bench::FirstDifference(*loader, *mine); !d.empty()) return state.SkipWithError(d.c_str());
    bytes += f.text.size();
  }
  // Each tree is a temporary, so the time includes freeing it as well as building it.
  for (auto _ : state)
    for (const YamlFile& f : ShippedYaml()) benchmark::DoNotOptimize(parse(f.text, f.name));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

}  // namespace

BENCHMARK_CAPTURE(ParseShipped, loader_libyaml, WithLoader)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseShipped, yaml_cpp, bench::ParseWithYamlCpp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseShipped, libfyaml, bench::ParseWithFyaml)->Unit(benchmark::kMillisecond);

// Counts events and builds no tree, so set against the tree-building runs it shows how much of
// their time plain parsing could take.
static void BM_ParseShippedLibyamlEventsOnly(benchmark::State& state) {
  for (auto _ : state)
    for (const YamlFile& f : ShippedYaml()) benchmark::DoNotOptimize(bench::CountLibyamlEvents(f.text));
}
BENCHMARK(BM_ParseShippedLibyamlEventsOnly)->Unit(benchmark::kMillisecond);

// The four cases repeat 2,500 times: add, toggle, if, end. Each if is closed by the command right
// after it, and as 10,000 divides by 4 the block ends on an end. A count that leaves a remainder
// of 3 would leave the last if open. With step at 1, one run adds 2,500 to n.
static void BM_RunTenThousandContinueAtOnceCommands(benchmark::State& state) {
  std::string yaml = "variables: {n: int, step: {type: int, default: 1}, flag: bool}\nblocks:\n  Big:\n";
  for (int i = 0; i < 10000; ++i) {
    switch (i % 4) {
      case 0: yaml += "    - set: {var: n, op: add, value: $step}\n"; break;
      case 1: yaml += "    - set: {var: flag, op: toggle}\n"; break;
      case 2: yaml += "    - if: \"$n >= 0\"\n"; break;
      case 3: yaml += "    - end\n"; break;
    }
  }
  Diagnostics diag;
  auto def = LoadFlowchartText(yaml, "bench.yaml", diag);
  if (!diag.ok()) {
    state.SkipWithError(diag.Format().c_str());
    return;
  }
  Engine engine;
  engine.RegisterScene("Bench", [](Scene& s) { s.Create("Main"); });
  engine.LoadSceneNow("Bench");
  auto* f = engine.scene().Find("Main")->CreateChild("bench")->AddComponent<Flowchart>();
  f->Load(def);
  for (auto _ : state) {
    // No engine step follows, so the commands must all finish inside this call; one that waited
    // for a later frame would leave the rest of the block unmeasured.
    f->ExecuteBlock("Big");
    benchmark::DoNotOptimize(f->GetIntegerVariable("n"));
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_RunTenThousandContinueAtOnceCommands)->Unit(benchmark::kMillisecond);
