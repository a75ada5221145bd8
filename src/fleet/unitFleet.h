#pragma once
// Work on many units side by side on the thread's event loop: one TUnitJob per unit, at most
// MaxAtOnce() of them connected at a time, the next one started as one ends. Each row's progress
// and result come as signals as they happen (the window's list of units fills row by row; zelctl
// prints one line per unit), then a summary. A unit that fails says why in its row; the others go on.
//
// Qt Core and Network only, below the screens.

#include "unitJob.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

namespace zel::fleet {

// Units connected at once unless the settings say otherwise ("[units] atonce").
constexpr int kDefaultAtOnce = 8;
constexpr int kMostAtOnce = 64;
// The settings' bound, within 1..kMostAtOnce.
int AtOnceFromSettings(const QSettings& settings);

struct TFleetSummary {
    int total = 0;
    int succeeded = 0;
    int failed = 0;
    TExit worst = TExit::Ok; // the worst code of any row (see Worse)
    qint64 elapsedMs = 0;
};

class TUnitFleet : public QObject {
    Q_OBJECT
public:
    // context's pointers must outlive the fleet.
    explicit TUnitFleet(TJobContext context, QObject* parent = nullptr);
    ~TUnitFleet() override;

    void SetMaxAtOnce(int count); // from 1
    int MaxAtOnce() const { return FMaxAtOnce; }

    // Starts one job per unit, rows in the order given; a run still under way is cancelled first
    // (its rows report nothing more). An empty list ends at once.
    void Run(const QList<TKnownUnit>& units, const TJobOrder& order);
    // Ends every job: the running ones fail with the link lost, the waiting ones do not start.
    void Cancel();
    bool IsRunning() const { return FRunning; }
    int RowCount() const { return int(FJobs.size()); }
    const TUnitJob& Job(int row) const { return *FJobs[size_t(row)]; }
    // Jobs between their start and their end right now (never more than MaxAtOnce()).
    int ActiveCount() const { return FActive; }
    TFleetSummary Summary() const;

signals:
    void rowStage(int row, zel::fleet::TUnitJob::TStage stage);
    void rowFinished(int row, const zel::fleet::TJobResult& result);
    void allFinished(const zel::fleet::TFleetSummary& summary);

private:
    void startMore();
    void jobFinished(int row);

    TJobContext FContext;
    int FMaxAtOnce = kDefaultAtOnce;
    std::vector<std::unique_ptr<TUnitJob>> FJobs;
    int FNext = 0;
    int FActive = 0;
    int FDone = 0;
    bool FRunning = false;
    QElapsedTimer FClock;
    qint64 FElapsedMs = 0;
};

} // namespace zel::fleet
