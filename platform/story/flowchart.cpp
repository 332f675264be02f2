/*
 * Runs the blocks of a loaded definition as coroutines and keeps the flowchart's live variables.
 * ExecuteBlock starts a top-level run, while RunBlockNested hands its routine to a waiting caller;
 * both claim the block in the shared holder table and then pass through RunBody, which steps
 * through the commands and follows jumps. Stopping marks a run as cancelled and frees its block,
 * and the loop notices at its next check. Load has to come first, since without a definition there
 * are no blocks or variables to find.
 */
#include "platform/story/flowchart.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"

namespace pouty {

// ---------------------------------------------------------------- definition

const Variable* FlowchartDefinition::FindVariable(std::string_view n) const {
  for (auto& v : variables)
    if (v.name == n) return &v;
  return nullptr;
}

// The pointer refers into the blocks vector, so it lasts only as long as that vector is left
// unchanged.
const Block* FlowchartDefinition::FindBlock(std::string_view n) const {
  int i = BlockIndex(n);
  return i < 0 ? nullptr : &blocks[static_cast<size_t>(i)];
}

int FlowchartDefinition::BlockIndex(std::string_view n) const {
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].name == n) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- runs

// Which run holds which block. A block is held by at most one run; a run
// holds one block at a time (a jump hands its block over to the next).
struct Flowchart::Shared {
  // Raw pointers suffice because a run clears its own slot in Release, at the latest from its
  // destructor.
  std::vector<Run*> holder;  // per block
  // Weak, so that this list does not keep finished runs alive; the coroutine frame of RunBody is
  // their owner.
  std::vector<std::weak_ptr<Run>> runs;
};

struct Flowchart::Run {
  // -1 means that no block is held, which also ends the loop in RunBody.
  int block = -1;
  bool cancelled = false;
  RoutineHandle handle;  // top-level runs only
  // Weak, so a run that outlives the table can still be destroyed: Release then just resets its
  // block.
  std::weak_ptr<Shared> shared;
  void Release() {
    // Frees the slot only while it still belongs to this run. Stopping, the end of RunBody and the
    // destructor may all call this in turn; after the first call the block is -1 and the others do
    // nothing.
    if (auto s = shared.lock(); s && block >= 0 && s->holder[static_cast<size_t>(block)] == this)
      s->holder[static_cast<size_t>(block)] = nullptr;
    block = -1;
  }
  ~Run() { Release(); }
};

namespace {
// One profile name is shared by all flowcharts, created on first use.
std::string& SaveProfileStorage() {
  static std::string profile;
  return profile;
}
}  // namespace

const std::string& Flowchart::CurrentSaveProfile() { return SaveProfileStorage(); }
void Flowchart::SetSaveProfile(std::string profile) { SaveProfileStorage() = std::move(profile); }

Flowchart::Flowchart() : shared_(std::make_shared<Shared>()) {}

Flowchart::~Flowchart() {
  // Block frames hold pointers into this component; end them while it is whole.
  StopAllRoutines();
}

void Flowchart::Load(std::shared_ptr<FlowchartDefinition> definition) {
  // Runs have to end before the definition is replaced, because their block indices and the
  // commands they execute belong to the old one.
  StopAllBlocks();
  def_ = std::move(definition);
  // The variables are copied, so changes made during play don't touch the definition, and loading
  // again restores the starting values.
  vars_ = def_ ? def_->variables : std::vector<Variable>{};
  shared_->holder.assign(def_ ? def_->blocks.size() : 0, nullptr);
  shared_->runs.clear();
}

const std::string& Flowchart::flowchartName() const {
  // Gives the returned reference something lasting to refer to when no definition is loaded.
  static const std::string none;
  return def_ ? def_->name : none;
}

// ---------------------------------------------------------------- variables

bool Flowchart::HasVariable(std::string_view n) const { return GetVariable(n) != nullptr; }

// The pointer refers into vars_ and must not be kept across Load, which replaces the contents.
Variable* Flowchart::GetVariable(std::string_view n) {
  for (auto& v : vars_)
    if (v.name == n) return &v;
  return nullptr;
}

const Variable* Flowchart::GetVariable(std::string_view n) const {
  for (auto& v : vars_)
    if (v.name == n) return &v;
  return nullptr;
}

namespace {
// A missing variable or one of another type gives a warning and a default value. There is no
// conversion: reading an int variable holding 3 as a float returns 0.
template <typename T>
T GetTyped(const Flowchart& f, std::string_view n, VariableType want) {
  const Variable* v = f.GetVariable(n);
  if (!v) {
    Log::Warning(Cat("Flowchart '", f.flowchartName(), "' has no variable '", n, "'"));
    return T{};
  }
  if (v->type() != want) {
    Log::Warning(Cat("Variable '", n, "' of flowchart '", f.flowchartName(), "' is ",
                     VariableTypeName(v->type()), ", not ", VariableTypeName(want)));
    return T{};
  }
  return std::get<T>(v->value);
}
}  // namespace

