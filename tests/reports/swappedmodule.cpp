// A library that stands in for the chart module when a test swaps it in
// after the module's check: loading it runs its constructor, which marks
// the process, and its maker makes no chart.
#include <cstdlib>

namespace {

struct MarkWhenLoaded {
    MarkWhenLoaded() { setenv("ZORVANE_SWAPPED_MODULE_LOADED", "1", 1); }
} markWhenLoaded;

} // namespace

extern "C" __attribute__((visibility("default"))) void* ZorvaneMakeBarChart(const void*, const void*, void*)
{
    return nullptr;
}
