// The include structure of the program: folders only include their own
// headers and those of lower folders, core code never includes window code,
// windows reach one another through ports (only the registry includes a
// window's header), and no components include one another in a circle.
#include "includegraph.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string Lines(const std::vector<std::string>& found)
{
    std::string text;
    for (const std::string& line : found)
        text += "\n  " + line;
    return text;
}

// "core store/ansi.h" and "window diary/matche.h" lines, written by the build
// from the libraries' own source lists.
std::set<std::string> FilesOfKind(const std::string& kind)
{
    std::ifstream in(ZORVANE_LAYER_FILES);
    std::set<std::string> files;
    std::string word, file;
    while (in >> word >> file)
        if (word == kind)
            files.insert(file);
    return files;
}

// The headers of the windows: every header the registry includes but its
// own and the shared window kit under store/ui.
std::set<std::string> WindowHeaders(const IncludeGraph& graph, const std::string& registry)
{
    std::set<std::string> headers;
    for (const std::string& h : graph.at(registry))
        if (h.rfind("store/", 0) != 0 && h != "app/register_forms.h")
            headers.insert(h);
    return headers;
}

const std::string kRegistry = "app/register_forms.cpp";

struct GraphCase {
    const char* what;
    IncludeGraph graph;
    std::vector<std::string> climbing;
    std::vector<std::string> circles;
    std::vector<std::string> windowIncludes;
};

class IncludeCheckCases : public ::testing::TestWithParam<GraphCase> {};

TEST_P(IncludeCheckCases, FindWhatTheyAreMadeFor)
{
    const GraphCase& c = GetParam();
    EXPECT_EQ(ClimbingIncludes(c.graph), c.climbing) << c.what;
    EXPECT_EQ(IncludeCircles(ComponentGraph(c.graph)), c.circles) << c.what;
    const std::set<std::string> windows{"diary/matche.h", "diary/bilan.h", "reports/feuille4.h"};
    EXPECT_EQ(WindowHeaderIncludes(c.graph, windows, kRegistry), c.windowIncludes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, IncludeCheckCases,
    ::testing::Values(GraphCase{"downward includes only",
                                {{"diary/matche.cpp", {"diary/matche.h", "diary/diaryports.h", "store/global.h"}},
                                 {"diary/diaryports.h", {"diary/diarywalk.h"}},
                                 {"reports/season.cpp", {"store/global.h"}},
                                 {kRegistry, {"diary/matche.h", "reports/feuille4.h"}}},
                                {},
                                {},
                                {}},
                      GraphCase{"a window and a report that include each other",
                                {{"diary/matche.cpp", {"diary/matche.h", "diary/bilan.h"}},
                                 {"diary/bilan.cpp", {"diary/bilan.h", "diary/matche.h"}}},
                                {},
                                {"diary/bilan -> diary/matche -> diary/bilan"},
                                {"diary/bilan.cpp -> diary/matche.h", "diary/matche.cpp -> diary/bilan.h"}},
                      GraphCase{"a source that implements another header is part of it",
                                {{"store/ui/services.cpp", {"store/ui/qtservices.h", "store/leaguefolder.h"}},
                                 {"store/ui/qtservices.h", {"store/ui/services.h"}}},
                                {},
                                {},
                                {}},
                      GraphCase{"a longer circle through headers",
                                {{"store/a.h", {"store/b.h"}},
                                 {"store/b.cpp", {"store/b.h", "store/c.h"}},
                                 {"store/c.h", {"store/a.h"}}},
                                {},
                                {"store/a -> store/b -> store/c -> store/a"},
                                {}},
                      GraphCase{"a lower folder reaching up, and two side folders",
                                {{"store/global.cpp", {"reports/season.h"}},
                                 {"sheet/feuille3.cpp", {"setup/feuille1.h"}},
                                 {"reports/form2.cpp", {"reports/feuille4.h"}}},
                                {"sheet/feuille3.cpp -> setup/feuille1.h", "store/global.cpp -> reports/season.h"},
                                {},
                                {"reports/form2.cpp -> reports/feuille4.h"}}),
    [](const ::testing::TestParamInfo<GraphCase>& info) { return "Case" + std::to_string(info.index); });

TEST(IncludeCheck, CoreCodeIncludingWindowCodeIsFound)
{
    const IncludeGraph graph{{"diary/balance.cpp", {"diary/balance.h", "store/ui/forms.h"}},
                             {"diary/balance.h", {"diary/diarywalk.h"}}};
    const std::set<std::string> core{"diary/balance.cpp", "diary/balance.h", "diary/diarywalk.h"};
    EXPECT_EQ(CoreIncludesOfWindowCode(graph, core), std::vector<std::string>{"diary/balance.cpp -> store/ui/forms.h"});
}

class ProgramIncludes : public ::testing::Test {
protected:
    const IncludeGraph graph_ = ReadIncludeGraph(ZORVANE_SOURCE_DIR "/src");
};

TEST_F(ProgramIncludes, AreReadFromTheSources)
{
    // The check below means something only if the graph holds the program.
    ASSERT_TRUE(graph_.count("diary/matche.cpp"));
    ASSERT_TRUE(graph_.count(kRegistry));
    EXPECT_GE(graph_.at(kRegistry).size(), 10u);
    EXPECT_GE(FilesOfKind("core").size(), 20u);
}

TEST_F(ProgramIncludes, NeverClimbToAHigherFolder)
{
    EXPECT_EQ(Lines(ClimbingIncludes(graph_)), "");
}

TEST_F(ProgramIncludes, FormNoCircle)
{
    EXPECT_EQ(Lines(IncludeCircles(ComponentGraph(graph_))), "");
}

TEST_F(ProgramIncludes, OfCoreCodeNameNoWindowCode)
{
    EXPECT_EQ(Lines(CoreIncludesOfWindowCode(graph_, FilesOfKind("core"))), "");
}

TEST_F(ProgramIncludes, OfAWindowsHeaderAreTheRegistrysOnly)
{
    std::vector<std::string> found = WindowHeaderIncludes(graph_, WindowHeaders(graph_, kRegistry), kRegistry);
    // Still to move to a port: the team choice hands its team to the team
    // results window directly.
    std::erase(found, "reports/form2.cpp -> reports/form3.h");
    EXPECT_EQ(Lines(found), "");
}

} // namespace