bool Flowchart::GetBooleanVariable(std::string_view n) const { return GetTyped<bool>(*this, n, VariableType::Bool); }
int Flowchart::GetIntegerVariable(std::string_view n) const { return GetTyped<int>(*this, n, VariableType::Int); }
float Flowchart::GetFloatVariable(std::string_view n) const { return GetTyped<float>(*this, n, VariableType::Float); }
std::string Flowchart::GetStringVariable(std::string_view n) const {
  return GetTyped<std::string>(*this, n, VariableType::String);
}

// The type of a variable is fixed by the definition; a value of another type is refused and the
// old one stays.
bool Flowchart::SetVariable(std::string_view n, const VariableValue& value) {
  Variable* v = GetVariable(n);
  if (!v) {
    Log::Warning(Cat("Flowchart '", flowchartName(), "' has no variable '", n, "' to set"));
    return false;
  }
  if (v->type() != TypeOf(value)) {
    Log::Warning(Cat("Variable '", n, "' of flowchart '", flowchartName(), "' is ", VariableTypeName(v->type()),
                     "; a ", VariableTypeName(TypeOf(value)), " value was not stored"));
    return false;
  }
  v->value = value;
  return true;
}

bool Flowchart::SetBooleanVariable(std::string_view n, bool value) { return SetVariable(n, value); }
bool Flowchart::SetIntegerVariable(std::string_view n, int value) { return SetVariable(n, value); }
bool Flowchart::SetFloatVariable(std::string_view n, float value) { return SetVariable(n, value); }
bool Flowchart::SetStringVariable(std::string_view n, std::string_view value) {
  return SetVariable(n, std::string(value));
}

std::string Flowchart::SubstituteVariables(std::string_view text) const {
  return SubstituteText(text, [this](std::string_view n) -> std::optional<std::string> {
    if (const Variable* v = GetVariable(n)) return ValueText(v->value);
    return std::nullopt;
  });
}

// An empty variable name selects the literal, and string literals have their references filled in
// on every call. If the named variable is missing or has another type, the literal is the
// fallback, returned as written: an int parameter with literal 3 that names a float variable
// yields 3.
template <typename T>
T ValueData<T>::Value(const Flowchart& f) const {
  if (variable.empty()) {
    if constexpr (std::is_same_v<T, std::string>)
      return f.SubstituteVariables(literal);
    else
      return literal;
  }
  const Variable* v = f.GetVariable(variable);
  if (!v || !std::holds_alternative<T>(v->value)) {
    Log::Warning(Cat("Flowchart '", f.flowchartName(), "' has no ", VariableTypeName(TypeOf(VariableValue(T{}))),
                     " variable '", variable, "'; using ", ValueText(VariableValue(literal))));
    return literal;
  }
  return std::get<T>(v->value);
}

// The member is defined in this file, so these instantiations are what other files link against; a
// new value type needs its own line here.
template struct ValueData<int>;
template struct ValueData<float>;
template struct ValueData<bool>;
template struct ValueData<std::string>;

// ---------------------------------------------------------------- blocks

bool Flowchart::HasBlock(std::string_view n) const { return def_ && def_->BlockIndex(n) >= 0; }

// The index must be valid, and the run must have released its previous block first, or the old
// slot would go on pointing at it. On failure neither the table nor the run changes.
bool Flowchart::Claim(int blockIndex, const std::shared_ptr<Run>& run) {
  auto& h = shared_->holder[static_cast<size_t>(blockIndex)];
  if (h) {
    Log::Warning(Cat("Block '", def_->blocks[static_cast<size_t>(blockIndex)].name, "' of flowchart '",
                     flowchartName(), "' is already running"));
    return false;
  }
  h = run.get();
  run->block = blockIndex;
  return true;
}

bool Flowchart::ExecuteBlock(std::string_view n) {
  int index = def_ ? def_->BlockIndex(n) : -1;
  if (index < 0) {
    Log::Warning(Cat("Flowchart '", flowchartName(), "' has no block '", n, "'"));
    return false;
  }
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Log::Warning(Cat("Block '", n, "' of flowchart '", flowchartName(), "' was not started: its object is inactive"));
    return false;
  }
  auto run = std::make_shared<Run>();
  // Has to be set for Release to reach the table. If the claim below fails, the run is destroyed
  // with block -1 and leaves the other holder's slot alone.
  run->shared = shared_;
  if (!Claim(index, run)) return false;
  // Expired entries are swept out here so that the list does not grow with each block started.
  std::erase_if(shared_->runs, [](const std::weak_ptr<Run>& w) { return w.expired(); });
  shared_->runs.push_back(run);
  RoutineHandle h = StartRoutine(RunBody(run));
  // The local shared pointer keeps the run alive for this assignment even if its routine has
  // already ended.
  run->handle = h;
  return true;
}

// Claims the block at once, not when the routine first resumes. The handle stays empty because the
// run has no routine of its own to stop, which StopBlock relies on.
Routine Flowchart::RunBlockNested(std::string n) {
  int index = def_ ? def_->BlockIndex(n) : -1;
  if (index < 0) {
    Log::Warning(Cat("Flowchart '", flowchartName(), "' has no block '", n, "'"));
    return {};
  }
  auto run = std::make_shared<Run>();
  run->shared = shared_;
  if (!Claim(index, run)) return {};
  shared_->runs.push_back(run);
  return RunBody(run);
}

