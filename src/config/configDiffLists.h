#pragma once
// How two lists of a scene (its steps, a step's parts) are matched before they are compared.

#include <QList>

#include <functional>

namespace zelconfig {

struct TListPair {
    int before;
    int after;
};

struct TListPlan {
    QList<TListPair> kept;    // equal, in the same order as the others (perhaps at another index)
    QList<TListPair> moved;   // equal, but out of that order
    QList<TListPair> changed; // paired in order among the rest
    QList<int> removed;       // before indexes
    QList<int> added;         // after indexes
};

// n items before, m after; same(i, j) when before item i equals after item j.
TListPlan PlanList(int n, int m, const std::function<bool(int, int)>& same);

} // namespace zelconfig
