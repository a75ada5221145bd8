/*
 * Runs one TUnitJob per unit with a bounded number active. Run builds every job up front and
 * relays its signals under its row index, and startMore starts waiting jobs in row order while
 * fewer than FMaxAtOnce are active. Each finished job reaches jobFinished, which counts it and
 * starts the next. FNext, FActive and FDone index and count the rows.
 */
#include "unitFleet.h"

#include <QSettings>

#include <algorithm>

namespace zel::fleet {

int AtOnceFromSettings(const QSettings& settings) {
    bool isNumber = false;
    const int count = settings.value(QStringLiteral("units/atonce")).toInt(&isNumber);
    // A missing or non-numeric value, or one below 1, gives 8; a value of 100 gives 64.
    return isNumber && count >= 1 ? std::min(count, kMostAtOnce) : kDefaultAtOnce;
}

TUnitFleet::TUnitFleet(TJobContext context, QObject* parent) : QObject(parent), FContext(std::move(context)) {}

TUnitFleet::~TUnitFleet() {
    // Jobs still connected close their connections now; no row reports anything more.
    for (auto& job : FJobs)
        job->disconnect(this);
}

// 0 becomes 1 and 100 becomes 64. A raised bound takes effect only at the next job's end, because
// only Run and jobFinished start jobs.
void TUnitFleet::SetMaxAtOnce(int count) { FMaxAtOnce = std::clamp(count, 1, kMostAtOnce); }

void TUnitFleet::Run(const QList<TKnownUnit>& units, const TJobOrder& order) {
    for (auto& job : FJobs)
        job->disconnect(this);
    FJobs.clear();
    FNext = FActive = FDone = 0;
    FRunning = true;
    FClock.start();
    for (const TKnownUnit& unit : units) {
        auto job = std::make_unique<TUnitJob>(unit, order, FContext);
        const int row = int(FJobs.size());
        connect(job.get(), &TUnitJob::stageChanged, this,
                [this, row](TUnitJob::TStage stage) { emit rowStage(row, stage); });
        connect(job.get(), &TUnitJob::finished, this, [this, row] { jobFinished(row); });
        FJobs.push_back(std::move(job));
    }
    if (FJobs.empty()) {
        FRunning = false;
        FElapsedMs = 0;
        // An empty list reports its summary synchronously, inside Run.
        emit allFinished(Summary());
        return;
    }
    startMore();
}

void TUnitFleet::startMore() {
    while (FActive < FMaxAtOnce && FNext < int(FJobs.size())) {
        ++FActive;
        // A job's finish is queued, so a job that fails at once inside Start does not re-enter
        // this loop.
        FJobs[size_t(FNext++)]->Start();
    }
}

void TUnitFleet::jobFinished(int row) {
    --FActive;
    ++FDone;
    emit rowFinished(row, FJobs[size_t(row)]->Result());
    if (FDone == int(FJobs.size())) {
        FRunning = false;
        FElapsedMs = FClock.elapsed();
        emit allFinished(Summary());
        return;
    }
    startMore();
}

void TUnitFleet::Cancel() {
    if (!FRunning)
        return;
    // Waiting jobs never start; each running one ends through finished() as the link closes.
    for (int row = FNext; row < int(FJobs.size()); ++row)
        FJobs[size_t(row)]->disconnect(this);
    // Dropping the waiting jobs shrinks the total, so the FDone check in jobFinished ends the run
    // once the started jobs finish.
    FJobs.resize(size_t(FNext));
    for (int row = 0; row < FNext; ++row)
        FJobs[size_t(row)]->Cancel();
    if (FActive == 0) {
        FRunning = false;
        FElapsedMs = FClock.elapsed();
        emit allFinished(Summary());
    }
}

TFleetSummary TUnitFleet::Summary() const {
    TFleetSummary summary;
    summary.total = int(FJobs.size());
    for (const auto& job : FJobs) {
        // Only Done jobs are counted, so during a run succeeded plus failed stays below total.
        if (job->Stage() != TUnitJob::TStage::Done)
            continue;
        if (job->Result().Ok())
            ++summary.succeeded;
        else
            ++summary.failed;
        summary.worst = Worse(summary.worst, job->Result().code);
    }
    summary.elapsedMs = FRunning ? FClock.elapsed() : FElapsedMs;
    return summary;
}

} // namespace zel::fleet
