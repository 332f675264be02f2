// Checks the library graph written at configure time (cmake/library_graph.cmake)
// against the layering the game keeps: no library links one that links it
// back, platform/ never links the game, and only app/ and the SDL backends
// themselves link an SDL backend. Prints every fault and exits 1 on any.
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Library {
  std::string folder;
  std::vector<std::string> links;
};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool IsSdlBackend(const std::string& name) {
  return StartsWith(name, "SDL2") ||
         (StartsWith(name, "pouty_") && name.size() > 4 && name.compare(name.size() - 4, 4, "_sdl") == 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: library_graph_check GRAPH_FILE\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  std::map<std::string, Library> libs;
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (line.empty() || colon == std::string::npos) continue;
    std::istringstream head(line.substr(0, colon)), tail(line.substr(colon + 1));
    std::string name, folder, link;
    head >> name >> folder;
    Library& lib = libs[name];
    lib.folder = folder;
    while (tail >> link) lib.links.push_back(link);
  }
  if (libs.empty()) {
    std::cerr << argv[1] << " lists no library\n";
    return 2;
  }
  int faults = 0;
  auto isPlatform = [](const Library& l) {
    return StartsWith(l.folder, "platform/") || l.folder == "platform";
  };

  // Cycles: a depth-first walk over the libraries of the build; a link back
  // to a library on the walk's path closes a cycle.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::set<std::string> reported;
  std::function<void(const std::string&)> walk = [&](const std::string& name) {
    state[name] = 1;
    path.push_back(name);
    for (const std::string& next : libs[name].links) {
      if (!libs.count(next)) continue;
      if (state[next] == 1) {
        std::string cycle;
        bool on = false;
        for (const std::string& p : path) {
          if (p == next) on = true;
          if (on) cycle += p + " -> ";
        }
        cycle += next;
        if (reported.insert(cycle).second) {
          std::cout << "cycle: " << cycle << "\n";
          ++faults;
        }
      } else if (state[next] == 0) {
        walk(next);
      }
    }
    path.pop_back();
    state[name] = 2;
  };
  for (const auto& [name, lib] : libs)
    if (state[name] == 0) walk(name);

  // What each library reaches, its own links and theirs.
  std::function<void(const std::string&, std::set<std::string>&)> reach = [&](const std::string& name,
                                                                              std::set<std::string>& seen) {
    auto it = libs.find(name);
    if (it == libs.end()) return;
    for (const std::string& next : it->second.links)
      if (seen.insert(next).second) reach(next, seen);
  };
  for (const auto& [name, lib] : libs) {
    std::set<std::string> reached;
    reach(name, reached);
    for (const std::string& r : reached) {
      auto target = libs.find(r);
      if (isPlatform(lib) && target != libs.end() && !isPlatform(target->second)) {
        std::cout << "platform library " << name << " (" << lib.folder << ") links game library " << r << " ("
                  << target->second.folder << ")\n";
        ++faults;
      }
      const bool mayUseSdl = StartsWith(lib.folder, "app") || IsSdlBackend(name);
      if (!mayUseSdl && IsSdlBackend(r)) {
        std::cout << "library " << name << " (" << lib.folder << ") links the SDL backend " << r << "\n";
        ++faults;
      }
    }
  }
  if (faults) {
    std::cout << faults << " fault(s) in the library graph\n";
    return 1;
  }
  std::cout << libs.size() << " libraries, no cycle, layers kept\n";
  return 0;
}
