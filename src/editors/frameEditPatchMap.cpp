/*
 * Builds the patch map page: a header whose back button returns to the fixtures list, a navigator
 * of prior and next buttons around the universe label, a label for shared channels, and a
 * TPatchMapView in a vertical scroll area. Entered and SetUniverse both end in refresh, which
 * reads the patched fixtures from the host's data each time, hands them with the current universe
 * to the view, then fills both labels and the buttons' enabled state from that universe and the
 * view's overlap count.
 */
#include "frameEditPatchMap.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "headerBar.h"
#include "patchMapView.h"
#include "themeColours.h"
#include "uiIcons.h"
#include "verticalScrollArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TfraEditPatchMap::TfraEditPatchMap(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditPatchMap"));
    HeaderList = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Mapa DMX")));
    QVBoxLayout* column = NewPageColumn(HeaderList);

    auto* navigator = new QHBoxLayout;
    navigator->setContentsMargins(12, 6, 12, 0);
    btUniversePrior = new QToolButton;
    btUniversePrior->setObjectName(QStringLiteral("btUniversePrior"));
    zel::ui::ShowAsIcon(btUniversePrior, QStringLiteral("prior"), Lang(zelr::Text("Universo anterior")));
    btUniverseNext = new QToolButton;
    btUniverseNext->setObjectName(QStringLiteral("btUniverseNext"));
    zel::ui::ShowAsIcon(btUniverseNext, QStringLiteral("next"), Lang(zelr::Text("Próximo universo")));
    lbUniverse = new QLabel;
    lbUniverse->setObjectName(QStringLiteral("lbUniverse"));
    lbUniverse->setAlignment(Qt::AlignCenter);
    navigator->addWidget(btUniversePrior);
    navigator->addWidget(lbUniverse, 1);
    navigator->addWidget(btUniverseNext);
    column->addLayout(navigator);

    lbOverlap = new QLabel;
    lbOverlap->setObjectName(QStringLiteral("lbOverlap"));
    lbOverlap->setAlignment(Qt::AlignCenter);
    lbOverlap->setWordWrap(true);
    column->addWidget(lbOverlap);

    FMap = new TPatchMapView;
    FMap->setAccessibleName(Lang(zelr::Text("Mapa DMX")));
    // The map's own texts go through this page's Lang, so its channel names follow the page's
    // language.
    FMap->SetLanguage([this](const QString& text) { return Lang(text); });
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(8, 4, 12, 8);
    contentLayout->addWidget(FMap);
    // The stretch keeps the map at its height-for-width at the top instead of spreading it over
    // the scroll area.
    contentLayout->addStretch();
    column->addWidget(zel::ui::NewVerticalScrollArea(QStringLiteral("sbPatchMap"), content), 1);

    connect(HeaderList->LeftButton(), &QToolButton::clicked, this, [this] { Host().SetAppEditState(aesListFixtures); });
    // The buttons only step by one; SetUniverse checks the range, and refresh disables a button at
    // its end.
    connect(btUniversePrior, &QToolButton::clicked, this, [this] { SetUniverse(FUniverse - 1); });
    connect(btUniverseNext, &QToolButton::clicked, this, [this] { SetUniverse(FUniverse + 1); });
}

void TfraEditPatchMap::Entered() { refresh(); }

void TfraEditPatchMap::SetUniverse(int universe) {
    // Valid universes are 0 to kUniverseCount - 1; a request outside, such as -1 from universe 0,
    // leaves the universe and the display unchanged.
    if (universe < 0 || universe >= zel::kUniverseCount)
        return;
    FUniverse = universe;
    refresh();
}

void TfraEditPatchMap::refresh() {
    const QList<zelconfig::TPatchedFixture> patched = zelconfig::PatchedFixtures(Host().Data().Data);
    // Must come before OverlapCount below, which counts the per-channel users that SetPatch fills
    // for this universe.
    FMap->SetPatch(patched, FUniverse);
    // Counts only the fixtures on the shown universe, the same filter the view applies.
    const auto here = std::count_if(patched.begin(), patched.end(),
                                    [this](const zelconfig::TPatchedFixture& f) { return f.universe == FUniverse; });
    lbUniverse->setText(Lang(zelr::Text("Universo %1: %2 luminária(s)")).arg(FUniverse).arg(here));
    btUniversePrior->setEnabled(FUniverse > 0);
    // At universe 0 the prior button is off; at the last universe the next one is.
    btUniverseNext->setEnabled(FUniverse < zel::kUniverseCount - 1);
    const int shared = FMap->OverlapCount();
    lbOverlap->setText(
        shared == 0 ? Lang(zelr::Text("Nenhum canal compartilhado"))
                    : Lang(zelr::Text("%1 canal(is) usados por mais de uma luminária (em vermelho)")).arg(shared));
    // An empty style sheet returns the label to its default colour after an earlier red one.
    lbOverlap->setStyleSheet(
        shared == 0 ? QString() : QStringLiteral("color: %1;").arg(zel::ui::Colour(zel::ui::Tone::Danger).name()));
}
