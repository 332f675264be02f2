/*
 * Builds an AnimationSet from YAML. Load reads a content file through a cache and Parse takes
 * text; both hand the parsed tree to FromTree. FromTree reads the clips before the controllers,
 * because a controller's states look up their clips in the set being filled. Mistakes are
 * collected in the diagnostics while reading carries on, so one run can report several. If
 * FromTree added any error, the whole set is dropped, so half-read items never reach a caller.
 */
#include "platform/anim/animation_library.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"

namespace pouty {

AnimationClipRef AnimationSet::Clip(const std::string& name) const {
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

AnimatorControllerRef AnimationSet::Controller(const std::string& name) const {
  auto it = controllers.find(name);
  return it == controllers.end() ? nullptr : it->second;
}

namespace {

// Clips and controllers are small; these caps only stop a runaway file.
constexpr size_t kMaxItems = 4096;

// Booleans become 1 and 0, so an active or collider key can be written [0.5, true]. Quoted text is
// refused even when it spells a number.
std::optional<float> Number(const DataNode& n) {
  if (!n.IsScalar() || n.quoted) return std::nullopt;
  if (n.scalar == "true") return 1.f;
  if (n.scalar == "false") return 0.f;
  auto d = ParseDouble(n.scalar);
  if (!d) return std::nullopt;
  return static_cast<float>(*d);
}

void ReadCurve(const DataNode& node, AnimCurve& c, Diagnostics& diag) {
  DataReader r(node, diag, "curve");
  c.path = r.Text("path");
  std::string prop = r.Text("property", {}, true);
  // An unknown name leaves c.property at its default. That value is never used, since the error
  // logged here empties the set.
  if (!prop.empty() && !ParseAnimProperty(prop, &c.property))
    diag.Error(node.where, Cat("unknown property '", prop, "' (position.x, scale, rotation, color.a, active, collider...)"));
  const DataNode* keys = r.Node("keys");
  if (!keys || !keys->IsSequence() || keys->items.empty() || keys->items.size() > kMaxItems) {
    diag.Error(keys ? keys->where : node.where, "a curve needs 'keys': a list of [time, value]");
  } else {
    for (const DataNode& k : keys->items) {
      // The size is tested before the items are touched, so a malformed key yields no value for
      // either half and is reported once below.
      auto t = k.IsSequence() && k.items.size() == 2 ? Number(k.items[0]) : std::nullopt;
      auto v = k.IsSequence() && k.items.size() == 2 ? Number(k.items[1]) : std::nullopt;
      if (!t || !v) {
        diag.Error(k.where, "a key is [time, value] with two numbers");
        continue;
      }
      // Equal times are allowed and make a jump. With [0, 0], [0.5, 0], [0.5, 1], [1, 1], Sample
      // gives 0 just before 0.5 and 1 from 0.5 on, because it passes both keys at that time.
      if (!c.keys.empty() && *t < c.keys.back().time) diag.Error(k.where, "keys must be in time order");
      c.keys.push_back({*t, *v});
    }
  }
  r.Finish();
}

void ReadClip(const DataNode& node, AnimationClip& clip, Diagnostics& diag) {
  DataReader r(node, diag, "clip");
  clip.name = r.Text("name", {}, true);
  clip.length = r.Float("length", 1, true);
  clip.loop = r.Bool("loop", false);
  // Written as a negated comparison so that a NaN length is refused as well as zero and negative
  // ones.
  if (!(clip.length > 0)) diag.Error(node.where, Cat("clip '", clip.name, "' needs a length above 0"));
  if (const DataNode* cs = r.Node("curves")) {
    if (!cs->IsSequence() || cs->items.size() > kMaxItems) diag.Error(cs->where, "'curves' is a list of curves");
    else
      for (const DataNode& cn : cs->items) {
        if (!cn.IsMap()) {
          diag.Error(cn.where, "a curve is a mapping");
          continue;
        }
        // The curve is added first and filled in place. The reference from back() stays valid
        // because ReadCurve adds keys to the curve but no curves to the clip.
        clip.curves.emplace_back();
        ReadCurve(cn, clip.curves.back(), diag);
      }
  }
  r.Finish();
}

// Splits a condition into parameter, operator and number, then checks the form against the
// parameter's declared type. "Speed > 1.5" gives Greater with threshold 1.5, and "!Walking" gives
// IfNot. The controller's parameters must already be read. On false, err holds the reason and out
// may be partly filled, so the caller must discard it.
bool ParseCondition(const std::string& text, const AnimatorController& ctl, AnimCondition& out, std::string* err) {
  std::string_view s = Trim(text);
  bool negate = !s.empty() && s.front() == '!';
  if (negate) s = Trim(s.substr(1));
  static const std::pair<const char*, AnimCondition::Op> kOps[] = {
      {"==", AnimCondition::Op::Equals}, {"!=", AnimCondition::Op::NotEqual},
      {">", AnimCondition::Op::Greater}, {"<", AnimCondition::Op::Less}};
  size_t at = std::string_view::npos;
  for (auto& [sym, op] : kOps) {
    size_t p = s.find(sym);
    if (p == std::string_view::npos) continue;
    if (negate) {
      *err = "'!' goes with a plain bool or trigger";
      return false;
    }
    at = p;
    out.op = op;
    auto v = ParseDouble(Trim(s.substr(p + std::string_view(sym).size())));
    if (!v) {
      *err = Cat("'", text, "' compares with something that is not a number");
      return false;
    }
    out.threshold = static_cast<float>(*v);
    break;
  }
  // Without an operator, at is still npos and substr takes the whole text, so "Walking" is the
  // name itself. In "Speed > 1.5" at is 6, which leaves "Speed " to be trimmed.
  out.parameter = std::string(Trim(s.substr(0, at)));
  int i = ctl.ParameterIndex(out.parameter);
  if (i < 0) {
    *err = Cat("no parameter '", out.parameter, "'");
    return false;
  }
  AnimParamType type = ctl.parameters[static_cast<size_t>(i)].type;
  bool flag = type == AnimParamType::Bool || type == AnimParamType::Trigger;
  // Bools and triggers are only tested plain or negated, and numbers are only compared.
  // Animator::Holds relies on this and does not look at the type again.
  if (at == std::string_view::npos) {
    if (!flag) {
      *err = Cat("'", out.parameter, "' is a number: compare it (> < == !=)");
      return false;
    }
    out.op = negate ? AnimCondition::Op::IfNot : AnimCondition::Op::If;
  } else if (flag) {
    *err = Cat("'", out.parameter, "' is a bool or trigger: write it plain or with '!'");
    return false;
  }
  return true;
}

// The order of the sections matters: conditions need the parameters, while the entry and the
// transitions need the states. Entry and transitions store states as positions in ctl.states, so
// that list must not be reordered or thinned out once they are read.
void ReadController(const DataNode& node, AnimatorController& ctl, const AnimationSet& set, Diagnostics& diag) {
  DataReader r(node, diag, "controller");
  ctl.name = r.Text("name", {}, true);
  if (const DataNode* ps = r.Node("parameters")) {
    if (!ps->IsMap()) diag.Error(ps->where, "'parameters' maps names to bool, int, float or trigger");
    else
      for (auto& [k, v] : ps->entries) {
        AnimParameter p;
        p.name = k.scalar;
        if (v.scalar == "bool") p.type = AnimParamType::Bool;
        else if (v.scalar == "int") p.type = AnimParamType::Int;
        else if (v.scalar == "float") p.type = AnimParamType::Float;
        else if (v.scalar == "trigger") p.type = AnimParamType::Trigger;
        else diag.Error(v.where, Cat("parameter '", p.name, "': type is bool, int, float or trigger"));
        ctl.parameters.push_back(p);
      }
  }
  const DataNode* ss = r.Node("states");
  if (!ss || !ss->IsSequence() || ss->items.empty() || ss->items.size() > kMaxItems) {
    diag.Error(ss ? ss->where : node.where, Cat("controller '", ctl.name, "' needs 'states', a list"));
  } else {
    for (const DataNode& sn : ss->items) {
      if (!sn.IsMap()) {
        diag.Error(sn.where, "a state is a mapping");
        continue;
      }
      DataReader sr(sn, diag, "state");
      AnimState st;
      st.name = sr.Text("name", {}, true);
      st.speed = sr.Float("speed", 1);
      std::string clip = sr.Text("clip");
      if (!clip.empty()) {
        // The clip is resolved to a shared pointer here, so the state keeps it alive and playback
        // needs no lookup by name. Only clips of this same file can be found.
        st.clip = set.Clip(clip);
        if (!st.clip) diag.Error(sn.where, Cat("state '", st.name, "': no clip '", clip, "' in this file"));
      }
      sr.Finish();
      // Tested before the push, or the state would find itself. A second state of the same name
      // could never be reached, since StateIndex returns the first match.
      if (ctl.StateIndex(st.name) >= 0) diag.Error(sn.where, Cat("a second state '", st.name, "'"));
      ctl.states.push_back(st);
    }
  }
  // With no entry given, entryState keeps its default of 0, the first state in the file.
  std::string entry = r.Text("entry");
  if (!entry.empty()) {
    ctl.entryState = ctl.StateIndex(entry);
    if (ctl.entryState < 0) {
      diag.Error(node.where, Cat("entry state '", entry, "' is not among the states"));
      ctl.entryState = 0;
    }
  }
  if (const DataNode* ts = r.Node("transitions")) {
    if (!ts->IsSequence() || ts->items.size() > kMaxItems) diag.Error(ts->where, "'transitions' is a list");
    else
      for (const DataNode& tn : ts->items) {
        if (!tn.IsMap()) {
          diag.Error(tn.where, "a transition is a mapping");
          continue;
        }
        DataReader tr(tn, diag, "transition");
        AnimTransition t;
        std::string from = tr.Text("from", {}, true), to = tr.Text("to", {}, true);
        // "any" is a reserved word here: it always means every state, even if a state has that
        // name.
        t.from = from == "any" ? -1 : ctl.StateIndex(from);
        t.to = ctl.StateIndex(to);
        // StateIndex also gives -1 for an unknown name, which alone would read as an any-state
        // edge, so the text is compared again to tell a typo from "any".
        if (from != "any" && t.from < 0) diag.Error(tn.where, Cat("no state '", from, "' to leave"));
        if (t.to < 0) diag.Error(tn.where, Cat("no state '", to, "' to enter"));
        // Presence is recorded separately because the default of 1 on the next line looks the same
        // as a written exitTime of 1.
        t.hasExitTime = tr.Has("exitTime");
        t.exitTime = tr.Float("exitTime", 1);
        if (const DataNode* when = tr.Node("when")) {
          if (!when->IsSequence()) diag.Error(when->where, "'when' is a list of conditions");
          else
            for (const DataNode& cn : when->items) {
              AnimCondition c;
              std::string err;
              // An item that is not a scalar never gets to ParseCondition, so err stays empty and
              // the general message is used instead.
              if (!cn.IsScalar() || !ParseCondition(cn.scalar, ctl, c, &err))
                diag.Error(cn.where, err.empty() ? "a condition is a text such as \"Walking\" or \"Speed > 0.1\"" : err);
              else
                t.conditions.push_back(c);
            }
        }
        if (!t.hasExitTime && t.conditions.empty())
          diag.Error(tn.where, "a transition needs conditions or an exit time, or it fires every frame");
        tr.Finish();
        ctl.transitions.push_back(t);
      }
  }
  r.Finish();
  // Any-state edges are tried first, so keep them in front, in file order.
  std::stable_partition(ctl.transitions.begin(), ctl.transitions.end(),
                        [](const AnimTransition& t) { return t.from < 0; });
}

AnimationSet FromTree(const DataNode& doc, Diagnostics& diag) {
  AnimationSet set;
  if (!doc.IsMap()) {
    diag.Error(doc.where, "an animation file maps 'clips' and 'controllers' to lists", 0);
    return set;
  }
  // Remembers the count on entry, so that errors already in the caller's diagnostics do not void
  // this tree; only new ones do.
  size_t errors = diag.errorCount();
  DataReader r(doc, diag, "animation file");
  if (const DataNode* cs = r.Node("clips")) {
    if (!cs->IsSequence() || cs->items.size() > kMaxItems) diag.Error(cs->where, "'clips' is a list", 0);
    else
      for (const DataNode& cn : cs->items) {
        if (!cn.IsMap()) {
          diag.Error(cn.where, "a clip is a mapping", 0);
          continue;
        }
        // The clip is filled while still mutable. The set then holds it as a pointer to const, so
        // everyone sharing it sees fixed data.
        auto clip = std::make_shared<AnimationClip>();
        ReadClip(cn, *clip, diag);
        if (set.clips.count(clip->name)) diag.Error(cn.where, Cat("a second clip '", clip->name, "'"), 0);
        set.clips[clip->name] = clip;
      }
  }
  if (const DataNode* cs = r.Node("controllers")) {
    if (!cs->IsSequence() || cs->items.size() > kMaxItems) diag.Error(cs->where, "'controllers' is a list");
    else
      for (const DataNode& cn : cs->items) {
        if (!cn.IsMap()) {
          diag.Error(cn.where, "a controller is a mapping");
          continue;
        }
        auto ctl = std::make_shared<AnimatorController>();
        ReadController(cn, *ctl, set, diag);
        set.controllers[ctl->name] = ctl;
      }
  }
  r.Finish();
  if (diag.errorCount() != errors) return {};
  return set;
}

}  // namespace

AnimationSet AnimationLibrary::Parse(std::string_view text, const std::string& fileName, Diagnostics& diag) {
  auto doc = ParseData(text, fileName, diag);
  return doc ? FromTree(*doc, diag) : AnimationSet{};
}

// The lock is held through reading and parsing, so two threads asking for one path cannot load it
// twice. The mutex is not recursive: nothing called from here may call Load again. The result is
// never null.
std::shared_ptr<const AnimationSet> AnimationLibrary::Load(const std::string& path) {
  static std::mutex mu;
  static std::map<std::string, std::shared_ptr<const AnimationSet>> cache;
  std::lock_guard<std::mutex> lock(mu);
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  Diagnostics diag;
  auto doc = ParseDataFile(Paths::ContentDir() / path, diag);
  auto set = std::make_shared<AnimationSet>(doc ? FromTree(*doc, diag) : AnimationSet{});
  if (!diag.ok()) Log::Error(Cat("Animations in ", path, ":\n", diag.Format()));
  // A failed file is cached too, as an empty set. Its errors are therefore logged once, and
  // correcting the file has no effect until the program restarts.
  cache[path] = set;
  return set;
}

}  // namespace pouty
