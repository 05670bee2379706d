#pragma once

// Scripted draws: the random number that draws question n of a bank of
// `count` questions from `lo`, and right position k of 1..4.
inline float drawFor(int n, int count, int lo) {
    return (n - lo + 0.5f) / count;
}
inline float positionFor(int k) {
    return (k - 1 + 0.5f) / 4;
}
