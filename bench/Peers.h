#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace tav::bench {

// A benchmark's figures as scripts/bench's table shows them: the program's figure, its peer's
// (what a bare widget or a common tool takes for the same work, in the same process and run)
// and the goal, as a ratio to the peer or as milliseconds.
struct Goal
{
    double ratio = 0; // at most this many times the peer; 0: none
    double ms = 0;    // at most this many milliseconds; 0: none
};

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline void Report(benchmark::State &state, const std::string &peer, double oursMs, double peerMs,
                   Goal goal)
{
    state.counters["ours_ms"] = oursMs;
    if (!peer.empty()) {
        state.counters["peer_ms"] = peerMs;
        state.counters["ratio"] = peerMs > 0 ? oursMs / peerMs : 0;
        state.SetLabel("peer: " + peer);
    }
    if (goal.ratio > 0)
        state.counters["goal_ratio"] = goal.ratio;
    if (goal.ms > 0)
        state.counters["goal_ms"] = goal.ms;
}

// A figure with no peer, only a goal in milliseconds.
inline void ReportAlone(benchmark::State &state, double oursMs, double goalMs)
{
    Report(state, std::string(), oursMs, 0, Goal{0, goalMs});
}

// Milliseconds that work takes.
template <typename Work> double TimedMs(Work &&work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Runs the program's rounds and the peer's in turn, each benchmark iteration one of each, the
// program first in even iterations and the peer first in odd ones, so that neither always pays
// for the other's leftovers (caches, memory, the display's queue). Each function returns its
// round's milliseconds. Reports the medians.
template <typename Ours, typename Peer>
void AlternateWithPeer(benchmark::State &state, const std::string &peer, Goal goal, Ours &&ours,
                       Peer &&peerRound)
{
    std::vector<double> oursMs;
    std::vector<double> peerMs;
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) {
            oursMs.push_back(ours());
            peerMs.push_back(peerRound());
        } else {
            peerMs.push_back(peerRound());
            oursMs.push_back(ours());
        }
        oursFirst = !oursFirst;
        state.SetIterationTime((oursMs.back() + peerMs.back()) / 1000);
    }
    Report(state, peer, Median(oursMs), Median(peerMs), goal);
}

} // namespace tav::bench
