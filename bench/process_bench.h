#pragma once

namespace kavrel::bench {

// The measuring modes of this program (argv[1] "--measure-memory PATH", "--start-up"): print one
// line and end.
int MeasureMemoryWithOpenBoard(int argc, char* argv[]);
int StartUpToShownWindow(int argc, char* argv[]);

void RegisterProcessBenchmarks();
void RegisterFileBenchmarks();
void RegisterCommandBenchmarks(int repetitions);

}  // namespace kavrel::bench