// The run is taken by value so that the coroutine frame owns it: when the engine destroys a
// suspended frame, the run's destructor frees the block.
Routine Flowchart::RunBody(std::shared_ptr<Run> run) {
  // Commands that continue at once run back to back in this loop, in the
  // frame that reached them; only a command that returns a routine suspends.
  int pc = 0;
  bool jumped = false;
  while (run->block >= 0 && !run->cancelled) {
    const Block& block = def_->blocks[static_cast<size_t>(run->block)];
    if (pc >= static_cast<int>(block.commands.size())) break;
    // Each command gets a fresh context, so stop, goto and jump requests don't leak into the next
    // one. It lives in the frame across the co_await, which lets routines keep a pointer to it.
    CommandContext ctx(*this, block.name);
    ctx.index = pc;
    ctx.jumped = jumped;
    CommandResult r = block.commands[static_cast<size_t>(pc)]->Execute(ctx);
    if (r.waits()) co_await std::move(r.routine);
    // Checked after the wait, as the run may have been cancelled meanwhile. A stop outranks a
    // goto, and a goto outranks a jump within the block.
    if (run->cancelled || ctx.stop) break;
    if (!ctx.gotoBlock.empty()) {
      int next = def_->BlockIndex(ctx.gotoBlock);
      if (next < 0) {
        Log::Warning(Cat("Flowchart '", flowchartName(), "' has no block '", ctx.gotoBlock, "'"));
        break;
      }
      // A jump to the current block keeps the claim and just restarts at command 0. Otherwise the
      // old block is freed first, and if the target is already running this run ends.
      if (next != run->block) {
        run->Release();
        if (!Claim(next, run)) break;
      }
      pc = 0;
      jumped = false;
      continue;
    }
    jumped = ctx.jumpIndex >= 0;
    // From command 2 without a jump the next is 3 with jumped false; with a jump index of 6 it is
    // 6 with jumped true, which else-if and else depend on.
    pc = jumped ? ctx.jumpIndex : pc + 1;
  }
  // Frees the block as soon as the loop ends, without waiting for the frame to be destroyed.
  run->Release();
}

// Acts on the run that holds the block now. If a run started in A has jumped to B, stopping A does
// nothing and stopping B ends it.
void Flowchart::StopBlock(std::string_view n) {
  int index = def_ ? def_->BlockIndex(n) : -1;
  if (index < 0) return;
  Run* holder = shared_->holder[static_cast<size_t>(index)];
  if (!holder) return;
  holder->cancelled = true;
  // Copied because ending the routine can destroy the run that stores the handle.
  RoutineHandle h = holder->handle;
  holder->Release();
  // A block called with waiting runs inside its caller's routine: it ends at
  // its next step, the caller goes on.
  if (h.state().lock()) StopRoutine(h);
}

void Flowchart::StopAllBlocks() {
  for (auto& w : shared_->runs)
    if (auto r = w.lock()) {
      // The flag is needed besides stopping the routines: a run whose command is executing right
      // now sees it once that command returns.
      r->cancelled = true;
      r->Release();
    }
  shared_->runs.clear();
  StopAllRoutines();
}

void Flowchart::OnDisable() {
  // The engine ends this component's routines when its object goes
  // inactive; a block that deactivated its own object must not run on to
  // its next wait, so mark the runs too. Disabling only this component
  // leaves routines running, and so its blocks.
  if (gameObject() && gameObject()->activeInHierarchy() && !gameObject()->destroyed() && !destroyed()) return;
  // Marks the runs as StopAllBlocks does, but leaves ending the routines to the engine.
  for (auto& w : shared_->runs)
    if (auto r = w.lock()) {
      r->cancelled = true;
      r->Release();
    }
  shared_->runs.clear();
}

// Blocks entered through a waiting call count too, since they hold their own slot.
bool Flowchart::HasExecutingBlocks() const {
  return std::any_of(shared_->holder.begin(), shared_->holder.end(), [](Run* r) { return r != nullptr; });
}

bool Flowchart::IsBlockRunning(std::string_view n) const {
  int index = def_ ? def_->BlockIndex(n) : -1;
  return index >= 0 && shared_->holder[static_cast<size_t>(index)] != nullptr;
}

std::vector<std::string> Flowchart::ExecutingBlocks() const {
  std::vector<std::string> out;
  // Names come out in definition order, not in the order the blocks were started.
  for (size_t i = 0; i < shared_->holder.size(); ++i)
    if (shared_->holder[i]) out.push_back(def_->blocks[i].name);
  return out;
}

// An object found by path wins even if its loaded definition has another name; only then are the
// definition names compared.
Flowchart* Flowchart::Find(const Scene& scene, std::string_view n) {
  if (GameObject* o = scene.Find(Cat("Main/Story/", n)))
    if (auto* f = o->GetComponent<Flowchart>()) return f;
  for (Flowchart* f : scene.FindObjectsOfType<Flowchart>(true))
    if (f->flowchartName() == n) return f;
  return nullptr;
}

}  // namespace pouty
