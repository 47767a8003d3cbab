// Timing for the benchmarks. Ours and the peer run in turns (ours, peer, ours, peer, ...), so
// that the machine's drift, which reaches 70% between runs under Wine, hits both alike; the
// result is the ratio of the two medians.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

template <typename Work>
double SecondsOf(Work&& work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// median(ours) / median(peer) over `rounds` turns each, after one untimed turn of each.
template <typename Ours, typename Peer>
double InterleavedRatio(Ours&& ours, Peer&& peer, int rounds) {
    ours();
    peer();
    std::vector<double> oursTimes, peerTimes;
    for (int i = 0; i < rounds; ++i) {
        oursTimes.push_back(SecondsOf(ours));
        peerTimes.push_back(SecondsOf(peer));
    }
    const double oursMedian = Median(oursTimes), peerMedian = Median(peerTimes);
    std::fprintf(stderr, "medians: ours %.3f ms, peer %.3f ms\n", oursMedian * 1e3, peerMedian * 1e3);
    return oursMedian / peerMedian;
}

// What bench.sh reads: the ratio alone on stdout.
inline int Report(double ratio) {
    std::printf("%.3f\n", ratio);
    return 0;
}

}  // namespace bench
