/*
 * Builds a map from each .h and .cpp file under a source folder to the program headers it
 * includes, then runs checks over that map. The checks find includes that rise in folder rank or
 * cross to the other folder of the same rank, core files that include non-core headers, window
 * headers included outside their own source and the registry, and include circles. ComponentGraph
 * first folds each source into the header it first includes from its own folder, so IncludeCircles
 * reports circles between components rather than between a header and its own source. Every check
 * returns "from -> to" texts in the graph's sorted key order, so an empty result means the rule
 * holds.
 */
#include "includegraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

namespace {

std::string FolderOf(const std::string& file)
{
    // Only the first path part counts, so "store/ui/forms.h" gives "store"; a file with no slash
    // gets the empty folder, which LayerOf ranks -1.
    const auto slash = file.find('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string Arrow(const std::string& from, const std::string& to)
{
    return from + " -> " + to;
}

// "diary/matche.cpp" and "diary/matche.h" are one window.
std::string Stem(const std::string& file)
{
    // rfind returns npos when there is no dot, and substr(0, npos) then keeps the whole name.
    return file.substr(0, file.rfind('.'));
}

} // namespace

IncludeGraph ReadIncludeGraph(const std::filesystem::path& srcDir)
{
    // Only the quoted form is captured; angle-bracket includes never match.
    const std::regex include("^\\s*#\\s*include\\s*\"([^\"]+)\"");
    IncludeGraph graph;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(srcDir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string name = entry.path().lexically_relative(srcDir).generic_string();
        // The entry is made before the file is read, so a file with no program includes still
        // appears as a key with an empty list.
        std::vector<std::string>& targets = graph[name];
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        // An include counts only if its text, taken as a path from srcDir, names an existing file;
        // because the regex is anchored with ^, only one include per line can be found.
        while (std::getline(in, line))
            if (std::regex_search(line, match, include) && std::filesystem::exists(srcDir / match[1].str()))
                targets.push_back(match[1].str());
    }
    return graph;
}

int LayerOf(const std::string& file)
{
    static const std::map<std::string, int> ranks{{"store", 0},   {"setup", 1}, {"sheet", 1},
                                                  {"reports", 2}, {"diary", 3}, {"app", 4}};
    const auto it = ranks.find(FolderOf(file));
    // Every folder missing from the table gets -1. An include from such a folder into any ranked
    // folder therefore counts as climbing, and one between two different unranked folders counts
    // as sideways.
    return it == ranks.end() ? -1 : it->second;
}

std::vector<std::string> ClimbingIncludes(const IncludeGraph& graph)
{
    std::vector<std::string> found;
    for (const auto& [from, targets] : graph)
        for (const std::string& to : targets) {
            const bool higher = LayerOf(to) > LayerOf(from);
            // This catches setup and sheet, which share rank 1; store/ui shares the folder "store"
            // with store, so includes between them pass.
            const bool sideways = LayerOf(to) == LayerOf(from) && FolderOf(to) != FolderOf(from);
            if (higher || sideways)
                found.push_back(Arrow(from, to));
        }
    return found;
}

std::vector<std::string> CoreIncludesOfWindowCode(const IncludeGraph& graph, const std::set<std::string>& coreFiles)
{
    std::vector<std::string> found;
    // Only files in coreFiles are checked, and any target not listed there is flagged, e.g.
    // "diary/balance.cpp -> store/ui/forms.h".
    for (const auto& [from, targets] : graph)
        if (coreFiles.count(from))
            for (const std::string& to : targets)
                if (!coreFiles.count(to))
                    found.push_back(Arrow(from, to));
    return found;
}

std::vector<std::string> WindowHeaderIncludes(const IncludeGraph& graph, const std::set<std::string>& windowHeaders,
                                              const std::string& registry)
{
    std::vector<std::string> found;
    // The registry's includes are skipped; comparing stems lets "diary/matche.cpp" include
    // "diary/matche.h" but flags "diary/bilan.cpp -> diary/matche.h".
    for (const auto& [from, targets] : graph)
        if (from != registry)
            for (const std::string& to : targets)
                if (windowHeaders.count(to) && Stem(to) != Stem(from))
                    found.push_back(Arrow(from, to));
    return found;
}

IncludeGraph ComponentGraph(const IncludeGraph& graph)
{
    // A source belongs to the header it includes first when that header is
    // of its own folder: its own by the house order, or the one it
    // implements (services.cpp implements qtservices.h). A source whose
    // first include is another folder's (a program's main) is its own node.
    auto component = [&graph](const std::string& file) {
        const auto it = graph.find(file);
        // Only a .cpp file can be folded into a header; a header is always its own node under its
        // stem.
        const bool source = file.size() > 4 && file.compare(file.size() - 4, 4, ".cpp") == 0;
        if (!source || it == graph.end() || it->second.empty())
            return Stem(file);
        const std::string& first = it->second.front();
        // "store/ui/services.cpp", whose first include is "store/ui/qtservices.h", becomes node
        // "store/ui/qtservices"; a main whose first include lies in another folder keeps its own
        // stem.
        return FolderOf(first) == FolderOf(file) ? Stem(first) : Stem(file);
    };
    IncludeGraph components;
    for (const auto& [from, targets] : graph) {
        const std::string node = component(from);
        // The sources folded into a header share that header's entry, so their targets merge.
        std::vector<std::string>& reached = components[node];
        // Targets are reduced to stems, and a reach to the node itself is dropped, so a source
        // including its own header makes no loop; a linear find keeps duplicates out.
        for (const std::string& to : targets)
            if (Stem(to) != node && std::find(reached.begin(), reached.end(), Stem(to)) == reached.end())
                reached.push_back(Stem(to));
    }
    return components;
}

std::vector<std::string> IncludeCircles(const IncludeGraph& graph)
{
    // Depth-first search in three states: OnPath nodes are those in `path`, and Done nodes are
    // finished and never visited again.
    enum class Mark { New, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::set<std::string> circles;
    std::function<void(const std::string&)> visit = [&](const std::string& file) {
        marks[file] = Mark::OnPath;
        path.push_back(file);
        const auto it = graph.find(file);
        if (it != graph.end())
            for (const std::string& to : it->second) {
                // marks[to] inserts New for a node that is only a target; meeting an OnPath node
                // closes a circle from its place in path to the end.
                if (marks[to] == Mark::OnPath) {
                    // The circle, turned to start from its smallest name.
                    std::vector<std::string> circle(std::find(path.begin(), path.end(), to), path.end());
                    // For example, path b, c, a with a back edge a -> b gives [b, c, a], which is
                    // rotated to "a -> b -> c -> a"; the set turns repeat finds of that circle
                    // into one text.
                    std::rotate(circle.begin(), std::min_element(circle.begin(), circle.end()), circle.end());
                    std::string text;
                    for (const std::string& f : circle)
                        text += f + " -> ";
                    circles.insert(text + circle.front());
                } else if (marks[to] == Mark::New) {
                    visit(to);
                }
            }
        path.pop_back();
        marks[file] = Mark::Done;
    };
    for (const auto& [file, targets] : graph)
        if (marks[file] == Mark::New)
            visit(file);
    // The circles come out sorted by their text.
    return {circles.begin(), circles.end()};
}
