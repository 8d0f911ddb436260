#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The program's own include graph: every source file under src/ (named by
// its path from src/, such as "diary/matche.cpp") and the program headers it
// includes with #include "...". System and Qt headers are left out.
using IncludeGraph = std::map<std::string, std::vector<std::string>>;

IncludeGraph ReadIncludeGraph(const std::filesystem::path& srcDir);

// The rank of a file's folder, lowest first: store (with store/ui), then
// setup and sheet side by side, reports, diary, app. -1 for any other folder.
int LayerOf(const std::string& file);

// Includes that climb: a file including a header of a higher folder, or of
// the other folder of its own rank (setup and sheet know nothing of each
// other). Each as "from -> to".
std::vector<std::string> ClimbingIncludes(const IncludeGraph& graph);

// Includes from a core file (record code, computations: Qt Core only) of a
// header that is not itself core. Each as "from -> to".
std::vector<std::string> CoreIncludesOfWindowCode(const IncludeGraph& graph, const std::set<std::string>& coreFiles);

// Includes of a window's header by anything but the window's own source and
// `registry` (the one file that makes every window). Each as "from -> to".
std::vector<std::string> WindowHeaderIncludes(const IncludeGraph& graph, const std::set<std::string>& windowHeaders,
                                              const std::string& registry);

// The graph of components: a header and its source (the source whose first
// include it is) are one node named by the header's path without extension
// ("diary/matche"), and a component reaches
// another when one of its files includes one of the other's.
IncludeGraph ComponentGraph(const IncludeGraph& graph);

// Circles of `graph`, each as "a -> b -> ... -> a" starting from its
// smallest name: at least one for every group of nodes that reach one
// another, none when there is no such group.
std::vector<std::string> IncludeCircles(const IncludeGraph& graph);
